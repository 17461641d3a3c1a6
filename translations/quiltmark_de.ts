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
    <name>ClipboardActions</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move %1 Here</source>
        <translation>%1 hierher verschieben</translation>
    </message>
    <message>
        <source>Swap with %1</source>
        <translation>Mit %1 tauschen</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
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
        <source>Convert</source>
        <translation>Umwandeln</translation>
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
        <source>Show all designs</source>
        <translation>Alle Muster zeigen</translation>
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
    <name>DesignArranger</name>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>Musterdatei (*.pat)</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more</source>
        <translation>
            <numerusform>
… und %n weitere</numerusform>
            <numerusform>
… und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the design in %1?</source>
        <translation>Das Muster in %1 ersetzen?</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>%1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Drop onto %1</source>
        <translation>Auf %1 ablegen</translation>
    </message>
    <message>
        <source>the dropped picture</source>
        <translation>das abgelegte Bild</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>das Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Musterdatei öffnen</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>In %1 importieren</translation>
    </message>
    <message>
        <source>%1: no empty slot left in %2</source>
        <translation>%1: kein freier Platz mehr in %2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: abgebrochen</translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation>Es wurde keine Datei importiert.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n files:
%2</source>
        <translation>
            <numerusform>%1 von %n Datei importiert:
%2</numerusform>
            <numerusform>%1 von %n Dateien importiert:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not imported:
%1</source>
        <translation>Nicht importiert:
%1</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Musterdatei speichern</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>There are no designs to export.</source>
        <translation>Es gibt keine Muster zum Exportieren.</translation>
    </message>
    <message>
        <source>Export All Designs</source>
        <translation>Alle Muster exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files already exist in &quot;%1&quot;. Replace them?</source>
        <translation>
            <numerusform>%n dieser Dateien gibt es schon in „%1“. Ersetzen?</numerusform>
            <numerusform>%n dieser Dateien gibt es schon in „%1“. Ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept the existing files:
%1</source>
        <translation>Vorhandene Dateien behalten:
%1</translation>
    </message>
    <message>
        <source>Not exported:
%1</source>
        <translation>Nicht exportiert:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n designs to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Muster nach „%2“ exportiert.</numerusform>
            <numerusform>%1 von %n Mustern nach „%2“ exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Contact Sheet</source>
        <translation>Kontaktbogen speichern</translation>
    </message>
    <message>
        <source>%1 designs.png</source>
        <extracomment>The contact sheet&apos;s file name offered; %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 Muster.png</translation>
    </message>
</context>
<context>
    <name>DesignListModel</name>
    <message>
        <source>%1 %2
by %3 of %4</source>
        <extracomment>%1 the slot (&quot;P1-3&quot;), %2 the design&apos;s name, %3 its creator, %4 the creator&apos;s town.</extracomment>
        <translation>%1 %2
