#!/usr/bin/env bash
# Checks that every C++ source is laid out as the project's .clang-format says;
# names each file that is not, with what clang-format would change.
# Usage: check_format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
echo "$("$clang_format" --version) on ${#files[@]} files"
if ! "$clang_format" --dry-run --Werror --style=file "${files[@]}"; then
    echo "FAIL: run clang-format -i on the files named above"
    exit 1
fi
echo "format: as .clang-format lays it out"
