<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardExporter</name>
    <message>
        <source>Save Design Card</source>
        <translation>Guardar tarjeta del diseño</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Save Pattern Book</source>
        <translation>Guardar libro de diseños</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is empty: there is no design to save as a card.</source>
        <translation>%1 está vacío: no hay ningún diseño que guardar como tarjeta.</translation>
    </message>
    <message>
        <source>There are no designs to put in the book.</source>
        <translation>No hay diseños que poner en el libro.</translation>
    </message>
    <message>
        <source>%1 patterns.pdf</source>
        <extracomment>The pattern book&apos;s file name, %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 diseños.pdf</translation>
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
        <translation>columna %1, fila %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>pattern book of %n designs written to %1 (%2)</source>
        <extracomment>%1 the PDF file, %2 the paper size (&quot;A4&quot;, &quot;Letter&quot;).</extracomment>
        <translation>
            <numerusform>libro de %n diseño escrito en %1 (%2)</numerusform>
            <numerusform>libro de %n diseños escrito en %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written</source>
        <translation>se escribió «%1»</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>the change was made (%1), but its report could not be written to standard output: %2</source>
        <translation>el cambio se hizo (%1), pero su informe no se pudo escribir en la salida estándar: %2</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>faltan argumentos</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>demasiados argumentos</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>internal error (%1)</source>
        <translation>error interno (%1)</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND ARGUMENTS... (&quot;%1 --help&quot; lists the commands)</source>
        <translation>Uso: %1 ORDEN ARGUMENTOS... («%1 --help» enumera las órdenes)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>orden desconocida</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of checksum regions: &quot;player 1, player 2 and region 6&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>stored %n corrected checksums in %1</source>
        <translation>
            <numerusform>se guardó %n suma de comprobación corregida en %1</numerusform>
            <numerusform>se guardaron %n sumas de comprobación corregidas en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patterns written to %1 %2</source>
        <extracomment>%1 the folder; %2 the next text, &quot;(%n empty slots skipped)&quot;.</extracomment>
        <translation>
            <numerusform>se escribió %n diseño en %1 %2</numerusform>
            <numerusform>se escribieron %n diseños en %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n empty slots skipped)</source>
        <translation>
            <numerusform>(se omitió %n hueco vacío)</numerusform>
            <numerusform>(se omitieron %n huecos vacíos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>contact sheet of %n designs written to %1 (%2 x %3)</source>
        <extracomment>%1 the picture file, %2 x %3 its size in pixels.</extracomment>
        <translation>
            <numerusform>hoja de contactos de %n diseño escrita en %1 (%2 x %3)</numerusform>
            <numerusform>hoja de contactos de %n diseños escrita en %1 (%2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written</source>
        <translation>
            <numerusform>se escribió %n archivo</numerusform>
            <numerusform>se escribieron %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save, %3 the command (&quot;import&quot;).</extracomment>
        <translation>
            <numerusform>la suma de comprobación de %1 en «%2» no coincide con los datos que protege, así que el archivo puede estar dañado; la orden %3 continúa y guarda sumas de comprobación correctas</numerusform>
            <numerusform>las sumas de comprobación de %1 en «%2» no coinciden con los datos que protegen, así que el archivo puede estar dañado; la orden %3 continúa y guarda sumas de comprobación correctas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move %1 Here</source>
        <translation>Mover %1 aquí</translation>
    </message>
    <message>
        <source>Swap with %1</source>
        <translation>Intercambiar con %1</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Información del diseño</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Show all designs</source>
        <translation>Mostrar todos los diseños</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>ACS to PAT Converter</source>
        <translation>Conversor de ACS a PAT</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: chooses the .acs design file to convert.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation>Vista previa del diseño</translation>
    </message>
    <message>
        <source>Anicro Desapro Save (*.acs)</source>
        <extracomment>File dialog filter; &quot;(*.acs)&quot; stays as it is.</extracomment>
        <translation>Archivo de Anicro Desapro (*.acs)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Conversion progress, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>Archivo .PAT exportado a: %1</translation>
    </message>
</context>
<context>
    <name>DesignArranger</name>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>Archivo de diseño (*.pat)</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more</source>
        <translation>
            <numerusform>
… y %n más</numerusform>
            <numerusform>
… y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the design in %1?</source>
        <translation>¿Reemplazar el diseño de %1?</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Pegar en %1</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Mover %1 a %2</translation>
    </message>
    <message>
        <source>Drop onto %1</source>
        <translation>Soltar en %1</translation>
    </message>
    <message>
        <source>the dropped picture</source>
        <translation>la imagen soltada</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>la imagen del portapapeles</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Abrir archivo de diseño</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importar en %1</translation>
    </message>
    <message>
        <source>%1: no empty slot left in %2</source>
        <translation>%1: no queda ningún hueco libre en %2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: cancelado</translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation>No se importó ningún archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n files:
%2</source>
        <translation>
            <numerusform>Importado %1 de %n archivo:
%2</numerusform>
            <numerusform>Importados %1 de %n archivos:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not imported:
%1</source>
        <translation>No importados:
%1</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Guardar archivo de diseño</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportar como PNG</translation>
    </message>
    <message>
        <source>There are no designs to export.</source>
        <translation>No hay diseños que exportar.</translation>
    </message>
    <message>
        <source>Export All Designs</source>
        <translation>Exportar todos los diseños</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files already exist in &quot;%1&quot;. Replace them?</source>
        <translation>
            <numerusform>%n de estos archivos ya existe en «%1». ¿Reemplazarlo?</numerusform>
            <numerusform>%n de estos archivos ya existen en «%1». ¿Reemplazarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept the existing files:
%1</source>
        <translation>Se conservaron los archivos existentes:
%1</translation>
    </message>
    <message>
        <source>Not exported:
%1</source>
        <translation>No exportados:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n designs to &quot;%2&quot;.</source>
        <translation>
            <numerusform>Exportado %1 de %n diseño a «%2».</numerusform>
            <numerusform>Exportados %1 de %n diseños a «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Contact Sheet</source>
        <translation>Guardar hoja de contactos</translation>
    </message>
    <message>
        <source>%1 designs.png</source>
        <extracomment>The contact sheet&apos;s file name offered; %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 diseños.png</translation>
    </message>
</context>
<context>
    <name>DesignListModel</name>
    <message>
        <source>%1 %2
by %3 of %4</source>
        <extracomment>%1 the slot (&quot;P1-3&quot;), %2 the design&apos;s name, %3 its creator, %4 the creator&apos;s town.</extracomment>
        <translation>%1 %2
de %3 de %4</translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message>
        <source>Save design card…</source>
        <translation>Guardar tarjeta del diseño…</translation>
    </message>
    <message>
        <source>Save pattern book…</source>
        <translation>Guardar libro de diseños…</translation>
    </message>
    <message>
        <source>No designs match</source>
        <translation>Ningún diseño coincide</translation>
    </message>
    <message>
        <source>Designs — Quiltmark</source>
        <translation>Diseños — Quiltmark</translation>
    </message>
    <message>
        <source>Designs — %1[*] — Quiltmark</source>
        <translation>Diseños — %1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>Filter by label, name, creator or town</source>
        <translation>Filtrar por hueco, nombre, creador o pueblo</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Import pattern or picture…</source>
        <translation>Importar diseño o imagen…</translation>
    </message>
    <message>
        <source>Export as pattern file…</source>
        <translation>Exportar como archivo de diseño…</translation>
    </message>
    <message>
        <source>Export as PNG…</source>
        <translation>Exportar como PNG…</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>Mostrar en la ventana principal</translation>
    </message>
    <message>
        <source>Export all designs…</source>
        <translation>Exportar todos los diseños…</translation>
    </message>
    <message>
        <source>Save contact sheet…</source>
        <translation>Guardar hoja de contactos…</translation>
    </message>
    <message>
        <source>&amp;Designs</source>
        <translation>&amp;Diseños</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %n times</source>
        <translation>
            <numerusform>Zoom de %n aumento</numerusform>
            <numerusform>Zoom de %n aumentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GarmentPreview</name>
    <message>
        <source>Garment preview</source>
        <translation>Vista previa de la prenda</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Frame x:</source>
        <translation>Marco x:</translation>
    </message>
    <message>
        <source>Frame y:</source>
        <translation>Marco y:</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Tamaño del marco:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Remuestreo</translation>
    </message>
    <message>
        <source>Picture and frame</source>
        <translation>Imagen y marco</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Voltear izquierda–derecha</translation>
    </message>
    <message>
        <source>Fill frame</source>
        <translation>Llenar el marco</translation>
    </message>
    <message>
        <source>Fit whole picture</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Pixel art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Import Picture into %1</source>
        <translation>Importar imagen en %1</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Las cuatro partes</translation>
    </message>
    <message>
        <source>2 × 2 sections</source>
        <translation>2 × 2 partes</translation>
    </message>
    <message>
        <source>Every palette (mean colour difference)</source>
        <translation>Cada paleta (diferencia media de color)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Automatic (%1, error %2)</source>
        <translation>Automática (%1, error %2)</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (error %2)</translation>
    </message>
    <message>
        <source>Palette %1: mean colour difference %2</source>
        <translation>Paleta %1: diferencia media de color %2</translation>
    </message>
    <message>
        <source>%1: palette %2, mean colour difference %3</source>
        <translation>%1: paleta %2, diferencia media de color %3</translation>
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
        <translation>Vista previa del diseño</translation>
    </message>
</context>
<context>
    <name>LetterEditor</name>
    <message>
        <source>In-Game View: the header as the game shows it, with the name put in at the name position (an estimate)</source>
        <translation>Vista en el juego: el encabezado como lo muestra el juego, con el nombre puesto en su posición (una estimación)</translation>
    </message>
    <message>
        <source>Estimation: about where the game ends a line of the body; the exact place depends on the game&apos;s own font</source>
        <translation>Estimación: aproximadamente dónde termina el juego una línea del cuerpo; el lugar exacto depende de la fuente del propio juego</translation>
    </message>
    <message>
        <source>Preview paper style</source>
        <translation>Vista previa del papel</translation>
    </message>
    <message>
        <source>Letter Editor</source>
        <translation>Editor de cartas</translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation>Carta:</translation>
    </message>
    <message>
        <source>Name Position (0-32, 0 = not included):</source>
        <translation>Posición del nombre (0-32, 0 = no):</translation>
    </message>
    <message>
        <source>Present Hex (FFF1 = no present):</source>
        <translation>Regalo hex (FFF1 = ninguno):</translation>
    </message>
    <message>
        <source>Paper Style (00-67):</source>
        <translation>Papel (00-67):</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>In-Game View</source>
        <translation>En el juego</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Cuerpo:</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>Body text will wrap</source>
        <translation>El cuerpo pasará a la línea siguiente</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Header estimation (in-game view)</source>
        <translation>Estimación del encabezado (vista en el juego)</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>¿Aplicar los cambios a %1?</translation>
    </message>
    <message>
        <source>&lt;p&gt;This letter&apos;s paper style is %1, which is not one of 00 to 67. It stays as it is unless you choose one of those and apply.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El papel de esta carta es %1, que no está entre 00 y 67. Se queda como está a menos que elijas uno de esos y apliques.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose a paper style from 00 to 67 to apply %1.</source>
        <translation>Elige un papel de 00 a 67 para aplicar %1.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Info. del diseño</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save design card…</source>
        <translation>Guardar tarjeta del diseño…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>The palette designs are shown in here; it changes no design</source>
        <translation>La paleta con la que se muestran aquí los diseños; no cambia ningún diseño</translation>
    </message>
    <message>
        <source>Quiltmark — a pattern and letter editor for Animal Crossing: City Folk saves.</source>
        <translation>Quiltmark — un editor de diseños y cartas para partidas de Animal Crossing: City Folk.</translation>
    </message>
    <message>
        <source>Made with Quiltmark</source>
        <translation>Hecho con Quiltmark</translation>
    </message>
    <message>
        <source>Section %1: empty</source>
        <translation>Parte %1: vacía</translation>
    </message>
    <message>
        <source>Pattern slots</source>
        <translation>Huecos de diseños</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Hueco anterior</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Hueco siguiente</translation>
    </message>
    <message>
        <source>%1[*] — Quiltmark</source>
        <translation>%1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Section %1 of %2: %3</source>
        <translation>Parte %1 de %2: %3</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Parte %1: %2</translation>
    </message>
    <message>
        <source>Would you like to use the new screenshot style?</source>
        <translation>¿Quieres usar el nuevo estilo de captura de pantalla?</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Guardada en %1</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Abrir archivo de diseño</translation>
    </message>
    <message>
        <source>Error 4: No pattern file chosen</source>
        <translation>Error 4: no se eligió ningún archivo de diseño</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Guardar archivo de diseño</translation>
    </message>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>Archivo de diseño (*.pat)</translation>
    </message>
    <message>
        <source>Error 5: No save file chosen</source>
        <translation>Error 5: no se eligió ningún archivo donde guardar</translation>
    </message>
    <message>
        <source>Quiltmark - Saving...</source>
        <translation>Quiltmark - Guardando…</translation>
    </message>
    <message>
        <source>Are you sure you want to save?</source>
        <translation>¿Seguro que quieres guardar?</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Error 2: error al copiar al archivo temporal</translation>
    </message>
    <message>
        <source>%1 has changed since Quiltmark opened it (the game or another program wrote it). Saving now replaces those changes with the copy you are editing. Save anyway?</source>
        <translation>%1 ha cambiado desde que Quiltmark lo abrió (el juego u otro programa lo escribió). Guardar ahora reemplaza esos cambios con la copia que estás editando. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>¿Guardar los cambios de «%1» antes de cerrar?</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>Archivo .PAT exportado a: %1</translation>
    </message>
    <message>
        <source>Cannot start a new instance of Quiltmark: the program &quot;%1&quot; could not be started</source>
        <translation>No se puede iniciar una nueva instancia de Quiltmark: no se pudo iniciar el programa «%1»</translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Paper Style</source>
        <translation>Papel de carta</translation>
    </message>
    <message>
        <source>The paper style preview cannot be shown: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>No se puede mostrar la vista previa del papel: a esta instalación de Quiltmark le falta una parte.

%1

Volver a instalar Quiltmark debería restaurarla.</translation>
    </message>
    <message>
        <source>Qt version mismatch: %1</source>
        <extracomment>%1 the loader&apos;s own message, in English.</extracomment>
        <translation>Versión de Qt incompatible: %1</translation>
    </message>
    <message>
        <source>The paper style preview is not part of this build.</source>
        <translation>La vista previa del papel no forma parte de esta compilación.</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark: it was built without the host of a paper-image service.</source>
        <translation>Las vistas previas del papel no están configuradas en esta compilación de Quiltmark: se compiló sin el servidor de un servicio de imágenes de papel.</translation>
    </message>
</context>
<context>
    <name>PaperStylePreview</name>
    <message>
        <source>Paper Style</source>
        <translation>Papel de carta</translation>
    </message>
    <message>
        <source>Paper style %1</source>
        <translation>Papel de carta %1</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark.</source>
        <translation>Las vistas previas del papel no están configuradas en esta compilación de Quiltmark.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Paper Style #%1</source>
        <translation>Papel de carta n.º %1</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Tiled preview</source>
        <translation>Vista en mosaico</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Diseño completo</translation>
    </message>
    <message>
        <source>Tracing opacity</source>
        <translation>Opacidad del calco</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space paints there with the chosen tool</source>
        <translation>Las flechas mueven el cursor; Espacio pinta ahí con la herramienta elegida</translation>
    </message>
    <message>
        <source>Tracing picture</source>
        <translation>Imagen de calco</translation>
    </message>
    <message>
        <source>The palette this design is stored with: Update keeps the one chosen here</source>
        <translation>La paleta con la que se guarda este diseño: Actualizar conserva la elegida aquí</translation>
    </message>
    <message>
        <source>Switches the pattern between a simple design and a pro design; its pixels stay as they are</source>
        <translation>Cambia el diseño entre diseño sencillo y diseño profesional; sus píxeles no cambian</translation>
    </message>
    <message>
        <source>Design&apos;s palette</source>
        <translation>Paleta del diseño</translation>
    </message>
    <message>
        <source>Pattern Editor</source>
        <translation>Editor de diseños</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Paleta:</translation>
    </message>
    <message>
        <source>Undetermined</source>
        <translation>Sin determinar</translation>
    </message>
    <message>
        <source>Pattern Section</source>
        <translation>Parte del diseño</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>sin color</translation>
    </message>
    <message>
        <source>colour %1 (#%2)</source>
        <extracomment>%1 the palette entry (1-15), %2 its colour as six hex digits.</extracomment>
        <translation>color %1 (#%2)</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Cuadrícula de píxeles</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>columna %1, fila %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys choose the current colour</source>
        <translation>Las flechas eligen el color actual</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>¿Aplicar los cambios a %1?</translation>
    </message>
    <message>
        <source>Simple Design</source>
        <translation>Diseño sencillo</translation>
    </message>
    <message>
        <source>Pro Design</source>
        <translation>Diseño profesional</translation>
    </message>
    <message>
        <source>%1 — (%2, %3) colour %4</source>
        <extracomment>The title while the pointer is over the grid: the cell&apos;s column and row, its colour.</extracomment>
        <translation>%1 — (%2, %3) color %4</translation>
    </message>
</context>
<context>
    <name>PatternNameEditor</name>
    <message numerus="yes">
        <source>At most %n characters</source>
        <translation>
            <numerusform>Como máximo %n carácter</numerusform>
            <numerusform>Como máximo %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit</source>
        <translation>
            <numerusform>Solo cabe %n carácter</numerusform>
            <numerusform>Solo caben %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters</source>
        <translation>
            <numerusform>%1 de %n carácter</numerusform>
            <numerusform>%1 de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern Name Editor</source>
        <translation>Nombres del diseño</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Pattern Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Pattern Creator:</source>
        <translation>Creador:</translation>
    </message>
    <message>
        <source>Creator&apos;s Town:</source>
        <translation>Pueblo:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Pattern slot</source>
        <translation>Hueco del diseño</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>¿Aplicar los cambios a %1?</translation>
    </message>
</context>
<context>
    <name>PatternToolBar</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Shift+click fills. Right-click picks a colour, with any tool</source>
        <translation>Mayús+clic rellena. El clic derecho toma un color, con cualquier herramienta</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fills the cells of one colour touching side by side</source>
        <translation>Rellena las casillas de un mismo color que se tocan por un lado</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>A click takes a cell&apos;s colour; so does a right-click with any tool</source>
        <translation>Un clic toma el color de una casilla; también el clic derecho con cualquier herramienta</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Press, drag, release; Shift keeps it horizontal, vertical or at 45°</source>
        <translation>Pulsar, arrastrar, soltar; Mayús la mantiene horizontal, vertical o a 45°</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Corner to corner; Shift makes a square</source>
        <translation>De esquina a esquina; Mayús hace un cuadrado</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Move tracing picture</source>
        <translation>Mover el calco</translation>
    </message>
    <message>
        <source>Drag moves the tracing picture, the wheel scales it; the arrow keys move it and Page Up and Page Down scale it</source>
        <translation>Arrastrar mueve la imagen de calco y la rueda la escala; las flechas la mueven y Re Pág y Av Pág la escalan</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>Espejo izquierda–derecha</translation>
    </message>
    <message>
        <source>Every drawing tool paints its mirror image too</source>
        <translation>Cada herramienta de dibujo pinta también su reflejo</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>Espejo arriba–abajo</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Voltear izquierda–derecha</translation>
    </message>
    <message>
        <source>Flip top–bottom</source>
        <translation>Voltear arriba–abajo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>By one cell; what leaves one edge comes back at the other</source>
        <translation>Una casilla; lo que sale por un borde vuelve por el otro</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <source>Replace colour…</source>
        <translation>Reemplazar color…</translation>
    </message>
    <message>
        <source>Every cell of one colour becomes another</source>
        <translation>Cada casilla de un color pasa a otro</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Aplicar a todas las partes</translation>
    </message>
    <message>
        <source>Flip, rotate, shift and replace act on the four sections alike</source>
        <translation>Voltear, girar, desplazar y reemplazar actúan igual sobre las cuatro partes</translation>
    </message>
    <message>
        <source>Tiled preview</source>
        <translation>Vista en mosaico</translation>
    </message>
    <message>
        <source>The shown section 3 × 3, to see the seams</source>
        <translation>La parte mostrada 3 × 3, para ver las uniones</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Diseño completo</translation>
    </message>
    <message>
        <source>The four sections together; a click shows a section</source>
        <translation>Las cuatro partes juntas; un clic muestra una parte</translation>
    </message>
    <message>
        <source>Tracing picture…</source>
        <translation>Imagen de calco…</translation>
    </message>
    <message>
        <source>A picture behind the grid to trace; never saved</source>
        <translation>Una imagen bajo la cuadrícula para calcar; nunca se guarda</translation>
    </message>
    <message>
        <source>Hide tracing picture</source>
        <translation>Ocultar el calco</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Also Ctrl+wheel</source>
        <translation>También Ctrl+rueda</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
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
        <translation>Atajo: %1</translation>
    </message>
</context>
<context>
    <name>PictureFramer</name>
    <message>
        <source>%1: frame at x %2, y %3, %4 pixels square</source>
        <extracomment>Read by screen readers: %1 the control&apos;s name, then the frame&apos;s left, top and side in pixels of the picture.</extracomment>
        <translation>%1: marco en x %2, y %3, cuadrado de %4 píxeles</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not %2 of this version of Quiltmark.</source>
        <extracomment>%1 a file, %2 what the plugin is, as a noun with its article: &quot;the update check&quot;, &quot;the paper style preview&quot;.</extracomment>
        <translation>%1 no es %2 de esta versión de Quiltmark.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>The plugin</source>
        <translation>El complemento</translation>
    </message>
    <message>
        <source>the update check</source>
        <translation>la comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>the paper style preview</source>
        <translation>la vista previa del papel</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>ReplaceColourDialog</name>
    <message>
        <source>Replace colour</source>
        <translation>Reemplazar color</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>color %1</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Reemplazar:</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>Shown section</source>
        <translation>Parte mostrada</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Las cuatro partes</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>%1 is the save you are editing, not a pattern file.</source>
        <translation>%1 es la partida que está editando, no un archivo de diseño.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importar en %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renombrar %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>Intercambiar %1 y %2</translation>
    </message>
    <message>
        <source>Copy %1 onto %2</source>
        <translation>Copiar %1 en %2</translation>
    </message>
    <message>
        <source>Edit letter %1</source>
        <translation>Editar la carta %1</translation>
    </message>
</context>
<context>
    <name>SaveOpening</name>
    <message>
        <source>Open Animal Crossing: City Folk Save</source>
        <translation>Abrir partida de Animal Crossing: City Folk</translation>
    </message>
    <message>
        <source>Animal Crossing Save (*.dat)</source>
        <translation>Partida de Animal Crossing (*.dat)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
            <numerusform>La suma de comprobación de %1 en «%2» no coincide con los datos que protege.

El juego podría rechazar el archivo tal como está, o el archivo podría estar dañado. Guardar escribe sumas de comprobación correctas.</numerusform>
            <numerusform>Las sumas de comprobación de %1 en «%2» no coinciden con los datos que protegen.

El juego podría rechazar el archivo tal como está, o el archivo podría estar dañado. Guardar escribe sumas de comprobación correctas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error 3: Couldn&apos;t delete temporary file</source>
        <translation>Error 3: no se pudo borrar el archivo temporal</translation>
    </message>
</context>
<context>
    <name>ScreenshotComposer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Screenshot composer</source>
        <translation>Composición de la captura</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista de frente</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista de espaldas</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Front section</source>
        <translation>Parte delantera</translation>
    </message>
    <message>
        <source>Back section</source>
        <translation>Parte trasera</translation>
    </message>
    <message>
        <source>Left section</source>
        <translation>Parte izquierda</translation>
    </message>
    <message>
        <source>Right section</source>
        <translation>Parte derecha</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Guardada en %1</translation>
    </message>
</context>
<context>
    <name>SlotItem</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Creator: </source>
        <translation>Creador: </translation>
    </message>
    <message>
        <source>Town: </source>
        <translation>Pueblo: </translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Error 1: No file chosen</source>
        <translation>Error 1: no se eligió ningún archivo</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Error 2: error al copiar al archivo temporal</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer «%1»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer «%1»</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 cerró la conexión antes de completar su respuesta</translation>
    </message>
    <message>
        <source>%1 answered with the error &quot;%2&quot;</source>
        <translation>%1 respondió con el error «%2»</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>conexión rechazada por %1</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>no se encontró el servidor %1</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 no respondió a tiempo</translation>
    </message>
    <message>
        <source>%1 sent an answer that is not valid HTTP</source>
        <translation>%1 envió una respuesta que no es HTTP válido</translation>
    </message>
    <message>
        <source>no network connection to %1 (%2)</source>
        <translation>no hay conexión de red con %1 (%2)</translation>
    </message>
    <message>
        <source>the update server &quot;%1&quot; built into this program is not a valid host name</source>
        <translation>el servidor de actualizaciones «%1» integrado en este programa no es un nombre de host válido</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 no respondió en %2 segundos</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than %2 bytes, too large for an update number</source>
        <translation>la respuesta de %1 supera los %2 bytes, demasiado para un número de actualización</translation>
    </message>
    <message>
        <source>%1 sent a redirect (&quot;%2&quot;) instead of the update number</source>
        <translation>%1 envió una redirección («%2») en lugar del número de actualización</translation>
    </message>
    <message>
        <source>the download is larger than %1 bytes</source>
        <translation>la descarga supera los %1 bytes</translation>
    </message>
    <message>
        <source>%1 did not complete the download within %2 seconds</source>
        <translation>%1 no completó la descarga en %2 segundos</translation>
    </message>
    <message>
        <source>%1 answered &quot;%2&quot;</source>
        <translation>%1 respondió «%2»</translation>
    </message>
    <message>
        <source>%1 sent an empty file</source>
        <translation>%1 envió un archivo vacío</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>No se pudieron buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 is empty</source>
        <translation>No se pudieron buscar actualizaciones: la página de actualizaciones de %1 está vacía</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 does not hold an update number, but %2</source>
        <translation>No se pudieron buscar actualizaciones: la página de actualizaciones de %1 no contiene un número de actualización, sino %2</translation>
    </message>
    <message>
        <source>New update available! Download now?</source>
        <translation>¡Hay una nueva actualización! ¿Descargarla ahora?</translation>
    </message>
    <message>
        <source>New update downloaded as <byte value="xd"/>
%1</source>
        <translation>Nueva actualización descargada como<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download File!</source>
        <translation>¡No se pudo descargar el archivo!</translation>
    </message>
    <message>
        <source>Could not check for updates: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>No se pudieron buscar actualizaciones: a esta instalación de Quiltmark le falta una parte.

%1

Volver a instalar Quiltmark debería restaurarla.</translation>
    </message>
</context>
</TS>
