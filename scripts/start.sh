#!/usr/bin/env bash
# Sets up, builds and starts the program. Its working folder (where projects, images,
# listings and settings are saved) is $KIV_HOME, by default ~/KIV; the help texts,
# connection diagram pictures, language files and example projects are copied there.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/scripts/setup.sh"
cmake -S "$src" -B "$src/build-app" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIV_TESTS=OFF \
  -DKIV_BENCH=OFF >/dev/null
cmake --build "$src/build-app" -j "$(nproc)" --target kiv-configurator kivc

home="${KIV_HOME:-$HOME/KIV}"
mkdir -p "$home"
bash "$src/scripts/install-share.sh" "$home"
cd "$home"
echo "KIV Configurator: projects are saved in $home"
exec "$src/build-app/kiv-configurator" "$@"
