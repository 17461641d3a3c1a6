#!/bin/sh
# Makes a man page from one section of README.md, so the manual is written once.
# Usage: manpage.sh README "## Section heading" NAME "SOURCE" OUTPUT
# The section runs from its "## " heading to the next one; its "### " headings
# become the page's sections (NAME, SYNOPSIS, ...), its "#### " ones subsections.
# Needs lowdown.
set -eu
readme=$1 section=$2 name=$3 source=$4 output=$5

awk -v section="$section" '
    /^```/ { fence = !fence }
    !fence && /^## / {
        if ($0 == section) { inside = 1; found = 1; next }
        if (inside) exit
    }
    inside {
        if (!fence && /^### /) $0 = "### " toupper(substr($0, 5))
        print
    }
    END { if (!found) exit 1 }
' "$readme" >"$output.md" || {
    echo "manpage.sh: $readme has no section \"$section\"" >&2
    exit 1
}
lowdown -s -Tman -M "title=$name" -M section=1 -M "source=$source" \
    -M shiftheadinglevelby=-2 -o "$output.lowdown" "$output.md"
# whatis and apropos read the NAME line only as plain "name \- summary": no
# fonts, and troff's minus rather than the README's dash.
awk '
    name && !/^\./ {
        gsub(/\\f[BCIRP]/, "")
        sub(/ — /, " \\- ")
        name = 0
    }
    prev == ".SH" && $0 == "NAME" { name = 1 }
    { prev = $0; print }
' "$output.lowdown" >"$output"
rm -f "$output.md" "$output.lowdown"
