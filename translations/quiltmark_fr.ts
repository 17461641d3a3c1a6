<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardExporter</name>
    <message>
        <source>Save Design Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Pattern Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: there is no design to save as a card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no designs to put in the book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 patterns.pdf</source>
        <extracomment>The pattern book&apos;s file name, %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Read by screen readers: the grid&apos;s name, then its current cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>ACS to PAT Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: chooses the .acs design file to convert.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anicro Desapro Save (*.acs)</source>
        <extracomment>File dialog filter; &quot;(*.acs)&quot; stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Conversion progress, %1 a whole number from 0 to 100.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message>
        <source>Save design card…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save pattern book…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GarmentPreview</name>
    <message>
        <source>Garment preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Frame x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture and frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit whole picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel art</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save design card…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Qt version mismatch: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Tiled preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracing opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space paints there with the chosen tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracing picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternToolBar</name>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+click fills. Right-click picks a colour, with any tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the cells of one colour touching side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click takes a cell&apos;s colour; so does a right-click with any tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press, drag, release; Shift keeps it horizontal, vertical or at 45°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner to corner; Shift makes a square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move tracing picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag moves the tracing picture, the wheel scales it; the arrow keys move it and Page Up and Page Down scale it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every drawing tool paints its mirror image too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip top–bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By one cell; what leaves one edge comes back at the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every cell of one colour becomes another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip, rotate, shift and replace act on the four sections alike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiled preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shown section 3 × 3, to see the seams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four sections together; a click shows a section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracing picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture behind the grid to trace; never saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide tracing picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also Ctrl+wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFramer</name>
    <message>
        <source>%1: frame at x %2, y %3, %4 pixels square</source>
        <extracomment>Read by screen readers: %1 the control&apos;s name, then the frame&apos;s left, top and side in pixels of the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not %2 of this version of Quiltmark.</source>
        <extracomment>%1 a file, %2 what the plugin is, as a noun with its article: &quot;the update check&quot;, &quot;the paper style preview&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplaceColourDialog</name>
    <message>
        <source>Replace colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>%1 is the save you are editing, not a pattern file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 onto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit letter %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotComposer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot composer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered with the error &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent an answer that is not valid HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no network connection to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server &quot;%1&quot; built into this program is not a valid host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer from %1 is larger than %2 bytes, too large for an update number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent a redirect (&quot;%2&quot;) instead of the update number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the download is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not complete the download within %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent an empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 does not hold an update number, but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New update available! Download now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New update downloaded as <byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Download File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