von %3 aus %4</translation>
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
    <message>
        <source>No designs match</source>
        <translation>Keine passenden Muster</translation>
    </message>
    <message>
        <source>Designs — Quiltmark</source>
        <translation>Muster — Quiltmark</translation>
    </message>
    <message>
        <source>Designs — %1[*] — Quiltmark</source>
        <translation>Muster — %1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>Filter by label, name, creator or town</source>
        <translation>Nach Platz, Name, Ersteller oder Stadt filtern</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Import pattern or picture…</source>
        <translation>Muster oder Bild importieren…</translation>
    </message>
    <message>
        <source>Export as pattern file…</source>
        <translation>Als Musterdatei exportieren…</translation>
    </message>
    <message>
        <source>Export as PNG…</source>
        <translation>Als PNG exportieren…</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>Im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Export all designs…</source>
        <translation>Alle Muster exportieren…</translation>
    </message>
    <message>
        <source>Save contact sheet…</source>
        <translation>Kontaktbogen speichern…</translation>
    </message>
    <message>
        <source>&amp;Designs</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %n times</source>
        <translation>
            <numerusform>Zoom %n-fach</numerusform>
            <numerusform>Zoom %n-fach</numerusform>
        </translation>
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
    <message>
        <source>Import Picture into %1</source>
        <translation>Bild in %1 importieren</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Alle vier Teile</translation>
    </message>
    <message>
        <source>2 × 2 sections</source>
        <translation>2 × 2 Teile</translation>
    </message>
    <message>
        <source>Every palette (mean colour difference)</source>
        <translation>Jede Palette (mittlere Farbabweichung)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Automatic (%1, error %2)</source>
        <translation>Automatisch (%1, Abweichung %2)</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (Abweichung %2)</translation>
    </message>
    <message>
        <source>Palette %1: mean colour difference %2</source>
        <translation>Palette %1: mittlere Farbabweichung %2</translation>
    </message>
    <message>
        <source>%1: palette %2, mean colour difference %3</source>
        <translation>%1: Palette %2, mittlere Farbabweichung %3</translation>
    </message>
    <message>
        <source>%1 (auto): %2</source>
        <translation>%1 (autom.): %2</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>Pattern preview</source>
        <translation>Mustervorschau</translation>
    </message>
</context>
<context>
    <name>LetterEditor</name>
    <message>
        <source>In-Game View: the header as the game shows it, with the name put in at the name position (an estimate)</source>
        <translation>Ansicht im Spiel: die Kopfzeile, wie das Spiel sie zeigt, mit dem Namen an seiner Stelle (geschätzt)</translation>
    </message>
    <message>
        <source>Estimation: about where the game ends a line of the body; the exact place depends on the game&apos;s own font</source>
        <translation>Schätzung: ungefähr dort, wo das Spiel eine Zeile des Textes umbricht; die genaue Stelle hängt von der Schrift des Spiels ab</translation>
    </message>
    <message>
        <source>Preview paper style</source>
        <translation>Briefpapier-Vorschau</translation>
    </message>
    <message>
        <source>Letter Editor</source>
        <translation>Brief-Editor</translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation>Brief:</translation>
    </message>
    <message>
        <source>Name Position (0-32, 0 = not included):</source>
        <translation>Namensposition (0-32, 0 = keine):</translation>
    </message>
    <message>
        <source>Present Hex (FFF1 = no present):</source>
        <translation>Geschenk hex (FFF1 = keins):</translation>
    </message>
    <message>
        <source>Paper Style (00-67):</source>
        <translation>Briefpapier (00-67):</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Anrede:</translation>
    </message>
    <message>
        <source>In-Game View</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>Body text will wrap</source>
        <translation>Der Text wird umbrochen</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Gruß:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Header estimation (in-game view)</source>
        <translation>Geschätzte Anrede (Ansicht im Spiel)</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Ihre Änderungen an %1 anwenden?</translation>
    </message>
    <message>
        <source>&lt;p&gt;This letter&apos;s paper style is %1, which is not one of 00 to 67. It stays as it is unless you choose one of those and apply.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Briefpapier dieses Briefs ist %1, also keines von 00 bis 67. Es bleibt so, solange Sie keines davon wählen und anwenden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose a paper style from 00 to 67 to apply %1.</source>
        <translation>Wählen Sie ein Briefpapier von 00 bis 67, um %1 anzuwenden.</translation>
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
        <source>Save design card…</source>
        <translation>Musterkarte speichern …</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The palette designs are shown in here; it changes no design</source>
        <translation>Die Palette, in der die Muster hier gezeigt werden; sie ändert kein Muster</translation>
    </message>
    <message>
        <source>Quiltmark — a pattern and letter editor for Animal Crossing: City Folk saves.</source>
        <translation>Quiltmark — ein Editor für Muster und Briefe in Spielständen von Animal Crossing: City Folk.</translation>
    </message>
    <message>
        <source>Made with Quiltmark</source>
        <translation>Mit Quiltmark gemacht</translation>
    </message>
    <message>
        <source>Section %1: empty</source>
        <translation>Teil %1: leer</translation>
    </message>
    <message>
        <source>Pattern slots</source>
        <translation>Musterplätze</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Voriger Platz</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Nächster Platz</translation>
    </message>
    <message>
        <source>%1[*] — Quiltmark</source>
        <translation>%1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Section %1 of %2: %3</source>
        <translation>Teil %1 von %2: %3</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Teil %1: %2</translation>
    </message>
    <message>
        <source>Would you like to use the new screenshot style?</source>
        <translation>Möchten Sie den neuen Bildschirmfoto-Stil verwenden?</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Musterdatei öffnen</translation>
    </message>
    <message>
        <source>Error 4: No pattern file chosen</source>
        <translation>Fehler 4: Keine Musterdatei gewählt</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Musterdatei speichern</translation>
    </message>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>Musterdatei (*.pat)</translation>
    </message>
    <message>
        <source>Error 5: No save file chosen</source>
        <translation>Fehler 5: Keine Datei zum Speichern gewählt</translation>
    </message>
    <message>
        <source>Quiltmark - Saving...</source>
        <translation>Quiltmark - Speichern…</translation>
    </message>
    <message>
        <source>Are you sure you want to save?</source>
        <translation>Wirklich speichern?</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Fehler 2: Fehler beim Kopieren in die temporäre Datei</translation>
    </message>
    <message>
        <source>%1 has changed since Quiltmark opened it (the game or another program wrote it). Saving now replaces those changes with the copy you are editing. Save anyway?</source>
        <translation>%1 hat sich geändert, seit Quiltmark es geöffnet hat (das Spiel oder ein anderes Programm hat es geschrieben). Jetzt zu speichern ersetzt diese Änderungen durch die Kopie, die Sie bearbeiten. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>.PAT-Datei exportiert nach: %1</translation>
    </message>
    <message>
        <source>Cannot start a new instance of Quiltmark: the program &quot;%1&quot; could not be started</source>
        <translation>Eine neue Instanz von Quiltmark kann nicht gestartet werden: Das Programm „%1“ ließ sich nicht starten</translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Paper Style</source>
        <translation>Briefpapier</translation>
    </message>
    <message>
        <source>The paper style preview cannot be shown: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>Die Briefpapier-Vorschau kann nicht gezeigt werden: dieser Installation von Quiltmark fehlt ein Teil davon.

