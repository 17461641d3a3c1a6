#!/usr/bin/env bash
# Draws the picture-button images of the main window into this folder.
#
# Needs ImageMagick's `convert` and the DejaVu fonts (Debian: imagemagick,
# fonts-dejavu-core). Run it from anywhere; it writes next to itself:
#   convert.png edit.png letters.png info.png        25x20
#   import.png export.png screenshot.png             30x30
#   previous.png next.png                            20x20
#   save.png open.png                                40x20
#   loading.png (the paper style preview's stand-in)  250x210
#   front.png back.png left.png right.png            115x177 (garment model cards)
# The button pictures and the loading picture are opaque RGB PNGs; the buttons
# are drawn without antialiasing so the tiny shapes and letters stay pixel-crisp
# at 1:1. The cards are RGBA.
# It also draws the program's icon, a quilt of four patches, in the hicolor
# theme sizes into icons/hicolor/NxN/apps/org.quiltmark.Quiltmark.png
# (RGBA, antialiased; the sizes below 48 leave out the motifs and stitching).
set -euo pipefail

out_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The letters use the TrueType file directly when it is where Debian puts it,
# otherwise ImageMagick's font name.
font=/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
[[ -f $font ]] || font=DejaVu-Sans-Mono-Bold
font_size=9 # caps are 7 px high, 4 letters are 19 px wide

# Palette.
face='#EEF1F5'    # button face
frame='#6E7681'   # button outline
light='#FFFFFF'   # bevel highlight (top, left)
shade='#C5CBD3'   # bevel shadow (bottom, right)
ink='#1F2329'     # outlines and letters
paper='#FFFFFF'
rule='#9AA3AE'    # ruled lines on paper
blue='#2F6FD0'
blue_dk='#1B4487'
green='#2E9A45'
red='#D8262B'
red_dk='#8E1316'
folder='#F2C14E'
folder_dk='#9A6B0A'
folder_tab='#E0A92E'

# Arguments for one button: size, face, bevel, outline, rounded corners.
# Usage: base W H  -> fills the global array `args`.
base() {
    local w=$1 h=$2
    local r=$((w - 1)) b=$((h - 1))
    args=(-size "${w}x${h}" "xc:$face" +antialias -stroke none -strokewidth 1
        -fill "$light" -draw "rectangle 1,1 $((r - 1)),1 rectangle 1,1 1,$((b - 1))"
        -fill "$shade" -draw "rectangle 1,$((b - 1)) $((r - 1)),$((b - 1)) rectangle $((r - 1)),1 $((r - 1)),$((b - 1))"
        -fill "$frame" -draw "rectangle 0,0 $r,0 rectangle 0,$b $r,$b rectangle 0,0 0,$b rectangle $r,0 $r,$b"
        -fill white -draw "point 0,0 point $r,0 point 0,$b point $r,$b")
}

