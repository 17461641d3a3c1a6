#!/usr/bin/env bash
# Checks the control fields and the contents of the Debian package that
# build_deb.sh made in DEB_DIR.
# Usage: check_deb.sh DEB_DIR EXPECTED_FILES VERSION
set -euo pipefail
dir=$1 expected=$2 version=$3
for tool in dpkg-deb file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is missing (Debian packages dpkg-dev and file)."
        exit 77
    fi
done
deb=$(ls "$dir"/*.deb 2>/dev/null || true)
[ -n "$deb" ] || { echo "FAIL: no package in $dir (did debian_package_build run?)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail=0
field() { dpkg-deb -f "$deb" "$1"; }
expect() { # expect FIELD EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3"
        fail=1
    fi
}
expect Package quiltmark "$(field Package)"
expect Version "$version" "$(field Version)"
expect Section utils "$(field Section)"
expect Recommends "qt6-wayland, qt6-translations-l10n" "$(field Recommends)"
expect "file name" "quiltmark_${version}_$(dpkg --print-architecture).deb" "$(basename "$deb")"
for name in Maintainer Description; do
    [ -n "$(field "$name")" ] || { echo "FAIL: no $name"; fail=1; }
done
# Dependencies worked out from the linked libraries.
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 zlib1g; do
    grep -qxF "$lib" <<<"$names" || { echo "FAIL: Depends lacks $lib: $depends"; fail=1; }
done

echo "--- control"
dpkg-deb -I "$deb" control
echo "--- contents"
dpkg-deb -c "$deb"

# The same files as a plain install.
if ! diff -u <(LC_ALL=C sort "$expected") \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort); then
    echo "FAIL: package files differ from $expected (- expected, + in the package)"
    fail=1
fi
# Stripped programs and plugins (those this build has: see EXPECTED_FILES).
mkdir "$out/x" && dpkg-deb -x "$deb" "$out/x"
plugins=lib/quiltmark/plugins
for prog in bin/quiltmark bin/quiltmark-cli $(sed -n 's|^usr/\(.*\.so\)$|\1|p' "$expected"); do
    file "$out/x/usr/$prog" | grep -q ', stripped' || { echo "FAIL: $prog is not stripped"; fail=1; }
done
# The program's start maps neither the web engine nor the network library (nor
# what that one brings: Kerberos, libproxy); its plugins link them, and the
# package depends on them for the plugins.
mapped=$(ldd "$out/x/usr/bin/quiltmark" | awk '{ print $1 }')
needed() { objdump -p "$out/x/usr/$1" | awk '$1 == "NEEDED" { print $2 }'; }
links() { # links WHAT PLUGIN LIBRARY-PATTERN PACKAGE
    if grep -qiE "$3" <<<"$mapped"; then
        echo "FAIL: the program links $1: $(grep -iE "$3" <<<"$mapped" | tr '\n' ' ')"
        fail=1
    elif ! grep -qxF "usr/$plugins/$2" "$expected"; then
        echo "ok: $2 is not part of this build, and the program does not link $1"
    elif ! needed "$plugins/$2" | grep -qiE "$3"; then
        echo "FAIL: $2 does not link $1"
        fail=1
    elif ! grep -qxF "$4" <<<"$names"; then
        echo "FAIL: Depends lacks $4 (for $2): $depends"
        fail=1
    else
        echo "ok: $1 is needed by $2 only"
    fi
}
links "Qt WebEngine" paperpreview.so 'webengine' libqt6webenginewidgets6
links "Qt Network" updatecheck.so 'network|gssapi|krb5|proxy' libqt6network6
[ $fail -eq 0 ] && echo "package: as expected"
exit $fail
