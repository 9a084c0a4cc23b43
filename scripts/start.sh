#!/usr/bin/env bash
# Sets up, builds and starts the program. The program itself makes its working folder
# ($KIV_HOME, by default ~/KIV) and fills it with the help texts, connection diagram
# pictures, language files and example projects, keeping any the user has changed.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/scripts/setup.sh"
cmake -S "$src" -B "$src/build-app" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIV_TESTS=OFF \
  -DKIV_BENCH=OFF >/dev/null
cmake --build "$src/build-app" -j "$(nproc)" --target kiv-configurator kivc
exec "$src/build-app/kiv-configurator" "$@"
