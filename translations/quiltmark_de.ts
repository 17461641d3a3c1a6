<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardExporter</name>
    <message>
        <source>Save Design Card</source>
        <translation>Musterkarte speichern</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Save Pattern Book</source>
        <translation>Musterbuch speichern</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is empty: there is no design to save as a card.</source>
        <translation>%1 ist leer: Es gibt kein Muster, das als Karte gespeichert werden könnte.</translation>
    </message>
    <message>
        <source>There are no designs to put in the book.</source>
        <translation>Es gibt keine Muster für das Buch.</translation>
    </message>
    <message>
        <source>%1 patterns.pdf</source>
        <extracomment>The pattern book&apos;s file name, %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 Muster.pdf</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Read by screen readers: the grid&apos;s name, then its current cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>pattern book of %n designs written to %1 (%2)</source>
        <extracomment>%1 the PDF file, %2 the paper size (&quot;A4&quot;, &quot;Letter&quot;).</extracomment>
        <translation>
            <numerusform>Musterbuch mit %n Muster nach %1 geschrieben (%2)</numerusform>
            <numerusform>Musterbuch mit %n Mustern nach %1 geschrieben (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written</source>
        <translation>„%1“ wurde geschrieben</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>the change was made (%1), but its report could not be written to standard output: %2</source>
        <translation>die Änderung wurde vorgenommen (%1), aber ihr Bericht konnte nicht auf die Standardausgabe geschrieben werden: %2</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>Argumente fehlen</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>internal error (%1)</source>
        <translation>interner Fehler (%1)</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND ARGUMENTS... (&quot;%1 --help&quot; lists the commands)</source>
        <translation>Aufruf: %1 BEFEHL ARGUMENTE ... („%1 --help“ listet die Befehle auf)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>unbekannter Befehl</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of checksum regions: &quot;player 1, player 2 and region 6&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>stored %n corrected checksums in %1</source>
        <translation>
            <numerusform>%n korrigierte Prüfsumme in %1 gespeichert</numerusform>
            <numerusform>%n korrigierte Prüfsummen in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patterns written to %1 %2</source>
        <extracomment>%1 the folder; %2 the next text, &quot;(%n empty slots skipped)&quot;.</extracomment>
        <translation>
            <numerusform>%n Muster nach %1 geschrieben %2</numerusform>
            <numerusform>%n Muster nach %1 geschrieben %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n empty slots skipped)</source>
        <translation>
            <numerusform>(%n leerer Platz übersprungen)</numerusform>
            <numerusform>(%n leere Plätze übersprungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>contact sheet of %n designs written to %1 (%2 x %3)</source>
        <extracomment>%1 the picture file, %2 x %3 its size in pixels.</extracomment>
        <translation>
            <numerusform>Übersicht mit %n Muster nach %1 geschrieben (%2 x %3)</numerusform>
            <numerusform>Übersicht mit %n Mustern nach %1 geschrieben (%2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written</source>
        <translation>
            <numerusform>%n Datei wurde geschrieben</numerusform>
            <numerusform>%n Dateien wurden geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save, %3 the command (&quot;import&quot;).</extracomment>
        <translation>
            <numerusform>die Prüfsumme von %1 in „%2“ passt nicht zu den Daten, die sie schützt; die Datei ist also vielleicht beschädigt. Der Befehl %3 fährt fort und speichert korrekte Prüfsummen</numerusform>
            <numerusform>die Prüfsummen von %1 in „%2“ passen nicht zu den Daten, die sie schützen; die Datei ist also vielleicht beschädigt. Der Befehl %3 fährt fort und speichert korrekte Prüfsummen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>ACS to PAT Converter</source>
        <translation>ACS-nach-PAT-Konverter</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: chooses the .acs design file to convert.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation>Mustervorschau</translation>
    </message>
    <message>
        <source>Anicro Desapro Save (*.acs)</source>
        <extracomment>File dialog filter; &quot;(*.acs)&quot; stays as it is.</extracomment>
        <translation>Anicro-Desapro-Datei (*.acs)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Conversion progress, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>.PAT-Datei exportiert nach: %1</translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message>
        <source>Save design card…</source>
        <translation>Musterkarte speichern …</translation>
    </message>
    <message>
        <source>Save pattern book…</source>
        <translation>Musterbuch speichern …</translation>
    </message>
</context>
<context>
    <name>GarmentPreview</name>
    <message>
        <source>Garment preview</source>
        <translation>Kleidungsvorschau</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Frame x:</source>
        <translation>Rahmen x:</translation>
    </message>
    <message>
        <source>Frame y:</source>
        <translation>Rahmen y:</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Rahmengröße:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Picture and frame</source>
        <translation>Bild und Rahmen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Links–rechts spiegeln</translation>
    </message>
    <message>
        <source>Fill frame</source>
        <translation>Rahmen füllen</translation>
    </message>
    <message>
        <source>Fit whole picture</source>
        <translation>Ganzes Bild einpassen</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glatt</translation>
    </message>
    <message>
        <source>Pixel art</source>
        <translation>Pixelgrafik</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Briefe</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Muster-Info</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show all designs</source>
        <translation>Alle Muster zeigen</translation>
    </message>
    <message>
        <source>Save design card…</source>
        <translation>Musterkarte speichern …</translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Qt version mismatch: </source>
        <translation>Qt-Versionen passen nicht zusammen: </translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Tiled preview</source>
        <translation>Kachelvorschau</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Ganzes Muster</translation>
    </message>
    <message>
        <source>Tracing opacity</source>
        <translation>Deckkraft des Pausbilds</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space paints there with the chosen tool</source>
        <translation>Die Pfeiltasten bewegen den Cursor; die Leertaste malt dort mit dem gewählten Werkzeug</translation>
    </message>
    <message>
        <source>Tracing picture</source>
        <translation>Pausbild</translation>
    </message>
</context>
<context>
    <name>PatternToolBar</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Shift+click fills. Right-click picks a colour, with any tool</source>
        <translation>Umschalt+Klick füllt. Rechtsklick nimmt eine Farbe auf, mit jedem Werkzeug</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fills the cells of one colour touching side by side</source>
        <translation>Füllt die Felder einer Farbe, die Seite an Seite aneinandergrenzen</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>A click takes a cell&apos;s colour; so does a right-click with any tool</source>
        <translation>Ein Klick nimmt die Farbe eines Felds auf; ebenso ein Rechtsklick mit jedem Werkzeug</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Press, drag, release; Shift keeps it horizontal, vertical or at 45°</source>
        <translation>Drücken, ziehen, loslassen; Umschalt hält sie waagrecht, senkrecht oder bei 45°</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Corner to corner; Shift makes a square</source>
        <translation>Von Ecke zu Ecke; Umschalt macht ein Quadrat</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Move tracing picture</source>
        <translation>Pausbild verschieben</translation>
    </message>
    <message>
        <source>Drag moves the tracing picture, the wheel scales it; the arrow keys move it and Page Up and Page Down scale it</source>
        <translation>Ziehen verschiebt das Pausbild, das Mausrad skaliert es; die Pfeiltasten verschieben es, Bild auf und Bild ab skalieren es</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>Spiegeln links–rechts</translation>
    </message>
    <message>
        <source>Every drawing tool paints its mirror image too</source>
        <translation>Jedes Zeichenwerkzeug malt auch sein Spiegelbild</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>Spiegeln oben–unten</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Links–rechts spiegeln</translation>
    </message>
    <message>
        <source>Flip top–bottom</source>
        <translation>Oben–unten spiegeln</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>By one cell; what leaves one edge comes back at the other</source>
        <translation>Um ein Feld; was an einem Rand hinausgeht, kommt am anderen wieder herein</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Replace colour…</source>
        <translation>Farbe ersetzen …</translation>
    </message>
    <message>
        <source>Every cell of one colour becomes another</source>
        <translation>Jedes Feld einer Farbe bekommt eine andere</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Auf alle Teile anwenden</translation>
    </message>
    <message>
        <source>Flip, rotate, shift and replace act on the four sections alike</source>
        <translation>Spiegeln, Drehen, Schieben und Ersetzen wirken auf alle vier Teile gleich</translation>
    </message>
    <message>
        <source>Tiled preview</source>
        <translation>Kachelvorschau</translation>
    </message>
    <message>
        <source>The shown section 3 × 3, to see the seams</source>
        <translation>Der gezeigte Teil 3 × 3, um die Nahtstellen zu sehen</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Ganzes Muster</translation>
    </message>
    <message>
        <source>The four sections together; a click shows a section</source>
        <translation>Die vier Teile zusammen; ein Klick zeigt einen Teil</translation>
    </message>
    <message>
        <source>Tracing picture…</source>
        <translation>Pausbild …</translation>
    </message>
    <message>
        <source>A picture behind the grid to trace; never saved</source>
        <translation>Ein Bild hinter dem Raster zum Abpausen; wird nie gespeichert</translation>
    </message>
    <message>
        <source>Hide tracing picture</source>
        <translation>Pausbild ausblenden</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Also Ctrl+wheel</source>
        <translation>Auch Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>PictureFramer</name>
    <message>
        <source>%1: frame at x %2, y %3, %4 pixels square</source>
        <extracomment>Read by screen readers: %1 the control&apos;s name, then the frame&apos;s left, top and side in pixels of the picture.</extracomment>
        <translation>%1: Rahmen bei x %2, y %3, %4 Pixel im Quadrat</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not %2 of this version of Quiltmark.</source>
        <extracomment>%1 a file, %2 what the plugin is, as a noun with its article: &quot;the update check&quot;, &quot;the paper style preview&quot;.</extracomment>
        <translation>%1 ist nicht %2 dieser Version von Quiltmark.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>The plugin</source>
        <translation>Das Plugin</translation>
    </message>
    <message>
        <source>the update check</source>
        <translation>die Update-Prüfung</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ReplaceColourDialog</name>
    <message>
        <source>Replace colour</source>
        <translation>Farbe ersetzen</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Durch:</translation>
    </message>
    <message>
        <source>Shown section</source>
        <translation>Gezeigter Teil</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Alle vier Teile</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>%1 is the save you are editing, not a pattern file.</source>
        <translation>%1 ist der Spielstand, den Sie bearbeiten, keine Musterdatei.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>In %1 importieren</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>%1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Copy %1 onto %2</source>
        <translation>%1 auf %2 kopieren</translation>
    </message>
    <message>
        <source>Edit letter %1</source>
        <translation>Brief %1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>ScreenshotComposer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Screenshot composer</source>
        <translation>Bildschirmfoto-Zusammenstellung</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Linke Ansicht</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Rechte Ansicht</translation>
    </message>
    <message>
        <source>Front section</source>
        <translation>Vorderteil</translation>
    </message>
    <message>
        <source>Back section</source>
        <translation>Rückenteil</translation>
    </message>
    <message>
        <source>Left section</source>
        <translation>Linker Teil</translation>
    </message>
    <message>
        <source>Right section</source>
        <translation>Rechter Teil</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 hat die Verbindung geschlossen, bevor die Antwort vollständig war</translation>
    </message>
    <message>
        <source>%1 answered with the error &quot;%2&quot;</source>
        <translation>%1 hat mit dem Fehler „%2“ geantwortet</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>Verbindung von %1 abgelehnt</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>%1 sent an answer that is not valid HTTP</source>
        <translation>%1 hat eine Antwort gesendet, die kein gültiges HTTP ist</translation>
    </message>
    <message>
        <source>no network connection to %1 (%2)</source>
        <translation>keine Netzwerkverbindung zu %1 (%2)</translation>
    </message>
    <message>
        <source>the update server &quot;%1&quot; built into this program is not a valid host name</source>
        <translation>der in dieses Programm eingebaute Update-Server „%1“ ist kein gültiger Hostname</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than %2 bytes, too large for an update number</source>
        <translation>die Antwort von %1 ist größer als %2 Byte, zu groß für eine Update-Nummer</translation>
    </message>
    <message>
        <source>%1 sent a redirect (&quot;%2&quot;) instead of the update number</source>
        <translation>%1 hat eine Weiterleitung („%2“) statt der Update-Nummer gesendet</translation>
    </message>
    <message>
        <source>the download is larger than %1 bytes</source>
        <translation>der Download ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>%1 did not complete the download within %2 seconds</source>
        <translation>%1 hat den Download nicht innerhalb von %2 Sekunden abgeschlossen</translation>
    </message>
    <message>
        <source>%1 answered &quot;%2&quot;</source>
        <translation>%1 hat „%2“ geantwortet</translation>
    </message>
    <message>
        <source>%1 sent an empty file</source>
        <translation>%1 hat eine leere Datei gesendet</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Updates konnten nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 is empty</source>
        <translation>Updates konnten nicht geprüft werden: Die Update-Seite von %1 ist leer</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 does not hold an update number, but %2</source>
        <translation>Updates konnten nicht geprüft werden: Die Update-Seite von %1 enthält keine Update-Nummer, sondern %2</translation>
    </message>
    <message>
        <source>New update available! Download now?</source>
        <translation>Neues Update verfügbar! Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New update downloaded as <byte value="xd"/>
%1</source>
        <translation>Neues Update heruntergeladen als<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download File!</source>
        <translation>Datei konnte nicht heruntergeladen werden!</translation>
    </message>
    <message>
        <source>Could not check for updates: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>Updates konnten nicht geprüft werden: Dieser Installation von Quiltmark fehlt ein Teil.

%1

Quiltmark erneut zu installieren sollte ihn wiederherstellen.</translation>
    </message>
</context>
</TS>
