#!/usr/bin/env bash
# Runs Debian's package checker on the package that build_deb.sh made: no
# errors and no warnings may remain (informational tags are shown, not failed).
# Usage: check_lintian.sh DEB_DIR
set -euo pipefail
dir=$1
if ! command -v lintian >/dev/null 2>&1; then
    echo "SKIPPED: lintian is missing, so the package is not checked (Debian package lintian)."
    exit 77
fi
deb=$(ls "$dir"/*.deb 2>/dev/null || true)
[ -n "$deb" ] || { echo "FAIL: no package in $dir (did debian_package_build run?)"; exit 1; }
echo "lintian $(lintian --version | awk '{print $2}') on $(basename "$deb")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$log" 2>&1 || status=$?
# As root, lintian warns about that on stderr; the checks are the same.
grep -v '^running with root privileges is not recommended!$' "$log" || true
[ "$status" -eq 0 ] && echo "lintian: no errors, no warnings"
exit "$status"
