#!/usr/bin/env bash
# Builds the core and its GoogleTest programs for 64-bit Windows with MinGW-w64 (no Qt,
# GoogleTest from Debian's sources) and runs every one under wine64, in a fresh Wine
# prefix inside the build folder: no network, no dialogs, no Wine chatter.
# Usage: scripts/test-windows.sh [BUILD_FOLDER]   (default build-win)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${KIV_JOBS:-$(nproc)}

# The preset (CMakePresets.json): the toolchain file, no Qt, GoogleTest from its sources.
cmake --preset mingw-cross -B "$build" >/dev/null
# Only the test programs: nothing else runs under Wine.
mapfile -t programs < <(cd tests/core && for d in */; do ls "$d"*.cpp >/dev/null 2>&1 && echo "test_core_${d%/}"; done)
cmake --build "$build" -j "$jobs" --target "${programs[@]}"

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer dialogs, no desktop integration, no window at all.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export DISPLAY=
rm -rf "$WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1
# The prefix is made; the server that made it goes before the tests start their own.
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
"$wineserver" --wait

status=0
for program in "${programs[@]}"; do
  if ! (cd "$build" && "$wine" "./$program.exe" --gtest_brief=1); then
    echo "FAILED under Wine: $program"
    status=1
  fi
done
"$wineserver" --kill 2>/dev/null || true
exit $status
