#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack into OUT_DIR, for
# the checks that read it (check_deb.sh, check_lintian.sh).
# Usage: build_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
for tool in dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is missing, so no Debian package can be built here" \
            "(Debian packages dpkg-dev and file)."
        exit 77
    fi
done
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/*.deb)
echo "built $deb, $(du -k "$deb" | cut -f1) KiB"