# Pixel art: `art X Y` reads a grid from stdin and appends the draw commands
# to `args`. Each character is a pixel at (X + column, Y + row); '.' and ' '
# are left alone, other characters are looked up in the associative array
# `pal` (character -> colour).
declare -A pal
art() {
    local x0=$1 y0=$2 row=0 line col ch
    declare -A pts=()
    while IFS= read -r line; do
        for ((col = 0; col < ${#line}; col++)); do
            ch=${line:col:1}
            [[ $ch == '.' || $ch == ' ' ]] && continue
            pts[$ch]+=" point $((x0 + col)),$((y0 + row))"
        done
        row=$((row + 1))
    done
    for ch in "${!pts[@]}"; do
        args+=(-fill "${pal[$ch]}" -draw "${pts[$ch]}")
    done
}

# A word in the button font; X, Y is the top-left pixel of the capitals.
text() {
    args+=(-font "$font" -pointsize "$font_size" -fill "$2" -stroke none
        -draw "text $(($3 - 1)),$(($4 + 7)) '$1'")
}

# A folder with its tab at the top left. folder X Y W H (outer box).
folder() {
    local x=$1 y=$2 w=$3 h=$4
    local r=$((x + w - 1)) b=$((y + h - 1))
    args+=(-fill "$folder_dk" -draw "rectangle $x,$y $((x + 5)),$((y + 2)) rectangle $x,$((y + 2)) $r,$b"
        -fill "$folder_tab" -draw "rectangle $((x + 1)),$((y + 1)) $((x + 4)),$((y + 2))"
        -fill "$folder" -draw "rectangle $((x + 1)),$((y + 3)) $((r - 1)),$((b - 1))"
        -fill '#F8DA8C' -draw "rectangle $((x + 1)),$((y + 3)) $((r - 1)),$((y + 3))")
}

write() {
    convert "${args[@]}" -alpha off -strip -define png:exclude-chunks=date,time \
        "PNG24:$out_dir/$1"
}

# Grid helpers for pictures that reuse another one's shape (pure bash, so
# the script needs nothing beyond bash and ImageMagick):
# `mirror` flips a grid left-right, `turn` rotates it by half a turn.
mirror() {
    local line out i
    while IFS= read -r line; do
        out=
        for ((i = ${#line} - 1; i >= 0; i--)); do out+=${line:i:1}; done
        printf '%s\n' "$out"
    done <<<"$1"
}
turn() {
    local -a rows
    local i
    mapfile -t rows < <(mirror "$1")
    for ((i = ${#rows[@]} - 1; i >= 0; i--)); do printf '%s\n' "${rows[i]}"; done
}

# --- convert.png: two opposed arrows, interlocked -------------------------
base 25 20
args+=(-fill "$blue" -draw "rectangle 3,5 15,7 rectangle 16,2 16,10 rectangle 17,3 17,9 rectangle 18,4 18,8 rectangle 19,5 19,7 point 20,6"
    -fill "$green" -draw "rectangle 9,11 21,13 rectangle 8,8 8,16 rectangle 7,9 7,15 rectangle 6,10 6,14 rectangle 5,11 5,13 point 4,12")
write convert.png

# --- edit.png: a sheet of paper with a pencil writing on it ---------------
base 25 20
pal=([k]="$ink" [w]="$paper" [l]='#D5DAE0' [r]="$rule" [p]='#F08CA0' [s]='#A9B0B8'
    [y]='#F6C83A' [o]='#D79A12' [t]='#E8C79A' [g]="$ink")
art 2 2 <<'EOF'
kkkkkkkkk.........kk.
kwwwwwwwkk.......kppk
kwwwwwwwklk.....kppk.
kwwwwwwwkkk....kssk..
kwwwwwwwwwk...kyok...
kwrrrrrrrwk..kyok....
kwwwwwwwwwk.kyok.....
kwwwwwwwwwkkyok......
kwrrrrrrrwkyok.......
kwwwwwwwwkttk
kwwwwwwwktk
kwrrrrrgwwk
kwwwwwwwwwk
kwrrrrwwwwk
kwwwwwwwwwk
kkkkkkkkkkk
EOF
write edit.png

# --- letters.png: an envelope with a red stamp ----------------------------
base 25 20
pal=([k]="$ink" [w]="$paper" [f]='#7D8793' [R]="$red" [D]="$red_dk")
art 2 3 <<'EOF'
kkkkkkkkkkkkkkkkkkkkk
kffwwwwwwwwwwwwwwwwwk
kwwfwwwwwwwwwDDDDDDwk
kwwwffwwwwwwwDRRRRDwk
kwwwwwfwwwwwwDRRRRDwk
kwwwwwwffwwwwDRRRRDwk
kwwwwwwwwfwwfDDDDDDwk
kwwwwwwwwwfffwwwwwwwk
kwwwwwwwwwwwwwwwwwwwk
kwwwwwwwwwwwwwwwwwwwk
kwwwwwwwwwwwwwwwwwwwk
kwwwwwwwwwwwwwwwwwwwk
kwwwwwwwwwwwwwwwwwwwk
kkkkkkkkkkkkkkkkkkkkk
EOF
write letters.png

# --- info.png: the word "Name" over a wavy line ---------------------------
base 25 20
text Name "$ink" 3 3
pal=([b]="$blue")
art 3 12 <<'EOF'
..bb.......bb......
.bbbb.....bbbb.....
bb..bb...bb..bb...b
.....bb.bb....bb.bb
......bbb......bbb.
EOF
write info.png

# --- import.png / export.png: two folders and an arrow between them -------
# The export picture is the import picture turned by half a turn, with the
# folders drawn upright again.
import_arrow='ggggggg...
ggggggg...
ggggggg...
....ggg...
....ggg...
.ggggggggg
..ggggggg.
...ggggg..
....ggg...
.....g....'

base 30 30
folder 3 3 13 10
folder 14 17 13 10
pal=([g]="$green")
art 16 6 <<<"$import_arrow"
write import.png

base 30 30
folder 3 3 13 10
folder 14 17 13 10
pal=([g]="$blue")
art 4 14 < <(turn "$import_arrow")
write export.png

# --- screenshot.png: "SCRN" over "SHOT" with a red dot --------------------
base 30 30
pal=([R]="$red" [D]="$red_dk" [h]='#F49A9C')
art 21 3 <<'EOF'
.DDD.
DRhRD
DRRRD
DRRRD
.DDD.
EOF
text SCRN "$ink" 5 10
text SHOT "$ink" 5 19
write screenshot.png

# --- previous.png / next.png: an arrow pointing left / right --------------
left_arrow='......B.......
.....BB.......
....BbB.......
...BbbB.......
..BbbbBBBBBBBB
.BbbbbbbbbbbbB
BbbbbbbbbbbbbB
BbbbbbbbbbbbbB
.BbbbbbbbbbbbB
..BbbbBBBBBBBB
...BbbB.......
....BbB.......
.....BB.......
......B.......'

base 20 20
pal=([b]="$blue" [B]="$blue_dk")
art 3 3 <<<"$left_arrow"
write previous.png

base 20 20
art 3 3 < <(mirror "$left_arrow")
write next.png

# --- save.png: a floppy disk and the word SAVE ----------------------------
base 40 20
pal=([k]="$ink" [d]='#3E5F9E' [s]='#C9CED6' [w]="$paper" [r]="$rule")
art 2 3 <<'EOF'
kkkkkkkkkkkkk.
kddsssssssddkk
kddsssssdsdddk
kddsssssdsdddk
kddsssssdsdddk
kddsssssssdddk
kddddddddddddk
kdwwwwwwwwwwdk
kdwwwwwwwwwwdk
kdwrrrrrrrrwdk
kdwwwwwwwwwwdk
kdwrrrrrrrrwdk
kdwwwwwwwwwwdk
kkkkkkkkkkkkkk
EOF
text SAVE "$ink" 18 6
write save.png

# --- open.png: an open folder and the word OPEN ---------------------------
base 40 20
pal=([k]="$folder_dk" [f]="$folder_tab" [F]="$folder")
art 2 4 <<'EOF'
.kkkkk.........
kfffffkkkkkkk..
kffffffffffffk.
kfffkkkkkkkkkkk
kffkFFFFFFFFFFk
kffkFFFFFFFFFk.
kfkFFFFFFFFFFk.
kfkFFFFFFFFFk..
kkFFFFFFFFFFk..
kkFFFFFFFFFk...
kkkkkkkkkkk....
EOF
text OPEN "$ink" 18 6
write open.png

# --- the program icon: four quilt patches with stitching ------------------
# Drawn on a 256-unit grid and scaled to each size, so every size is rendered
# at its own resolution rather than shrunk from a bigger picture.
icon() {
    local n=$1 f
    f=$(awk "BEGIN { printf \"%.6f\", $n / 256 }")
    local dest="$out_dir/icons/hicolor/${n}x${n}/apps"
    local d=(-draw "scale $f,$f fill #3A2F45 stroke none roundrectangle 8,8 248,248 36,36"
        -draw "scale $f,$f fill $blue roundrectangle 22,22 124,124 22,22
            fill $folder roundrectangle 132,22 234,124 22,22
            fill $green roundrectangle 22,132 124,234 22,22
            fill $red roundrectangle 132,132 234,234 22,22")
    if ((n >= 48)); then
        # A pixel heart, stripes, a check of four squares and a diamond.
        d+=(-draw "scale $f,$f fill $paper
            rectangle 45,52 65,62 rectangle 81,52 101,62 rectangle 37,62 109,82
            rectangle 45,82 101,92 rectangle 57,92 89,102 rectangle 67,102 79,108
            fill #B8801A rectangle 150,48 216,58 rectangle 150,68 216,78 rectangle 150,88 216,98
            fill $paper rectangle 48,158 64,174 rectangle 82,158 98,174
            rectangle 48,182 64,198 rectangle 82,182 98,198 rectangle 65,175 81,181
            polygon 183,150 214,183 183,216 152,183"
            -draw "scale $f,$f fill none stroke $paper stroke-width 4 stroke-dasharray 10,8
            roundrectangle 32,32 114,114 14,14 roundrectangle 142,32 224,114 14,14
            roundrectangle 32,142 114,224 14,14 roundrectangle 142,142 224,224 14,14")
    fi
    mkdir -p "$dest"
    convert -size "${n}x${n}" xc:none "${d[@]}" -strip -define png:exclude-chunks=date,time \
        "PNG32:$dest/org.quiltmark.Quiltmark.png"
}
for size in 16 22 24 32 48 64 128 256; do icon "$size"; done
# --- loading.png: a black and white star emblem with LOADING across it -----
# Stands in the paper style preview's place while a page loads. Large enough
# to be drawn smoothly.
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[[ -f $bold ]] || bold=DejaVu-Sans-Bold
args=(-size 250x210 xc:white -stroke black -fill none
    -strokewidth 6 -draw "circle 125,105 125,9"
    -strokewidth 2 -draw "circle 125,105 125,19"
    -stroke none -fill black
    -draw "polygon 125,22 145,77 204,78 158,114 174,170 125,137 76,170 92,114 46,78 105,77"
    -fill white -stroke black -strokewidth 3 -draw "rectangle 8,88 241,124"
    -stroke none -fill black -font "$bold" -pointsize 27 -gravity center
    -annotate +0+1 "LOADING")
write loading.png
# --- front.png back.png left.png right.png: the garment model cards --------
# 115x177 RGBA: a light-blue card with a darker right edge and rounded corners
# (22 fully transparent pixels in each), a white shirt in outline in x 17..94,
# y 10..56 with the part that goes with the card in cyan, the view's name under
# it, and x 24..87, y 90..153 left plain for the section picture. Unlike the
# buttons these are drawn with antialiasing: the slanted sleeves need it.
card='#A0D8E7'
card_ink='#2B4A5C'
cyan='#00FFFF'
label_font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[[ -f $label_font ]] || label_font=DejaVu-Sans-Bold

# Pixels cut from each row of a corner, from the outer row inward: 22 in all,
# a quarter of a 20x20 ellipse.
corner_spans=(7 5 3 2 2 1 1 1)
corners=
for ((row = 0; row < ${#corner_spans[@]}; row++)); do
    for ((col = 0; col < corner_spans[row]; col++)); do
        corners+=" color $col,$row point color $((114 - col)),$row point"
        corners+=" color $col,$((176 - row)) point color $((114 - col)),$((176 - row)) point"
    done
done

model_card() {
    local view=$1 label=$2 neck body_fill=$paper left_fill=$paper right_fill=$paper
    case $view in
        front) body_fill=$cyan ;;
        back) body_fill=$cyan ;;
        left) left_fill=$cyan ;;
        right) right_fill=$cyan ;;
    esac
    # Seen from the back the neckline hardly dips and has no collar band.
    if [[ $view == back ]]; then
        neck='45,10 50,12 55,13 61,12 66,10'
    else
        neck='45,10 48,14 52,17 59,17 63,14 66,10'
    fi
    args=(-size 115x177 "xc:$card"
        -fill '#94CBDA' -draw 'rectangle 110,0 110,176'
        -fill '#88BECD' -draw 'rectangle 111,0 111,176'
        -fill '#7DB2C1' -draw 'rectangle 112,0 114,176'
        -stroke "$card_ink" -strokewidth 1
        -fill "$left_fill" -draw 'polygon 34,14 17,29 24,39 35,31'
        -fill "$right_fill" -draw 'polygon 77,14 94,29 87,39 76,31'
        -fill "$body_fill" -draw "polygon 34,14 $neck 77,14 76,56 35,56")
    [[ $view == back ]] ||
        args+=(-fill none -draw 'polyline 47,11 50,14 53,15 58,15 61,14 64,11')
    args+=(-stroke none -fill "$card_ink" -font "$label_font" -pointsize 10
        -gravity north -annotate +0+64 "$label" -gravity northwest
        -alpha set -fill none -channel RGBA -draw "$corners" +channel)
    convert "${args[@]}" -strip -define png:exclude-chunks=date,time "PNG32:$out_dir/$view.png"
}

model_card front FRONT
model_card back BACK
model_card left LEFT
model_card right RIGHT

echo "pictures written to $out_dir"