%1

Quiltmark erneut zu installieren sollte ihn wiederherstellen.</translation>
    </message>
    <message>
        <source>Qt version mismatch: %1</source>
        <extracomment>%1 the loader&apos;s own message, in English.</extracomment>
        <translation>Qt-Version passt nicht: %1</translation>
    </message>
    <message>
        <source>The paper style preview is not part of this build.</source>
        <translation>Die Briefpapier-Vorschau ist in diesem Build nicht enthalten.</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark: it was built without the host of a paper-image service.</source>
        <translation>Briefpapier-Vorschauen sind in diesem Build von Quiltmark nicht eingerichtet: er wurde ohne den Host eines Briefpapier-Bilddienstes gebaut.</translation>
    </message>
</context>
<context>
    <name>PaperStylePreview</name>
    <message>
        <source>Paper Style</source>
        <translation>Briefpapier</translation>
    </message>
    <message>
        <source>Paper style %1</source>
        <translation>Briefpapier %1</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark.</source>
        <translation>Briefpapier-Vorschauen sind in diesem Build von Quiltmark nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Paper Style #%1</source>
        <translation>Briefpapier Nr. %1</translation>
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
    <message>
        <source>The palette this design is stored with: Update keeps the one chosen here</source>
        <translation>Die Palette, mit der dieses Muster gespeichert ist: Aktualisieren übernimmt die hier gewählte</translation>
    </message>
    <message>
        <source>Switches the pattern between a simple design and a pro design; its pixels stay as they are</source>
        <translation>Schaltet das Muster zwischen einfachem Muster und Profi-Muster um; seine Pixel bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>Design&apos;s palette</source>
        <translation>Palette des Musters</translation>
    </message>
    <message>
        <source>Pattern Editor</source>
        <translation>Muster-Editor</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>Undetermined</source>
        <translation>Unbestimmt</translation>
    </message>
    <message>
        <source>Pattern Section</source>
        <translation>Musterteil</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>colour %1 (#%2)</source>
        <extracomment>%1 the palette entry (1-15), %2 its colour as six hex digits.</extracomment>
        <translation>Farbe %1 (#%2)</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Pixelraster</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys choose the current colour</source>
        <translation>Die Pfeiltasten wählen die aktuelle Farbe</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Ihre Änderungen an %1 anwenden?</translation>
    </message>
    <message>
        <source>Simple Design</source>
        <translation>Einfaches Muster</translation>
    </message>
    <message>
        <source>Pro Design</source>
        <translation>Profi-Muster</translation>
    </message>
    <message>
        <source>%1 — (%2, %3) colour %4</source>
        <extracomment>The title while the pointer is over the grid: the cell&apos;s column and row, its colour.</extracomment>
        <translation>%1 — (%2, %3) Farbe %4</translation>
    </message>
</context>
<context>
    <name>PatternNameEditor</name>
    <message numerus="yes">
        <source>At most %n characters</source>
        <translation>
            <numerusform>Höchstens %n Zeichen</numerusform>
            <numerusform>Höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit</source>
        <translation>
            <numerusform>Nur %n Zeichen passt</numerusform>
            <numerusform>Nur %n Zeichen passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters</source>
        <translation>
            <numerusform>%1 von %n Zeichen</numerusform>
            <numerusform>%1 von %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern Name Editor</source>
        <translation>Musternamen</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pattern Creator:</source>
        <translation>Ersteller:</translation>
    </message>
    <message>
        <source>Creator&apos;s Town:</source>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Pattern slot</source>
        <translation>Musterplatz</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Ihre Änderungen an %1 anwenden?</translation>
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
    <name>PictureButton</name>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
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
    <message>
        <source>the paper style preview</source>
        <translation>die Briefpapier-Vorschau</translation>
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
    <name>SaveOpening</name>
    <message>
        <source>Open Animal Crossing: City Folk Save</source>
        <translation>Spielstand von Animal Crossing: City Folk öffnen</translation>
    </message>
    <message>
        <source>Animal Crossing Save (*.dat)</source>
        <translation>Animal-Crossing-Spielstand (*.dat)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>The checksums of %1 in &quot;%2&quot; do not match the data they protect.

The game may reject the file as it is, or the file may be damaged. Save writes correct checksums.</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save.</extracomment>
        <translation>
            <numerusform>Die Prüfsumme von %1 in „%2“ passt nicht zu den Daten, die sie schützt.

Das Spiel könnte die Datei so ablehnen, oder die Datei ist beschädigt. Speichern schreibt korrekte Prüfsummen.</numerusform>
            <numerusform>Die Prüfsummen von %1 in „%2“ passen nicht zu den Daten, die sie schützen.

Das Spiel könnte die Datei so ablehnen, oder die Datei ist beschädigt. Speichern schreibt korrekte Prüfsummen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error 3: Couldn&apos;t delete temporary file</source>
        <translation>Fehler 3: Temporäre Datei konnte nicht gelöscht werden</translation>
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
    <name>SlotItem</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Creator: </source>
        <translation>Ersteller: </translation>
    </message>
    <message>
        <source>Town: </source>
        <translation>Stadt: </translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Error 1: No file chosen</source>
        <translation>Fehler 1: Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Fehler 2: Fehler beim Kopieren in die temporäre Datei</translation>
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
