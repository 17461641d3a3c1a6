#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under /usr, checks the list of
# installed files, and runs the installed programs from there.
# Usage: check_install.sh BUILD_DIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1 expected=$2 version=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$stage.list"
if ! diff -u <(LC_ALL=C sort "$expected") "$stage.list"; then
    echo "FAIL: installed files differ from $expected (- expected, + installed)"
    rm -f "$stage.list"
    exit 1
fi
rm -f "$stage.list"
echo "installed files: as expected ($(wc -l <"$expected") files)"

fail=0
expect() { # expect WHAT EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3"
        fail=1
    else
        printf 'ok: %s: %s\n' "$1" "$3"
    fi
}
# Run as installed: the install's own library folders first, no display.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        LD_LIBRARY_PATH="$stage/usr/lib:$stage/usr/lib/$(gcc -print-multiarch 2>/dev/null || true)" \
        "$@"
}
bin=$stage/usr/bin
expect "quiltmark-cli --version" "quiltmark-cli $version" "$(run "$bin/quiltmark-cli" --version)"
expect "quiltmark --version" "Quiltmark $version" "$(run "$bin/quiltmark" --version)"
help=$(run "$bin/quiltmark" --help)
expect "quiltmark --help, first line" "Usage: $bin/quiltmark [options] [SAVE]" "$(head -n1 <<<"$help")"
grep -q -- '--version' <<<"$help" || { echo "FAIL: --help does not list --version"; fail=1; }

for page in quiltmark quiltmark-cli; do
    th=$(gzip -dc "$stage/usr/share/man/man1/$page.1.gz" | grep -m1 '^\.TH' || true)
    expect "$page(1) title line" ".TH \"$page\" \"1\" \"\" \"Quiltmark $version\" \"\"" "$th"
done

# The software centre's newest release and the changelog's newest entry name
# the same version, and the same day.
release=$(grep -m1 -o '<release [^>]*>' "$stage/usr/share/metainfo/org.quiltmark.Quiltmark.metainfo.xml" || true)
attribute() { sed -n "s/.* $1=\"\([^\"]*\)\".*/\1/p" <<<"$release"; }
changelog=$(gzip -dc "$stage/usr/share/doc/quiltmark/changelog.gz")
expect "changelog, newest entry" "quiltmark ($version) unstable; urgency=medium" "$(head -n1 <<<"$changelog")"
expect "metainfo, newest release" "$version" "$(attribute version)"
trailer=$(grep -m1 '^ -- ' <<<"$changelog" || true)
expect "metainfo release date = changelog date" \
    "$(date -u -d "${trailer#*>  }" +%F 2>/dev/null || echo "unreadable: $trailer")" "$(attribute date)"
exit $fail
