#!/usr/bin/env bash
# Installs what is missing, builds with the tests and with every warning an
# error, and runs every test (the sources' format among them); then runs the
# core tests again in a second build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qm_install_packages build test

qm_build build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
(cd build && ctest --output-on-failure --timeout 300)

qm_build build-asan -DQUILTMARK_SANITIZE=ON -DQUILTMARK_CORE_ONLY=ON
(cd build-asan && ctest --output-on-failure --timeout 300)
