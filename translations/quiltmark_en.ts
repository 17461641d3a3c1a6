<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>pattern book of %n designs written to %1 (%2)</source>
        <extracomment>%1 the PDF file, %2 the paper size (&quot;A4&quot;, &quot;Letter&quot;).</extracomment>
        <translation>
            <numerusform>pattern book of %n design written to %1 (%2)</numerusform>
            <numerusform>pattern book of %n designs written to %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stored %n corrected checksums in %1</source>
        <translation>
            <numerusform>stored %n corrected checksum in %1</numerusform>
            <numerusform>stored %n corrected checksums in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patterns written to %1 %2</source>
        <extracomment>%1 the folder; %2 the next text, &quot;(%n empty slots skipped)&quot;.</extracomment>
        <translation>
            <numerusform>%n pattern written to %1 %2</numerusform>
            <numerusform>%n patterns written to %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n empty slots skipped)</source>
        <translation>
            <numerusform>(%n empty slot skipped)</numerusform>
            <numerusform>(%n empty slots skipped)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>contact sheet of %n designs written to %1 (%2 x %3)</source>
        <extracomment>%1 the picture file, %2 x %3 its size in pixels.</extracomment>
        <translation>
            <numerusform>contact sheet of %n design written to %1 (%2 x %3)</numerusform>
            <numerusform>contact sheet of %n designs written to %1 (%2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written</source>
        <translation>
            <numerusform>%n file was written</numerusform>
            <numerusform>%n files were written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save, %3 the command (&quot;import&quot;).</extracomment>
        <translation>
            <numerusform>the checksum of %1 in &quot;%2&quot; does not match the data it protects, so the file may be damaged; the %3 goes on and stores correct checksums</numerusform>
            <numerusform>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignArranger</name>
    <message numerus="yes">
        <source>
… and %n more</source>
        <translation>
            <numerusform>
… and %n more</numerusform>
            <numerusform>
… and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n files:
%2</source>
        <translation>
            <numerusform>Imported %1 of %n file:
%2</numerusform>
            <numerusform>Imported %1 of %n files:
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of these files already exist in &quot;%1&quot;. Replace them?</source>
        <translation>
            <numerusform>%n of these files already exists in &quot;%1&quot;. Replace it?</numerusform>
            <numerusform>%n of these files already exist in &quot;%1&quot;. Replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n designs to &quot;%2&quot;.</source>
        <translation>
            <numerusform>Exported %1 of %n design to &quot;%2&quot;.</numerusform>
            <numerusform>Exported %1 of %n designs to &quot;%2&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message numerus="yes">
        <source>Zoom %n times</source>
        <translation>
            <numerusform>Zoom %n time</numerusform>
            <numerusform>Zoom %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternNameEditor</name>
    <message numerus="yes">
        <source>At most %n characters</source>
        <translation>
            <numerusform>At most %n character</numerusform>
            <numerusform>At most %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit</source>
        <translation>
            <numerusform>Only %n character fits</numerusform>
            <numerusform>Only %n characters fit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters</source>
        <translation>
            <numerusform>%1 of %n character</numerusform>
            <numerusform>%1 of %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveOpening</name>
    <message numerus="yes">
        <source>The checksums of %1 in &quot;%2&quot; do not match the data they protect.

The game may reject the file as it is, or the file may be damaged. Save writes correct checksums.</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save.</extracomment>
        <translation>
            <numerusform>The checksum of %1 in &quot;%2&quot; does not match the data it protects.

The game may reject the file as it is, or the file may be damaged. Save writes correct checksums.</numerusform>
            <numerusform>The checksums of %1 in &quot;%2&quot; do not match the data they protect.

The game may reject the file as it is, or the file may be damaged. Save writes correct checksums.</numerusform>
        </translation>
    </message>
</context>
</TS>
