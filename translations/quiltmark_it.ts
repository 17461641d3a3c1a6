<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CardExporter</name>
    <message>
        <source>Save Design Card</source>
        <translation>Salva scheda del motivo</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Save Pattern Book</source>
        <translation>Salva libro dei motivi</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is empty: there is no design to save as a card.</source>
        <translation>%1 è vuoto: non c’è nessun motivo da salvare come scheda.</translation>
    </message>
    <message>
        <source>There are no designs to put in the book.</source>
        <translation>Non ci sono motivi da mettere nel libro.</translation>
    </message>
    <message>
        <source>%1 patterns.pdf</source>
        <extracomment>The pattern book&apos;s file name, %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 motivi.pdf</translation>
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
        <translation>colonna %1, riga %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>pattern book of %n designs written to %1 (%2)</source>
        <extracomment>%1 the PDF file, %2 the paper size (&quot;A4&quot;, &quot;Letter&quot;).</extracomment>
        <translation>
            <numerusform>libro di %n motivo scritto in %1 (%2)</numerusform>
            <numerusform>libro di %n motivi scritto in %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written</source>
        <translation>«%1» è stato scritto</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>the change was made (%1), but its report could not be written to standard output: %2</source>
        <translation>la modifica è stata fatta (%1), ma il suo resoconto non ha potuto essere scritto sull’output standard: %2</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>output standard: %1</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>argomenti mancanti</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>troppi argomenti</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>internal error (%1)</source>
        <translation>errore interno (%1)</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND ARGUMENTS... (&quot;%1 --help&quot; lists the commands)</source>
        <translation>Uso: %1 COMANDO ARGOMENTI... («%1 --help» elenca i comandi)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>comando sconosciuto</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of checksum regions: &quot;player 1, player 2 and region 6&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>stored %n corrected checksums in %1</source>
        <translation>
            <numerusform>%n checksum corretto salvato in %1</numerusform>
            <numerusform>%n checksum corretti salvati in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patterns written to %1 %2</source>
        <extracomment>%1 the folder; %2 the next text, &quot;(%n empty slots skipped)&quot;.</extracomment>
        <translation>
            <numerusform>%n motivo scritto in %1 %2</numerusform>
            <numerusform>%n motivi scritti in %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n empty slots skipped)</source>
        <translation>
            <numerusform>(%n spazio vuoto saltato)</numerusform>
            <numerusform>(%n spazi vuoti saltati)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>contact sheet of %n designs written to %1 (%2 x %3)</source>
        <extracomment>%1 the picture file, %2 x %3 its size in pixels.</extracomment>
        <translation>
            <numerusform>provino di %n motivo scritto in %1 (%2 x %3)</numerusform>
            <numerusform>provino di %n motivi scritto in %1 (%2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written</source>
        <translation>
            <numerusform>%n file è stato scritto</numerusform>
            <numerusform>%n file sono stati scritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save, %3 the command (&quot;import&quot;).</extracomment>
        <translation>
            <numerusform>il checksum di %1 in «%2» non corrisponde ai dati che protegge, quindi il file potrebbe essere danneggiato; il comando %3 prosegue e salva checksum corretti</numerusform>
            <numerusform>i checksum di %1 in «%2» non corrispondono ai dati che proteggono, quindi il file potrebbe essere danneggiato; il comando %3 prosegue e salva checksum corretti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Move %1 Here</source>
        <translation>Sposta %1 qui</translation>
    </message>
    <message>
        <source>Swap with %1</source>
        <translation>Scambia con %1</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Informazioni sul motivo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Show all designs</source>
        <translation>Mostra tutti i motivi</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>ACS to PAT Converter</source>
        <translation>Convertitore da ACS a PAT</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: chooses the .acs design file to convert.</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation>Anteprima del motivo</translation>
    </message>
    <message>
        <source>Anicro Desapro Save (*.acs)</source>
        <extracomment>File dialog filter; &quot;(*.acs)&quot; stays as it is.</extracomment>
        <translation>Salvataggio Anicro Desapro (*.acs)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Conversion progress, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>File .PAT esportato in: %1</translation>
    </message>
</context>
<context>
    <name>DesignArranger</name>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>File di motivo (*.pat)</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more</source>
        <translation>
            <numerusform>
… e altri %n</numerusform>
            <numerusform>
… e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the design in %1?</source>
        <translation>Sostituire il motivo in %1?</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Incolla in %1</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Sposta %1 in %2</translation>
    </message>
    <message>
        <source>Drop onto %1</source>
        <translation>Rilascia su %1</translation>
    </message>
    <message>
        <source>the dropped picture</source>
        <translation>l’immagine rilasciata</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>l’immagine negli appunti</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Apri file di motivo</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importa in %1</translation>
    </message>
    <message>
        <source>%1: no empty slot left in %2</source>
        <translation>%1: nessuno spazio libero rimasto in %2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: annullato</translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation>Nessun file è stato importato.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n files:
%2</source>
        <translation>
            <numerusform>Importato %1 di %n file:
%2</numerusform>
            <numerusform>Importati %1 di %n file:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not imported:
%1</source>
        <translation>Non importati:
%1</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Salva file di motivo</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Esporta come PNG</translation>
    </message>
    <message>
        <source>There are no designs to export.</source>
        <translation>Non ci sono motivi da esportare.</translation>
    </message>
    <message>
        <source>Export All Designs</source>
        <translation>Esporta tutti i motivi</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files already exist in &quot;%1&quot;. Replace them?</source>
        <translation>
            <numerusform>%n di questi file esiste già in «%1». Sostituirlo?</numerusform>
            <numerusform>%n di questi file esistono già in «%1». Sostituirli?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept the existing files:
%1</source>
        <translation>File esistenti mantenuti:
%1</translation>
    </message>
    <message>
        <source>Not exported:
%1</source>
        <translation>Non esportati:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n designs to &quot;%2&quot;.</source>
        <translation>
            <numerusform>Esportato %1 di %n motivo in «%2».</numerusform>
            <numerusform>Esportati %1 di %n motivi in «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Contact Sheet</source>
        <translation>Salva foglio provini</translation>
    </message>
    <message>
        <source>%1 designs.png</source>
        <extracomment>The contact sheet&apos;s file name offered; %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 motivi.png</translation>
    </message>
</context>
<context>
    <name>DesignListModel</name>
    <message>
        <source>%1 %2
by %3 of %4</source>
        <extracomment>%1 the slot (&quot;P1-3&quot;), %2 the design&apos;s name, %3 its creator, %4 the creator&apos;s town.</extracomment>
        <translation>%1 %2
di %3 di %4</translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message>
        <source>Save design card…</source>
        <translation>Salva scheda del motivo…</translation>
    </message>
    <message>
        <source>Save pattern book…</source>
        <translation>Salva libro dei motivi…</translation>
    </message>
    <message>
        <source>No designs match</source>
        <translation>Nessun motivo corrisponde</translation>
    </message>
    <message>
        <source>Designs — Quiltmark</source>
        <translation>Motivi — Quiltmark</translation>
    </message>
    <message>
        <source>Designs — %1[*] — Quiltmark</source>
        <translation>Motivi — %1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>Filter by label, name, creator or town</source>
        <translation>Filtra per posizione, nome, autore o città</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Motivi</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Import pattern or picture…</source>
        <translation>Importa motivo o immagine…</translation>
    </message>
    <message>
        <source>Export as pattern file…</source>
        <translation>Esporta come file di motivo…</translation>
    </message>
    <message>
        <source>Export as PNG…</source>
        <translation>Esporta come PNG…</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>Mostra nella finestra principale</translation>
    </message>
    <message>
        <source>Export all designs…</source>
        <translation>Esporta tutti i motivi…</translation>
    </message>
    <message>
        <source>Save contact sheet…</source>
        <translation>Salva foglio provini…</translation>
    </message>
    <message>
        <source>&amp;Designs</source>
        <translation>&amp;Motivi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %n times</source>
        <translation>
            <numerusform>Zoom %n volta</numerusform>
            <numerusform>Zoom %n volte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GarmentPreview</name>
    <message>
        <source>Garment preview</source>
        <translation>Anteprima del capo</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Frame x:</source>
        <translation>Cornice x:</translation>
    </message>
    <message>
        <source>Frame y:</source>
        <translation>Cornice y:</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Dimensione cornice:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adattamento</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Ricampionamento</translation>
    </message>
    <message>
        <source>Picture and frame</source>
        <translation>Immagine e cornice</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Capovolgi sinistra–destra</translation>
    </message>
    <message>
        <source>Fill frame</source>
        <translation>Riempi cornice</translation>
    </message>
    <message>
        <source>Fit whole picture</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Pixel art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Import Picture into %1</source>
        <translation>Importa immagine in %1</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Tutte e quattro le parti</translation>
    </message>
    <message>
        <source>2 × 2 sections</source>
        <translation>2 × 2 parti</translation>
    </message>
    <message>
        <source>Every palette (mean colour difference)</source>
        <translation>Ogni tavolozza (differenza media di colore)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Retinatura</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>Automatic (%1, error %2)</source>
        <translation>Automatica (%1, errore %2)</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (errore %2)</translation>
    </message>
    <message>
        <source>Palette %1: mean colour difference %2</source>
        <translation>Tavolozza %1: differenza media di colore %2</translation>
    </message>
    <message>
        <source>%1: palette %2, mean colour difference %3</source>
        <translation>%1: tavolozza %2, differenza media di colore %3</translation>
    </message>
    <message>
        <source>%1 (auto): %2</source>
        <translation>%1 (auto): %2</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>Pattern preview</source>
        <translation>Anteprima del motivo</translation>
    </message>
</context>
<context>
    <name>LetterEditor</name>
    <message>
        <source>In-Game View: the header as the game shows it, with the name put in at the name position (an estimate)</source>
        <translation>Vista nel gioco: l’intestazione come la mostra il gioco, con il nome inserito al suo posto (una stima)</translation>
    </message>
    <message>
        <source>Estimation: about where the game ends a line of the body; the exact place depends on the game&apos;s own font</source>
        <translation>Stima: all’incirca dove il gioco termina una riga del corpo; il punto esatto dipende dal carattere del gioco</translation>
    </message>
    <message>
        <source>Preview paper style</source>
        <translation>Anteprima della carta</translation>
    </message>
    <message>
        <source>Letter Editor</source>
        <translation>Editor di lettere</translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation>Lettera:</translation>
    </message>
    <message>
        <source>Name Position (0-32, 0 = not included):</source>
        <translation>Posizione nome (0-32, 0 = nessuno):</translation>
    </message>
    <message>
        <source>Present Hex (FFF1 = no present):</source>
        <translation>Regalo hex (FFF1 = nessuno):</translation>
    </message>
    <message>
        <source>Paper Style (00-67):</source>
        <translation>Carta (00-67):</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Intestazione:</translation>
    </message>
    <message>
        <source>In-Game View</source>
        <translation>Nel gioco</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Corpo:</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Stima</translation>
    </message>
    <message>
        <source>Body text will wrap</source>
        <translation>Il corpo andrà a capo</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Chiusura:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Header estimation (in-game view)</source>
        <translation>Stima dell’intestazione (vista nel gioco)</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Applicare le modifiche a %1?</translation>
    </message>
    <message>
        <source>&lt;p&gt;This letter&apos;s paper style is %1, which is not one of 00 to 67. It stays as it is unless you choose one of those and apply.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La carta di questa lettera è %1, che non è tra 00 e 67. Resta così com’è a meno che tu non ne scelga una di quelle e applichi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose a paper style from 00 to 67 to apply %1.</source>
        <translation>Scegli una carta da 00 a 67 per applicare %1.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Info motivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save design card…</source>
        <translation>Salva scheda del motivo…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>The palette designs are shown in here; it changes no design</source>
        <translation>La tavolozza con cui i motivi sono mostrati qui; non modifica alcun motivo</translation>
    </message>
    <message>
        <source>Quiltmark — a pattern and letter editor for Animal Crossing: City Folk saves.</source>
        <translation>Quiltmark — un editor di motivi e lettere per i salvataggi di Animal Crossing: City Folk.</translation>
    </message>
    <message>
        <source>Made with Quiltmark</source>
        <translation>Fatto con Quiltmark</translation>
    </message>
    <message>
        <source>Section %1: empty</source>
        <translation>Parte %1: vuota</translation>
    </message>
    <message>
        <source>Pattern slots</source>
        <translation>Posizioni dei motivi</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Posizione precedente</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Posizione successiva</translation>
    </message>
    <message>
        <source>%1[*] — Quiltmark</source>
        <translation>%1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Section %1 of %2: %3</source>
        <translation>Parte %1 di %2: %3</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Parte %1: %2</translation>
    </message>
    <message>
        <source>Would you like to use the new screenshot style?</source>
        <translation>Vuoi usare il nuovo stile di schermata?</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Apri file di motivo</translation>
    </message>
    <message>
        <source>Error 4: No pattern file chosen</source>
        <translation>Errore 4: nessun file di motivo scelto</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Salva file di motivo</translation>
    </message>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>File di motivo (*.pat)</translation>
    </message>
    <message>
        <source>Error 5: No save file chosen</source>
        <translation>Errore 5: nessun file scelto per il salvataggio</translation>
    </message>
    <message>
        <source>Quiltmark - Saving...</source>
        <translation>Quiltmark - Salvataggio in corso…</translation>
    </message>
    <message>
        <source>Are you sure you want to save?</source>
        <translation>Vuoi davvero salvare?</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Errore 2: errore durante la copia nel file temporaneo</translation>
    </message>
    <message>
        <source>%1 has changed since Quiltmark opened it (the game or another program wrote it). Saving now replaces those changes with the copy you are editing. Save anyway?</source>
        <translation>%1 è cambiato da quando Quiltmark lo ha aperto (il gioco o un altro programma lo ha scritto). Salvare ora sostituisce quelle modifiche con la copia che stai modificando. Salvare comunque?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Salvare le modifiche a «%1» prima di chiudere?</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>File .PAT esportato in: %1</translation>
    </message>
    <message>
        <source>Cannot start a new instance of Quiltmark: the program &quot;%1&quot; could not be started</source>
        <translation>Impossibile avviare una nuova istanza di Quiltmark: non è stato possibile avviare il programma «%1»</translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Paper Style</source>
        <translation>Carta da lettere</translation>
    </message>
    <message>
        <source>The paper style preview cannot be shown: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>Impossibile mostrare l’anteprima della carta: a questa installazione di Quiltmark ne manca una parte.

%1

Reinstallare Quiltmark dovrebbe ripristinarla.</translation>
    </message>
    <message>
        <source>Qt version mismatch: %1</source>
        <extracomment>%1 the loader&apos;s own message, in English.</extracomment>
        <translation>Versione di Qt non corrispondente: %1</translation>
    </message>
    <message>
        <source>The paper style preview is not part of this build.</source>
        <translation>L’anteprima della carta non fa parte di questa build.</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark: it was built without the host of a paper-image service.</source>
        <translation>Le anteprime della carta non sono configurate in questa build di Quiltmark: è stata compilata senza l’host di un servizio di immagini della carta.</translation>
    </message>
</context>
<context>
    <name>PaperStylePreview</name>
    <message>
        <source>Paper Style</source>
        <translation>Carta da lettere</translation>
    </message>
    <message>
        <source>Paper style %1</source>
        <translation>Carta da lettere %1</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark.</source>
        <translation>Le anteprime della carta non sono configurate in questa build di Quiltmark.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Paper Style #%1</source>
        <translation>Carta da lettere n. %1</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Tiled preview</source>
        <translation>Anteprima affiancata</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Motivo intero</translation>
    </message>
    <message>
        <source>Tracing opacity</source>
        <translation>Opacità del ricalco</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space paints there with the chosen tool</source>
        <translation>Le frecce spostano il cursore; Spazio vi disegna con lo strumento scelto</translation>
    </message>
    <message>
        <source>Tracing picture</source>
        <translation>Immagine da ricalcare</translation>
    </message>
    <message>
        <source>The palette this design is stored with: Update keeps the one chosen here</source>
        <translation>La tavolozza con cui è salvato questo motivo: Aggiorna mantiene quella scelta qui</translation>
    </message>
    <message>
        <source>Switches the pattern between a simple design and a pro design; its pixels stay as they are</source>
        <translation>Passa il motivo da semplice a professionale e viceversa; i suoi pixel restano come sono</translation>
    </message>
    <message>
        <source>Design&apos;s palette</source>
        <translation>Tavolozza del motivo</translation>
    </message>
    <message>
        <source>Pattern Editor</source>
        <translation>Editor di motivi</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Tavolozza:</translation>
    </message>
    <message>
        <source>Undetermined</source>
        <translation>Indeterminato</translation>
    </message>
    <message>
        <source>Pattern Section</source>
        <translation>Parte del motivo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>nessun colore</translation>
    </message>
    <message>
        <source>colour %1 (#%2)</source>
        <extracomment>%1 the palette entry (1-15), %2 its colour as six hex digits.</extracomment>
        <translation>colore %1 (#%2)</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Griglia dei pixel</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>colonna %1, riga %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys choose the current colour</source>
        <translation>I tasti freccia scelgono il colore attuale</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Applicare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Simple Design</source>
        <translation>Motivo semplice</translation>
    </message>
    <message>
        <source>Pro Design</source>
        <translation>Motivo pro</translation>
    </message>
    <message>
        <source>%1 — (%2, %3) colour %4</source>
        <extracomment>The title while the pointer is over the grid: the cell&apos;s column and row, its colour.</extracomment>
        <translation>%1 — (%2, %3) colore %4</translation>
    </message>
</context>
<context>
    <name>PatternNameEditor</name>
    <message numerus="yes">
        <source>At most %n characters</source>
        <translation>
            <numerusform>Al massimo %n carattere</numerusform>
            <numerusform>Al massimo %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit</source>
        <translation>
            <numerusform>Ci sta solo %n carattere</numerusform>
            <numerusform>Ci stanno solo %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters</source>
        <translation>
            <numerusform>%1 di %n carattere</numerusform>
            <numerusform>%1 di %n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern Name Editor</source>
        <translation>Nomi del motivo</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motivi</translation>
    </message>
    <message>
        <source>Pattern Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Pattern Creator:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Creator&apos;s Town:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Pattern slot</source>
        <translation>Posizione del motivo</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Applicare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>PatternToolBar</name>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Shift+click fills. Right-click picks a colour, with any tool</source>
        <translation>Maiusc+clic riempie. Il clic destro preleva un colore, con qualunque strumento</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Fills the cells of one colour touching side by side</source>
        <translation>Riempie le caselle di uno stesso colore che si toccano per un lato</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>A click takes a cell&apos;s colour; so does a right-click with any tool</source>
        <translation>Un clic preleva il colore di una casella; anche il clic destro con qualunque strumento</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Press, drag, release; Shift keeps it horizontal, vertical or at 45°</source>
        <translation>Premi, trascina, rilascia; Maiusc la mantiene orizzontale, verticale o a 45°</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Corner to corner; Shift makes a square</source>
        <translation>Da angolo ad angolo; Maiusc fa un quadrato</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Move tracing picture</source>
        <translation>Sposta il ricalco</translation>
    </message>
    <message>
        <source>Drag moves the tracing picture, the wheel scales it; the arrow keys move it and Page Up and Page Down scale it</source>
        <translation>Trascinando si sposta l’immagine da ricalcare, la rotellina la scala; le frecce la spostano, Pag su e Pag giù la scalano</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>Specchio sinistra–destra</translation>
    </message>
    <message>
        <source>Every drawing tool paints its mirror image too</source>
        <translation>Ogni strumento di disegno dipinge anche la sua immagine speculare</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>Specchio alto–basso</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Capovolgi sinistra–destra</translation>
    </message>
    <message>
        <source>Flip top–bottom</source>
        <translation>Capovolgi alto–basso</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>By one cell; what leaves one edge comes back at the other</source>
        <translation>Di una casella; ciò che esce da un bordo rientra dall’altro</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Replace colour…</source>
        <translation>Sostituisci colore…</translation>
    </message>
    <message>
        <source>Every cell of one colour becomes another</source>
        <translation>Ogni casella di un colore diventa di un altro</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Applica a tutte le parti</translation>
    </message>
    <message>
        <source>Flip, rotate, shift and replace act on the four sections alike</source>
        <translation>Capovolgi, ruota, sposta e sostituisci agiscono allo stesso modo sulle quattro parti</translation>
    </message>
    <message>
        <source>Tiled preview</source>
        <translation>Anteprima affiancata</translation>
    </message>
    <message>
        <source>The shown section 3 × 3, to see the seams</source>
        <translation>La parte mostrata 3 × 3, per vedere le giunture</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Motivo intero</translation>
    </message>
    <message>
        <source>The four sections together; a click shows a section</source>
        <translation>Le quattro parti insieme; un clic mostra una parte</translation>
    </message>
    <message>
        <source>Tracing picture…</source>
        <translation>Immagine da ricalcare…</translation>
    </message>
    <message>
        <source>A picture behind the grid to trace; never saved</source>
        <translation>Un’immagine dietro la griglia da ricalcare; non viene mai salvata</translation>
    </message>
    <message>
        <source>Hide tracing picture</source>
        <translation>Nascondi il ricalco</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Also Ctrl+wheel</source>
        <translation>Anche Ctrl+rotellina</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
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
        <translation>Scorciatoia: %1</translation>
    </message>
</context>
<context>
    <name>PictureFramer</name>
    <message>
        <source>%1: frame at x %2, y %3, %4 pixels square</source>
        <extracomment>Read by screen readers: %1 the control&apos;s name, then the frame&apos;s left, top and side in pixels of the picture.</extracomment>
        <translation>%1: cornice a x %2, y %3, quadrato di %4 pixel</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not %2 of this version of Quiltmark.</source>
        <extracomment>%1 a file, %2 what the plugin is, as a noun with its article: &quot;the update check&quot;, &quot;the paper style preview&quot;.</extracomment>
        <translation>%1 non è %2 di questa versione di Quiltmark.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 è mancante.</translation>
    </message>
    <message>
        <source>The plugin</source>
        <translation>Il plugin</translation>
    </message>
    <message>
        <source>the update check</source>
        <translation>il controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>the paper style preview</source>
        <translation>l’anteprima della carta</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>ReplaceColourDialog</name>
    <message>
        <source>Replace colour</source>
        <translation>Sostituisci colore</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>colore %1</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Sostituisci:</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Con:</translation>
    </message>
    <message>
        <source>Shown section</source>
        <translation>Parte mostrata</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Tutte e quattro le parti</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>%1 is the save you are editing, not a pattern file.</source>
        <translation>%1 è il salvataggio che stai modificando, non un file di motivo.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importa in %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rinomina %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>Scambia %1 e %2</translation>
    </message>
    <message>
        <source>Copy %1 onto %2</source>
        <translation>Copia %1 su %2</translation>
    </message>
    <message>
        <source>Edit letter %1</source>
        <translation>Modifica la lettera %1</translation>
    </message>
</context>
<context>
    <name>SaveOpening</name>
    <message>
        <source>Open Animal Crossing: City Folk Save</source>
        <translation>Apri salvataggio di Animal Crossing: City Folk</translation>
    </message>
    <message>
        <source>Animal Crossing Save (*.dat)</source>
        <translation>Salvataggio di Animal Crossing (*.dat)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
            <numerusform>Il checksum di %1 in «%2» non corrisponde ai dati che protegge.

Il gioco potrebbe rifiutare il file così com’è, oppure il file potrebbe essere danneggiato. Salva scrive checksum corretti.</numerusform>
            <numerusform>I checksum di %1 in «%2» non corrispondono ai dati che proteggono.

Il gioco potrebbe rifiutare il file così com’è, oppure il file potrebbe essere danneggiato. Salva scrive checksum corretti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error 3: Couldn&apos;t delete temporary file</source>
        <translation>Errore 3: impossibile eliminare il file temporaneo</translation>
    </message>
</context>
<context>
    <name>ScreenshotComposer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Screenshot composer</source>
        <translation>Composizione dello screenshot</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>Front section</source>
        <translation>Parte anteriore</translation>
    </message>
    <message>
        <source>Back section</source>
        <translation>Parte posteriore</translation>
    </message>
    <message>
        <source>Left section</source>
        <translation>Parte sinistra</translation>
    </message>
    <message>
        <source>Right section</source>
        <translation>Parte destra</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Salvato in %1</translation>
    </message>
</context>
<context>
    <name>SlotItem</name>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Creator: </source>
        <translation>Autore: </translation>
    </message>
    <message>
        <source>Town: </source>
        <translation>Città: </translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Error 1: No file chosen</source>
        <translation>Errore 1: nessun file scelto</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Errore 2: errore durante la copia nel file temporaneo</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo %1</source>
        <translation>Annulla «%1»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti «%1»</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 ha chiuso la connessione prima di completare la risposta</translation>
    </message>
    <message>
        <source>%1 answered with the error &quot;%2&quot;</source>
        <translation>%1 ha risposto con l’errore «%2»</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>connessione rifiutata da %1</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>il server %1 non è stato trovato</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 ha chiuso la connessione senza rispondere</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 non ha risposto in tempo</translation>
    </message>
    <message>
        <source>%1 sent an answer that is not valid HTTP</source>
        <translation>%1 ha inviato una risposta che non è HTTP valido</translation>
    </message>
    <message>
        <source>no network connection to %1 (%2)</source>
        <translation>nessuna connessione di rete verso %1 (%2)</translation>
    </message>
    <message>
        <source>the update server &quot;%1&quot; built into this program is not a valid host name</source>
        <translation>il server degli aggiornamenti «%1» incorporato in questo programma non è un nome host valido</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 non ha risposto entro %2 secondi</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than %2 bytes, too large for an update number</source>
        <translation>la risposta di %1 supera i %2 byte, troppo per un numero di aggiornamento</translation>
    </message>
    <message>
        <source>%1 sent a redirect (&quot;%2&quot;) instead of the update number</source>
        <translation>%1 ha inviato un reindirizzamento («%2») invece del numero di aggiornamento</translation>
    </message>
    <message>
        <source>the download is larger than %1 bytes</source>
        <translation>lo scaricamento supera i %1 byte</translation>
    </message>
    <message>
        <source>%1 did not complete the download within %2 seconds</source>
        <translation>%1 non ha completato lo scaricamento entro %2 secondi</translation>
    </message>
    <message>
        <source>%1 answered &quot;%2&quot;</source>
        <translation>%1 ha risposto «%2»</translation>
    </message>
    <message>
        <source>%1 sent an empty file</source>
        <translation>%1 ha inviato un file vuoto</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossibile controllare gli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 is empty</source>
        <translation>Impossibile controllare gli aggiornamenti: la pagina degli aggiornamenti di %1 è vuota</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 does not hold an update number, but %2</source>
        <translation>Impossibile controllare gli aggiornamenti: la pagina degli aggiornamenti di %1 non contiene un numero di aggiornamento, ma %2</translation>
    </message>
    <message>
        <source>New update available! Download now?</source>
        <translation>Nuovo aggiornamento disponibile! Scaricarlo ora?</translation>
    </message>
    <message>
        <source>New update downloaded as <byte value="xd"/>
%1</source>
        <translation>Nuovo aggiornamento scaricato come<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download File!</source>
        <translation>Impossibile scaricare il file!</translation>
    </message>
    <message>
        <source>Could not check for updates: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>Impossibile controllare gli aggiornamenti: a questa installazione di Quiltmark manca una parte.

%1

Reinstallare Quiltmark dovrebbe ripristinarla.</translation>
    </message>
</context>
</TS>
