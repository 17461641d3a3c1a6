#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs the core
# tests again in a second build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qm_install_packages

qm_build build
(cd build && ctest --output-on-failure --timeout 300)

qm_build build-asan -DQUILTMARK_SANITIZE=ON -DQUILTMARK_CORE_ONLY=ON
(cd build-asan && ctest --output-on-failure --timeout 300)
