#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs missing Debian packages,
# then configures and builds the given build tree incrementally.
# Usage: source scripts/setup.sh; qm_install_packages LIST...; qm_build BUILD_DIR [cmake args...]
#        or qm_build_targets BUILD_DIR TARGET...
# LIST is "build" (QM_BUILD_PACKAGES) or "test" (QM_TEST_PACKAGES).
set -euo pipefail

# What building, running and packaging Quiltmark needs (./run.sh, and the
# release commands in README.md).
QM_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  zlib1g-dev libxxhash-dev liblcms2-dev libpng-dev
  qt6-base-dev qt6-qpa-plugins qt6-image-formats-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own translations
  qt6-webengine-dev libqt6webenginecore6-bin libgl1-mesa-dri  # the paper style preview
  fonts-dejavu-core fonts-urw-base35  # the faces the windows and letters ask for
  qt6-wayland  # the program as a Wayland client
  lowdown gzip  # the man pages
  dpkg-dev file  # cpack -G DEB: the package's library dependencies
)

# What the tests and benchmarks add (./test.sh).
QM_TEST_PACKAGES=(
  libbenchmark-dev  # the benchmarks
  xvfb xauth libxcb1-dev libxcb-xtest0-dev  # bench_startup watches and drives windows; the web view's test
  dbus-daemon  # dbus-run-session: bench_startup gives the programs a session bus
  weston  # a headless compositor to try the program on Wayland
  poppler-utils  # pdftotext and pdfinfo read the pattern book back in its tests
  desktop-file-utils appstream lintian  # validators of the desktop entry, metainfo and package
  clang-format  # the sources' layout
  util-linux  # setpriv: the tests run permission checks as "nobody" when run as root
)

# qm_missing_packages LIST...: the packages of the lists that are not installed.
qm_missing_packages() {
  local missing=() p list
  local -a wanted=()
  for list in "$@"; do
    case $list in
      build) wanted+=("${QM_BUILD_PACKAGES[@]}") ;;
      test) wanted+=("${QM_TEST_PACKAGES[@]}") ;;
      *) echo "qm_missing_packages: no package list \"$list\"" >&2; return 2 ;;
    esac
  done
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

# qm_install_packages LIST...: installs what those lists name and is missing.
qm_install_packages() {
  local missing
  missing=$(qm_missing_packages "$@")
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

# qm_configure BUILD_DIR [cmake args...]: configures a new build tree with the
# args; an existing one gets them set, when there are any.
qm_configure() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  elif [ $# -gt 0 ]; then
    cmake -S . -B "$dir" "$@"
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
