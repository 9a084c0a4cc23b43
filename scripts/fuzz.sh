#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them for about the given number of seconds
# in all, shared between the targets. Any crash or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-60}

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_QT=OFF \
  -DKIV_TESTS=OFF -DKIV_BENCH=OFF -DKIV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

targets=()
for src in fuzz/*.cpp; do
  [ -e "$src" ] || continue
  targets+=("$(basename "$src" .cpp)")
done
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
each=$(( total / ${#targets[@]} ))
[ "$each" -ge 5 ] || each=5

for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus-$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$t" ] && seeds+=("fuzz/seeds/$t")
  echo "-- $t for ${each}s"
  # The whole report is kept: on a crash it is printed in full, with its stack trace.
  log="build-fuzz/$t.log"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/$t" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus" "${seeds[@]}" > "$log" 2>&1; then
    cat "$log"
    echo "fuzz target $t failed"
    exit 1
  fi
  tail -n 8 "$log"
done
