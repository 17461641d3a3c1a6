#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quiltmark.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qm_install_packages
qm_build build

app=build/src/ui/quiltmark
if [ ! -x "$app" ]; then
  echo "Built the core library and tests; the Quiltmark window is not built yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available, so Quiltmark's window cannot be shown here." >&2
  echo "Run it inside a virtual display instead:  xvfb-run -a $app" >&2
  exit 1
fi
exec "$app" "$@"
