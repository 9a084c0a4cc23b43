#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the normal build with every test, the
# installed program and its Debian package, the core's tests built for Windows and run
# under Wine, every test again (core, window, command line) under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

echo "== package: install, desktop entry and metainfo validators, Debian package, first start"
bash scripts/package-check.sh build

echo "== core tests as Windows programs, under Wine"
bash scripts/test-windows.sh build-win

# One sanitizer build holds everything, the window and kivc included: a second build
# for the Qt parts alone would cost more on a small machine than it saves.
echo "== all tests with sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIV_QT=ON -DKIV_BENCH=OFF \
  -DKIV_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== fuzzing"
bash scripts/fuzz.sh "${KIV_FUZZ_SECONDS:-60}"
echo "== all tests passed"
