<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardExporter</name>
    <message>
        <source>Save Design Card</source>
        <translation>Enregistrer la carte du motif</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Save Pattern Book</source>
        <translation>Enregistrer le livre de motifs</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is empty: there is no design to save as a card.</source>
        <translation>%1 est vide&#xa0;: il n’y a aucun motif à enregistrer en carte.</translation>
    </message>
    <message>
        <source>There are no designs to put in the book.</source>
        <translation>Il n’y a aucun motif à mettre dans le livre.</translation>
    </message>
    <message>
        <source>%1 patterns.pdf</source>
        <extracomment>The pattern book&apos;s file name, %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 motifs.pdf</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Read by screen readers: the grid&apos;s name, then its current cell.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>pattern book of %n designs written to %1 (%2)</source>
        <extracomment>%1 the PDF file, %2 the paper size (&quot;A4&quot;, &quot;Letter&quot;).</extracomment>
        <translation>
            <numerusform>livre de %n motif écrit dans %1 (%2)</numerusform>
            <numerusform>livre de %n motifs écrit dans %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written</source>
        <translation>«&#xa0;%1&#xa0;» a été écrit</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>the change was made (%1), but its report could not be written to standard output: %2</source>
        <translation>la modification a été faite (%1), mais son compte rendu n’a pas pu être écrit sur la sortie standard&#xa0;: %2</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>arguments manquants</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>trop d’arguments</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>internal error (%1)</source>
        <translation>erreur interne (%1)</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND ARGUMENTS... (&quot;%1 --help&quot; lists the commands)</source>
        <translation>Usage&#xa0;: %1 COMMANDE ARGUMENTS... («&#xa0;%1 --help&#xa0;» liste les commandes)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>commande inconnue</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of checksum regions: &quot;player 1, player 2 and region 6&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>stored %n corrected checksums in %1</source>
        <translation>
            <numerusform>%n somme de contrôle corrigée enregistrée dans %1</numerusform>
            <numerusform>%n sommes de contrôle corrigées enregistrées dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patterns written to %1 %2</source>
        <extracomment>%1 the folder; %2 the next text, &quot;(%n empty slots skipped)&quot;.</extracomment>
        <translation>
            <numerusform>%n motif écrit dans %1 %2</numerusform>
            <numerusform>%n motifs écrits dans %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n empty slots skipped)</source>
        <translation>
            <numerusform>(%n emplacement vide ignoré)</numerusform>
            <numerusform>(%n emplacements vides ignorés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>contact sheet of %n designs written to %1 (%2 x %3)</source>
        <extracomment>%1 the picture file, %2 x %3 its size in pixels.</extracomment>
        <translation>
            <numerusform>planche de %n motif écrite dans %1 (%2 x %3)</numerusform>
            <numerusform>planche de %n motifs écrite dans %1 (%2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written</source>
        <translation>
            <numerusform>%n fichier a été écrit</numerusform>
            <numerusform>%n fichiers ont été écrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save, %3 the command (&quot;import&quot;).</extracomment>
        <translation>
            <numerusform>la somme de contrôle de %1 dans «&#xa0;%2&#xa0;» ne correspond pas aux données qu’elle protège, le fichier est donc peut-être endommagé&#xa0;; la commande %3 continue et enregistre des sommes de contrôle correctes</numerusform>
            <numerusform>les sommes de contrôle de %1 dans «&#xa0;%2&#xa0;» ne correspondent pas aux données qu’elles protègent, le fichier est donc peut-être endommagé&#xa0;; la commande %3 continue et enregistre des sommes de contrôle correctes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move %1 Here</source>
        <translation>Déplacer %1 ici</translation>
    </message>
    <message>
        <source>Swap with %1</source>
        <translation>Échanger avec %1</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Infos du motif</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Show all designs</source>
        <translation>Afficher tous les motifs</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>ACS to PAT Converter</source>
        <translation>Convertisseur ACS en PAT</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: chooses the .acs design file to convert.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation>Aperçu du motif</translation>
    </message>
    <message>
        <source>Anicro Desapro Save (*.acs)</source>
        <extracomment>File dialog filter; &quot;(*.acs)&quot; stays as it is.</extracomment>
        <translation>Sauvegarde Anicro Desapro (*.acs)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Conversion progress, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>Fichier .PAT exporté vers&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DesignArranger</name>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>Fichier de motif (*.pat)</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more</source>
        <translation>
            <numerusform>
… et %n autre</numerusform>
            <numerusform>
… et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the design in %1?</source>
        <translation>Remplacer le motif de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Coller dans %1</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Déplacer %1 vers %2</translation>
    </message>
    <message>
        <source>Drop onto %1</source>
        <translation>Déposer sur %1</translation>
    </message>
    <message>
        <source>the dropped picture</source>
        <translation>l’image déposée</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>l’image du presse-papiers</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Ouvrir un fichier de motif</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importer dans %1</translation>
    </message>
    <message>
        <source>%1: no empty slot left in %2</source>
        <translation>%1&#xa0;: plus aucun emplacement libre dans %2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1&#xa0;: annulé</translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation>Aucun fichier n’a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n files:
%2</source>
        <translation>
            <numerusform>%1 fichier sur %n importé&#xa0;:
%2</numerusform>
            <numerusform>%1 fichiers sur %n importés&#xa0;:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not imported:
%1</source>
        <translation>Non importés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Enregistrer le fichier de motif</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>There are no designs to export.</source>
        <translation>Il n’y a aucun motif à exporter.</translation>
    </message>
    <message>
        <source>Export All Designs</source>
        <translation>Exporter tous les motifs</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files already exist in &quot;%1&quot;. Replace them?</source>
        <translation>
            <numerusform>%n de ces fichiers existe déjà dans «&#xa0;%1&#xa0;». Le remplacer&#xa0;?</numerusform>
            <numerusform>%n de ces fichiers existent déjà dans «&#xa0;%1&#xa0;». Les remplacer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept the existing files:
%1</source>
        <translation>Fichiers existants conservés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Not exported:
%1</source>
        <translation>Non exportés&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n designs to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 motif sur %n exporté vers «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 motifs sur %n exportés vers «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Contact Sheet</source>
        <translation>Enregistrer la planche contact</translation>
    </message>
    <message>
        <source>%1 designs.png</source>
        <extracomment>The contact sheet&apos;s file name offered; %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 motifs.png</translation>
    </message>
</context>
<context>
    <name>DesignListModel</name>
    <message>
        <source>%1 %2
by %3 of %4</source>
        <extracomment>%1 the slot (&quot;P1-3&quot;), %2 the design&apos;s name, %3 its creator, %4 the creator&apos;s town.</extracomment>
        <translation>%1 %2
par %3 de %4</translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message>
        <source>Save design card…</source>
        <translation>Enregistrer la carte du motif…</translation>
    </message>
    <message>
        <source>Save pattern book…</source>
        <translation>Enregistrer le livre de motifs…</translation>
    </message>
    <message>
        <source>No designs match</source>
        <translation>Aucun motif ne correspond</translation>
    </message>
    <message>
        <source>Designs — Quiltmark</source>
        <translation>Motifs — Quiltmark</translation>
    </message>
    <message>
        <source>Designs — %1[*] — Quiltmark</source>
        <translation>Motifs — %1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>Filter by label, name, creator or town</source>
        <translation>Filtrer par emplacement, nom, créateur ou village</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Import pattern or picture…</source>
        <translation>Importer un motif ou une image…</translation>
    </message>
    <message>
        <source>Export as pattern file…</source>
        <translation>Exporter en fichier de motif…</translation>
    </message>
    <message>
        <source>Export as PNG…</source>
        <translation>Exporter en PNG…</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>Afficher dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Export all designs…</source>
        <translation>Exporter tous les motifs…</translation>
    </message>
    <message>
        <source>Save contact sheet…</source>
        <translation>Enregistrer la planche contact…</translation>
    </message>
    <message>
        <source>&amp;Designs</source>
        <translation>&amp;Motifs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %n times</source>
        <translation>
            <numerusform>Zoom %n fois</numerusform>
            <numerusform>Zoom %n fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GarmentPreview</name>
    <message>
        <source>Garment preview</source>
        <translation>Aperçu du vêtement</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Frame x:</source>
        <translation>Cadre x&#xa0;:</translation>
    </message>
    <message>
        <source>Frame y:</source>
        <translation>Cadre y&#xa0;:</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Taille du cadre&#xa0;:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Rééchantillonnage</translation>
    </message>
    <message>
        <source>Picture and frame</source>
        <translation>Image et cadre</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Retourner gauche–droite</translation>
    </message>
    <message>
        <source>Fill frame</source>
        <translation>Remplir le cadre</translation>
    </message>
    <message>
        <source>Fit whole picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lisse</translation>
    </message>
    <message>
        <source>Pixel art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Import Picture into %1</source>
        <translation>Importer une image dans %1</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Les quatre parties</translation>
    </message>
    <message>
        <source>2 × 2 sections</source>
        <translation>2 × 2 parties</translation>
    </message>
    <message>
        <source>Every palette (mean colour difference)</source>
        <translation>Chaque palette (écart de couleur moyen)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Automatic (%1, error %2)</source>
        <translation>Automatique (%1, écart %2)</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (écart %2)</translation>
    </message>
    <message>
        <source>Palette %1: mean colour difference %2</source>
        <translation>Palette %1&#xa0;: écart de couleur moyen %2</translation>
    </message>
    <message>
        <source>%1: palette %2, mean colour difference %3</source>
        <translation>%1&#xa0;: palette %2, écart de couleur moyen %3</translation>
    </message>
    <message>
        <source>%1 (auto): %2</source>
        <translation>%1 (auto)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>Pattern preview</source>
        <translation>Aperçu du motif</translation>
    </message>
</context>
<context>
    <name>LetterEditor</name>
    <message>
        <source>In-Game View: the header as the game shows it, with the name put in at the name position (an estimate)</source>
        <translation>Vue en jeu&#xa0;: l’en-tête tel que le jeu l’affiche, avec le nom inséré à sa place (une estimation)</translation>
    </message>
    <message>
        <source>Estimation: about where the game ends a line of the body; the exact place depends on the game&apos;s own font</source>
        <translation>Estimation&#xa0;: à peu près où le jeu termine une ligne du corps&#xa0;; l’endroit exact dépend de la police du jeu</translation>
    </message>
    <message>
        <source>Preview paper style</source>
        <translation>Aperçu du papier</translation>
    </message>
    <message>
        <source>Letter Editor</source>
        <translation>Éditeur de lettres</translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation>Lettre&#xa0;:</translation>
    </message>
    <message>
        <source>Name Position (0-32, 0 = not included):</source>
        <translation>Place du nom (0-32, 0 = aucun)&#xa0;:</translation>
    </message>
    <message>
        <source>Present Hex (FFF1 = no present):</source>
        <translation>Cadeau hex (FFF1 = aucun)&#xa0;:</translation>
    </message>
    <message>
        <source>Paper Style (00-67):</source>
        <translation>Papier (00-67)&#xa0;:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>En-tête&#xa0;:</translation>
    </message>
    <message>
        <source>In-Game View</source>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Corps&#xa0;:</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>Body text will wrap</source>
        <translation>Le corps passera à la ligne</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pied&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Header estimation (in-game view)</source>
        <translation>Estimation de l’en-tête (vue en jeu)</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Appliquer vos modifications à %1&#xa0;?</translation>
    </message>
    <message>
        <source>&lt;p&gt;This letter&apos;s paper style is %1, which is not one of 00 to 67. It stays as it is unless you choose one of those and apply.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le papier de cette lettre est %1, qui n’est pas entre 00 et 67. Il reste tel quel à moins que vous en choisissiez un de ceux-là et appliquiez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose a paper style from 00 to 67 to apply %1.</source>
        <translation>Choisissez un papier de 00 à 67 pour appliquer %1.</translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>Infos du motif</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save design card…</source>
        <translation>Enregistrer la carte du motif…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>The palette designs are shown in here; it changes no design</source>
        <translation>La palette dans laquelle les motifs sont affichés ici&#xa0;; elle ne modifie aucun motif</translation>
    </message>
    <message>
        <source>Quiltmark — a pattern and letter editor for Animal Crossing: City Folk saves.</source>
        <translation>Quiltmark — un éditeur de motifs et de lettres pour les sauvegardes d’Animal Crossing: City Folk.</translation>
    </message>
    <message>
        <source>Made with Quiltmark</source>
        <translation>Fait avec Quiltmark</translation>
    </message>
    <message>
        <source>Section %1: empty</source>
        <translation>Partie %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Pattern slots</source>
        <translation>Emplacements de motifs</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Emplacement précédent</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Emplacement suivant</translation>
    </message>
    <message>
        <source>%1[*] — Quiltmark</source>
        <translation>%1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Section %1 of %2: %3</source>
        <translation>Partie %1 de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Would you like to use the new screenshot style?</source>
        <translation>Voulez-vous utiliser le nouveau style de capture d’écran&#xa0;?</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Enregistrée dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>Ouvrir un fichier de motif</translation>
    </message>
    <message>
        <source>Error 4: No pattern file chosen</source>
        <translation>Erreur 4&#xa0;: aucun fichier de motif choisi</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>Enregistrer le fichier de motif</translation>
    </message>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>Fichier de motif (*.pat)</translation>
    </message>
    <message>
        <source>Error 5: No save file chosen</source>
        <translation>Erreur 5&#xa0;: aucun fichier choisi pour l’enregistrement</translation>
    </message>
    <message>
        <source>Quiltmark - Saving...</source>
        <translation>Quiltmark - Enregistrement…</translation>
    </message>
    <message>
        <source>Are you sure you want to save?</source>
        <translation>Voulez-vous vraiment enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Erreur 2&#xa0;: erreur lors de la copie vers le fichier temporaire</translation>
    </message>
    <message>
        <source>%1 has changed since Quiltmark opened it (the game or another program wrote it). Saving now replaces those changes with the copy you are editing. Save anyway?</source>
        <translation>%1 a changé depuis que Quiltmark l’a ouvert (le jeu ou un autre programme l’a écrit). Enregistrer maintenant remplace ces changements par la copie que vous modifiez. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>Fichier .PAT exporté vers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot start a new instance of Quiltmark: the program &quot;%1&quot; could not be started</source>
        <translation>Impossible de lancer une nouvelle instance de Quiltmark : le programme « %1 » n’a pas pu être lancé</translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Paper Style</source>
        <translation>Papier à lettres</translation>
    </message>
    <message>
        <source>The paper style preview cannot be shown: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>L’aperçu du papier ne peut pas être affiché&#xa0;: il manque une partie de cette installation de Quiltmark.

%1

Réinstaller Quiltmark devrait la rétablir.</translation>
    </message>
    <message>
        <source>Qt version mismatch: %1</source>
        <extracomment>%1 the loader&apos;s own message, in English.</extracomment>
        <translation>Version de Qt incompatible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The paper style preview is not part of this build.</source>
        <translation>L’aperçu du papier ne fait pas partie de cette version.</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark: it was built without the host of a paper-image service.</source>
        <translation>Les aperçus du papier ne sont pas configurés dans cette version de Quiltmark&#xa0;: elle a été compilée sans l’hôte d’un service d’images de papier.</translation>
    </message>
</context>
<context>
    <name>PaperStylePreview</name>
    <message>
        <source>Paper Style</source>
        <translation>Papier à lettres</translation>
    </message>
    <message>
        <source>Paper style %1</source>
        <translation>Papier à lettres %1</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark.</source>
        <translation>Les aperçus du papier ne sont pas configurés dans cette version de Quiltmark.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Paper Style #%1</source>
        <translation>Papier à lettres nº %1</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Tiled preview</source>
        <translation>Aperçu en mosaïque</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Motif entier</translation>
    </message>
    <message>
        <source>Tracing opacity</source>
        <translation>Opacité du calque</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space paints there with the chosen tool</source>
        <translation>Les flèches déplacent le curseur&#xa0;; Espace y peint avec l’outil choisi</translation>
    </message>
    <message>
        <source>Tracing picture</source>
        <translation>Image de calque</translation>
    </message>
    <message>
        <source>The palette this design is stored with: Update keeps the one chosen here</source>
        <translation>La palette avec laquelle ce motif est enregistré&#xa0;: Mettre à jour garde celle choisie ici</translation>
    </message>
    <message>
        <source>Switches the pattern between a simple design and a pro design; its pixels stay as they are</source>
        <translation>Fait passer le motif de simple à pro et inversement&#xa0;; ses pixels restent tels quels</translation>
    </message>
    <message>
        <source>Design&apos;s palette</source>
        <translation>Palette du motif</translation>
    </message>
    <message>
        <source>Pattern Editor</source>
        <translation>Éditeur de motifs</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette&#xa0;:</translation>
    </message>
    <message>
        <source>Undetermined</source>
        <translation>Indéterminé</translation>
    </message>
    <message>
        <source>Pattern Section</source>
        <translation>Partie du motif</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>aucune couleur</translation>
    </message>
    <message>
        <source>colour %1 (#%2)</source>
        <extracomment>%1 the palette entry (1-15), %2 its colour as six hex digits.</extracomment>
        <translation>couleur %1 (#%2)</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Grille de pixels</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>colonne %1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The arrow keys choose the current colour</source>
        <translation>Les flèches choisissent la couleur courante</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Appliquer vos modifications à %1&#xa0;?</translation>
    </message>
    <message>
        <source>Simple Design</source>
        <translation>Motif simple</translation>
    </message>
    <message>
        <source>Pro Design</source>
        <translation>Motif pro</translation>
    </message>
    <message>
        <source>%1 — (%2, %3) colour %4</source>
        <extracomment>The title while the pointer is over the grid: the cell&apos;s column and row, its colour.</extracomment>
        <translation>%1 — (%2, %3) couleur %4</translation>
    </message>
</context>
<context>
    <name>PatternNameEditor</name>
    <message numerus="yes">
        <source>At most %n characters</source>
        <translation>
            <numerusform>Au plus %n caractère</numerusform>
            <numerusform>Au plus %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit</source>
        <translation>
            <numerusform>Un seul caractère tient</numerusform>
            <numerusform>Seuls %n caractères tiennent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters</source>
        <translation>
            <numerusform>%1 caractère sur %n</numerusform>
            <numerusform>%1 caractères sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern Name Editor</source>
        <translation>Noms du motif</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Pattern Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Pattern Creator:</source>
        <translation>Créateur&#xa0;:</translation>
    </message>
    <message>
        <source>Creator&apos;s Town:</source>
        <translation>Village&#xa0;:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Pattern slot</source>
        <translation>Emplacement du motif</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Appliquer vos modifications à %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PatternToolBar</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Shift+click fills. Right-click picks a colour, with any tool</source>
        <translation>Maj+clic remplit. Un clic droit prend une couleur, avec tout outil</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fills the cells of one colour touching side by side</source>
        <translation>Remplit les cases d’une même couleur qui se touchent par un côté</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>A click takes a cell&apos;s colour; so does a right-click with any tool</source>
        <translation>Un clic prend la couleur d’une case&#xa0;; un clic droit aussi, avec tout outil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Press, drag, release; Shift keeps it horizontal, vertical or at 45°</source>
        <translation>Appuyer, glisser, relâcher&#xa0;; Maj la garde horizontale, verticale ou à 45°</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Corner to corner; Shift makes a square</source>
        <translation>D’un coin à l’autre&#xa0;; Maj fait un carré</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Move tracing picture</source>
        <translation>Déplacer le calque</translation>
    </message>
    <message>
        <source>Drag moves the tracing picture, the wheel scales it; the arrow keys move it and Page Up and Page Down scale it</source>
        <translation>Glisser déplace l’image de calque, la molette la redimensionne&#xa0;; les flèches la déplacent, Page préc. et Page suiv. la redimensionnent</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>Miroir gauche–droite</translation>
    </message>
    <message>
        <source>Every drawing tool paints its mirror image too</source>
        <translation>Chaque outil de dessin peint aussi son reflet</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>Miroir haut–bas</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>Retourner gauche–droite</translation>
    </message>
    <message>
        <source>Flip top–bottom</source>
        <translation>Retourner haut–bas</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>By one cell; what leaves one edge comes back at the other</source>
        <translation>D’une case&#xa0;; ce qui sort d’un bord revient par l’autre</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Décaler à gauche</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Décaler à droite</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Replace colour…</source>
        <translation>Remplacer une couleur…</translation>
    </message>
    <message>
        <source>Every cell of one colour becomes another</source>
        <translation>Chaque case d’une couleur prend une autre couleur</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Appliquer aux quatre parties</translation>
    </message>
    <message>
        <source>Flip, rotate, shift and replace act on the four sections alike</source>
        <translation>Retourner, tourner, décaler et remplacer agissent sur les quatre parties à la fois</translation>
    </message>
    <message>
        <source>Tiled preview</source>
        <translation>Aperçu en mosaïque</translation>
    </message>
    <message>
        <source>The shown section 3 × 3, to see the seams</source>
        <translation>La partie affichée en 3 × 3, pour voir les raccords</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>Motif entier</translation>
    </message>
    <message>
        <source>The four sections together; a click shows a section</source>
        <translation>Les quatre parties ensemble&#xa0;; un clic affiche une partie</translation>
    </message>
    <message>
        <source>Tracing picture…</source>
        <translation>Image de calque…</translation>
    </message>
    <message>
        <source>A picture behind the grid to trace; never saved</source>
        <translation>Une image sous la grille, à décalquer&#xa0;; jamais enregistrée</translation>
    </message>
    <message>
        <source>Hide tracing picture</source>
        <translation>Masquer le calque</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Also Ctrl+wheel</source>
        <translation>Aussi Ctrl+molette</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Shortcut: %1</source>
        <translation>Raccourci&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PictureFramer</name>
    <message>
        <source>%1: frame at x %2, y %3, %4 pixels square</source>
        <extracomment>Read by screen readers: %1 the control&apos;s name, then the frame&apos;s left, top and side in pixels of the picture.</extracomment>
        <translation>%1&#xa0;: cadre en x %2, y %3, carré de %4 pixels</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not %2 of this version of Quiltmark.</source>
        <extracomment>%1 a file, %2 what the plugin is, as a noun with its article: &quot;the update check&quot;, &quot;the paper style preview&quot;.</extracomment>
        <translation>%1 n’est pas %2 de cette version de Quiltmark.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>The plugin</source>
        <translation>Le module</translation>
    </message>
    <message>
        <source>the update check</source>
        <translation>la vérification des mises à jour</translation>
    </message>
    <message>
        <source>the paper style preview</source>
        <translation>l’aperçu du papier</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ReplaceColourDialog</name>
    <message>
        <source>Replace colour</source>
        <translation>Remplacer une couleur</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>couleur %1</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Remplacer&#xa0;:</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Par&#xa0;:</translation>
    </message>
    <message>
        <source>Shown section</source>
        <translation>Partie affichée</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>Les quatre parties</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>%1 is the save you are editing, not a pattern file.</source>
        <translation>%1 est la sauvegarde que vous modifiez, pas un fichier de motif.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importer dans %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>Échanger %1 et %2</translation>
    </message>
    <message>
        <source>Copy %1 onto %2</source>
        <translation>Copier %1 sur %2</translation>
    </message>
    <message>
        <source>Edit letter %1</source>
        <translation>Modifier la lettre %1</translation>
    </message>
</context>
<context>
    <name>SaveOpening</name>
    <message>
        <source>Open Animal Crossing: City Folk Save</source>
        <translation>Ouvrir une sauvegarde d’Animal Crossing: City Folk</translation>
    </message>
    <message>
        <source>Animal Crossing Save (*.dat)</source>
        <translation>Sauvegarde d’Animal Crossing (*.dat)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
            <numerusform>La somme de contrôle de %1 dans «&#xa0;%2&#xa0;» ne correspond pas aux données qu’elle protège.

Le jeu pourrait refuser le fichier tel quel, ou le fichier est peut-être endommagé. Enregistrer écrit des sommes de contrôle correctes.</numerusform>
            <numerusform>Les sommes de contrôle de %1 dans «&#xa0;%2&#xa0;» ne correspondent pas aux données qu’elles protègent.

Le jeu pourrait refuser le fichier tel quel, ou le fichier est peut-être endommagé. Enregistrer écrit des sommes de contrôle correctes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error 3: Couldn&apos;t delete temporary file</source>
        <translation>Erreur 3&#xa0;: impossible de supprimer le fichier temporaire</translation>
    </message>
</context>
<context>
    <name>ScreenshotComposer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Screenshot composer</source>
        <translation>Composition de la capture</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vue de dos</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>Front section</source>
        <translation>Partie avant</translation>
    </message>
    <message>
        <source>Back section</source>
        <translation>Partie arrière</translation>
    </message>
    <message>
        <source>Left section</source>
        <translation>Partie gauche</translation>
    </message>
    <message>
        <source>Right section</source>
        <translation>Partie droite</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>Enregistrée dans&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SlotItem</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom&#xa0;: </translation>
    </message>
    <message>
        <source>Creator: </source>
        <translation>Créateur&#xa0;: </translation>
    </message>
    <message>
        <source>Town: </source>
        <translation>Village&#xa0;: </translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Error 1: No file chosen</source>
        <translation>Erreur 1&#xa0;: aucun fichier choisi</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>Erreur 2&#xa0;: erreur lors de la copie vers le fichier temporaire</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo %1</source>
        <translation>Annuler «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 a fermé la connexion avant la fin de sa réponse</translation>
    </message>
    <message>
        <source>%1 answered with the error &quot;%2&quot;</source>
        <translation>%1 a répondu par l’erreur «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>connexion refusée par %1</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>%1 sent an answer that is not valid HTTP</source>
        <translation>%1 a envoyé une réponse qui n’est pas du HTTP valide</translation>
    </message>
    <message>
        <source>no network connection to %1 (%2)</source>
        <translation>pas de connexion réseau vers %1 (%2)</translation>
    </message>
    <message>
        <source>the update server &quot;%1&quot; built into this program is not a valid host name</source>
        <translation>le serveur de mises à jour «&#xa0;%1&#xa0;» intégré à ce programme n’est pas un nom d’hôte valide</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 n’a pas répondu en %2 secondes</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than %2 bytes, too large for an update number</source>
        <translation>la réponse de %1 dépasse %2 octets, trop pour un numéro de mise à jour</translation>
    </message>
    <message>
        <source>%1 sent a redirect (&quot;%2&quot;) instead of the update number</source>
        <translation>%1 a envoyé une redirection («&#xa0;%2&#xa0;») au lieu du numéro de mise à jour</translation>
    </message>
    <message>
        <source>the download is larger than %1 bytes</source>
        <translation>le téléchargement dépasse %1 octets</translation>
    </message>
    <message>
        <source>%1 did not complete the download within %2 seconds</source>
        <translation>%1 n’a pas terminé le téléchargement en %2 secondes</translation>
    </message>
    <message>
        <source>%1 answered &quot;%2&quot;</source>
        <translation>%1 a répondu «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 sent an empty file</source>
        <translation>%1 a envoyé un fichier vide</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossible de vérifier les mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 is empty</source>
        <translation>Impossible de vérifier les mises à jour&#xa0;: la page de mises à jour de %1 est vide</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 does not hold an update number, but %2</source>
        <translation>Impossible de vérifier les mises à jour&#xa0;: la page de mises à jour de %1 ne contient pas de numéro de mise à jour, mais %2</translation>
    </message>
    <message>
        <source>New update available! Download now?</source>
        <translation>Nouvelle mise à jour disponible&#xa0;! La télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>New update downloaded as <byte value="xd"/>
%1</source>
        <translation>Nouvelle mise à jour téléchargée sous<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download File!</source>
        <translation>Impossible de télécharger le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Could not check for updates: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>Impossible de vérifier les mises à jour&#xa0;: il manque une partie de cette installation de Quiltmark.

%1

Réinstaller Quiltmark devrait la rétablir.</translation>
    </message>
</context>
</TS>
