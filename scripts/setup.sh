#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs missing Debian packages,
# then configures and builds the given build tree incrementally.
# Usage: source scripts/setup.sh; qm_install_packages; qm_build BUILD_DIR [cmake args...]
#        or qm_build_targets BUILD_DIR TARGET...
set -euo pipefail

QM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  zlib1g-dev libxxhash-dev libbenchmark-dev liblcms2-dev libpng-dev
  qt6-base-dev qt6-qpa-plugins qt6-image-formats-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own translations
  qt6-webengine-dev libqt6webenginecore6-bin libgl1-mesa-dri
  fonts-dejavu-core fonts-urw-base35
  xvfb xauth libxcb1-dev libxcb-xtest0-dev  # bench_startup watches and drives windows
  dbus-daemon  # dbus-run-session: bench_startup gives the programs a session bus
  qt6-wayland weston  # the program on Wayland, and a headless compositor to test it on
  lowdown gzip
  poppler-utils  # pdftotext and pdfinfo read the pattern book back in its tests
  desktop-file-utils appstream dpkg-dev file lintian
  util-linux  # setpriv: the tests run permission checks as "nobody" when run as root
)

qm_missing_packages() {
  local missing=() p
  for p in "${QM_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

qm_install_packages() {
  local missing
  missing=$(qm_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local cmd=(apt-get install -y --no-install-recommends $missing)
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  else
    echo "These packages are needed. Install them as root, then run this script again:" >&2
    echo "  apt-get update && ${cmd[*]}" >&2
    exit 1
  fi
}

qm_configure() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
}

# qm_build BUILD_DIR [cmake args...]: everything.
qm_build() {
  qm_configure "$@"
  cmake --build "$1" --parallel "$(nproc)"
}

# qm_build_targets BUILD_DIR TARGET...: only the given targets.
qm_build_targets() {
  local dir=$1
  shift
  qm_configure "$dir"
  cmake --build "$dir" --parallel "$(nproc)" --target "$@"
}
