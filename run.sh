#!/usr/bin/env bash
# Installs what is missing, builds the program and the command line, and starts
# Quiltmark. Arguments go to the program: ./run.sh [SAVE]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qm_install_packages build

# A new build tree is configured without the tests (nor their tools); one that
# ./test.sh made keeps them.
[ -f build/build.ninja ] || qm_configure build -DBUILD_TESTING=OFF

app=build/src/ui/quiltmark
if [ ! -x "$app" ]; then
  echo "Building Quiltmark for the first time; this takes a few minutes."
fi
qm_build_targets build quiltmark quiltmark-cli

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available, so Quiltmark's window cannot be shown here." >&2
  echo "Run it inside a virtual display instead:  xvfb-run -a $app  (Debian package xvfb)" >&2
  exit 1
fi
exec "$app" "$@"
