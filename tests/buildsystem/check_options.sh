#!/usr/bin/env bash
# Configures the project afresh with each row of build options and checks what
# each configuration looks for and builds; compiles the files whose code the
# options change, alone (not the libraries they belong to). Last, configures with
# the tests on and their tools hidden. Needs the Ninja generator.
# Usage: check_options.sh SOURCE_DIR WORK_DIR -- CMAKE_ARGUMENTS...
# (CMAKE_ARGUMENTS: the generator, compiler and flags every row is configured with.)
set -euo pipefail
src=$1 work=$2
shift 3
common=("$@")
mkdir -p "$work"

fail=0
failed() {
    echo "FAIL: $row: $*"
    fail=1
}

# configure ROW [-D...]: a fresh build tree $work/ROW.
configure() {
    row=$1
    shift
    dir=$work/$row
    rm -rf "$dir"
    echo "--- $row: $*"
    if ! cmake -S "$src" -B "$dir" "${common[@]}" "$@" >"$dir.log" 2>&1; then
        cat "$dir.log"
        failed "configuring failed"
        return 1
    fi
}
# The cache entries find_package and find_program leave for what they looked for.
looked_for() { grep -E "^($1)[:=]" "$dir/CMakeCache.txt" || true; }
not_looked_for() { # not_looked_for WHAT ENTRY-PATTERN
    local found
    found=$(looked_for "$2")
    if [ -n "$found" ]; then
        failed "$1 was looked for: $(tr '\n' ' ' <<<"$found")"
    else
        echo "ok: $1 not looked for"
    fi
}
in_build() { grep -qE "$1" "$dir/build.ninja"; }
not_built() { # not_built WHAT NINJA-PATTERN
    if in_build "$2"; then failed "$1 is built"; else echo "ok: $1 not built"; fi
}
built() { # built WHAT NINJA-PATTERN
    if in_build "$2"; then echo "ok: $1 built"; else failed "$1 is not built"; fi
}
compile() { # compile OBJECT...: each object's own compiler command, run alone
    local object command
    for object; do
        command=$(cd "$dir" && ninja -t commands -s "$object")
        mkdir -p "$dir/$(dirname "$object")"
        if ! (cd "$dir" && sh -c "$command") >"$dir.compile.log" 2>&1; then
            cat "$dir.compile.log"
            failed "compiling $object failed"
        else
            echo "ok: compiled $object"
        fi
    done
}

test_tools='QM_XVFB_RUN|QM_DESKTOP_FILE_VALIDATE|QM_APPSTREAMCLI|QM_CLANG_FORMAT'
test_packages='Qt6Test_DIR|GTest_DIR|benchmark_DIR|__pkg_config_checked_XCB'
web_engine='Qt6WebEngine[A-Za-z]*_DIR'
ui=src/ui/CMakeFiles/quiltmark_ui.dir

if configure testing-off -DBUILD_TESTING=OFF; then
    not_looked_for "the tests' tools" "$test_tools"
    not_looked_for "Qt Test, Google Test and Benchmark, XCB" "$test_packages"
    not_built "a test or benchmark" '^build (tests|bench)/'
    built "paperpreview.so" 'paperpreview\.so'
    built "updatecheck.so" 'updatecheck\.so'
fi

if configure preview-off -DQUILTMARK_PAPER_PREVIEW=OFF; then
    not_looked_for "Qt WebEngine" "$web_engine"
    not_built "paperpreview.so, or anything with the web engine" 'paperpreview\.so|libQt6WebEngine'
    not_built "tst_paperstyle" 'tst_paperstyle'
    built "updatecheck.so" 'updatecheck\.so'
    compile "$ui/windows/paperpreviewloader.cpp.o"
fi

if configure update-check-off -DQUILTMARK_UPDATE_CHECK=OFF; then
    not_built "updatecheck.so, tst_updatecheck or bench_startup" \
        'updatecheck\.so|tst_updatecheck|bench_startup'
    built "paperpreview.so" 'paperpreview\.so'
    compile "$ui/app/updatecheckstep.cpp.o"
fi

# What a packager who wants neither part builds: Qt Widgets and nothing more.
if configure minimal -DBUILD_TESTING=OFF -DQUILTMARK_PAPER_PREVIEW=OFF \
    -DQUILTMARK_UPDATE_CHECK=OFF; then
    not_looked_for "Qt WebEngine or Qt Network" "$web_engine|Qt6Network_DIR"
    not_built "anything with Qt Network" 'libQt6Network'
fi

# A host for a part that is not built is refused, not ignored.
row=host-without-check
if cmake -S "$src" -B "$work/$row" "${common[@]}" -DBUILD_TESTING=OFF \
    -DQUILTMARK_UPDATE_CHECK=OFF -DQUILTMARK_UPDATE_HOST=updates.example.org \
    >"$work/$row.log" 2>&1; then
    failed "configured with an update host and no update check"
elif grep -q 'QUILTMARK_UPDATE_HOST is set, but QUILTMARK_UPDATE_CHECK is OFF' "$work/$row.log"; then
    echo "ok: an update host without the update check is refused"
else
    cat "$work/$row.log"
    failed "refused for another reason"
fi
rm -rf "${work:?}/$row"

# The tests on, on a system without their tools: PATH holds everything else.
# The tests that need a missing tool are there, and skipped.
hidden=(xvfb-run desktop-file-validate appstreamcli clang-format lintian weston)
farm=$work/path
rm -rf "$farm"
mkdir -p "$farm"
IFS=: read -ra path_dirs <<<"$PATH"
for d in "${path_dirs[@]}"; do
    [ -d "$d" ] || continue
    for f in "$d"/*; do
        name=${f##*/}
        [[ " ${hidden[*]} " == *" $name "* ]] && continue
        [ -e "$farm/$name" ] || ln -s "$f" "$farm/$name"
    done
done
if PATH=$farm configure tools-missing -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON; then
    skipped='^(desktop_entry|metainfo|tst_paperstyle|source_format)$'
    out=$(cd "$dir" && PATH=$farm ctest -R "$skipped" 2>&1) || true
    count=$(grep -c '\*\*\*Skipped' <<<"$out" || true)
    if [ "$count" -ne 4 ]; then
        echo "$out"
        failed "expected 4 skipped tests, saw $count"
    else
        echo "ok: desktop_entry, metainfo, tst_paperstyle and source_format skipped"
    fi
    grep -q 'Test desktop_entry is skipped: desktop-file-validate is missing' "$dir.log" ||
        failed "configuring did not say why desktop_entry is skipped"
    grep -q 'Benchmarks not built' "$dir.log" || failed "configuring did not say the benchmarks are left out"
fi
rm -rf "$farm"

[ $fail -eq 0 ] && echo "build options: as expected"
exit $fail
