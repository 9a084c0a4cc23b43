#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the program needs.
# Does nothing when they are all there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build g++
  qt6-base-dev qt6-serialport-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools      # the translation: lupdate, lrelease and their CMake package
  qt6-translations-l10n             # Qt's own texts (file dialog, field menus) in Russian
  qt6-svg-dev libqt6svg6            # the SVG pictures: Qt's SVG module and its icon engine plugin
  fonts-dejavu-core                 # the font the connection diagram pictures are drawn with
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool
  fonts-urw-base35
  desktop-file-utils appstream dpkg-dev file   # validating and building the Debian package
  g++-mingw-w64-x86-64-posix wine64 googletest # the core's tests as Windows programs, run under Wine
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q || true
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
