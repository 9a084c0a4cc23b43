#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them for about SECONDS in all (60 unless
# given), shared between the targets, one after the other, or N at a time with --jobs N
# (each then gets N shares). TARGET names pick some targets; all by default. Any crash,
# sanitizer report or failed property fails the run.
#   scripts/fuzz.sh [SECONDS] [--jobs N] [TARGET...]
# Each target's corpus is kept in fuzz/corpus/<target> between runs (not committed); the
# seeds in fuzz/seeds/<target> and the dictionary fuzz/dict/<target>.dict are read every
# time. One line per target says: runs, runs/s, coverage, result.
set -euo pipefail
cd "$(dirname "$0")/.."
total=60
jobs=1
picked=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    --jobs=*) jobs=${1#--jobs=}; shift ;;
    [0-9]*) total=$1; shift ;;
    *) picked+=("$1"); shift ;;
  esac
done
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "--jobs takes a number from 1 on"; exit 2; }

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_QT=OFF \
  -DKIV_TESTS=OFF -DKIV_BENCH=OFF -DKIV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

targets=()
if [ ${#picked[@]} -gt 0 ]; then
  for t in "${picked[@]}"; do
    [ -e "fuzz/$t.cpp" ] || { echo "no fuzz target $t"; exit 2; }
    targets+=("$t")
  done
else
  for src in fuzz/*.cpp; do
    [ -e "$src" ] || continue
    targets+=("$(basename "$src" .cpp)")
  done
fi
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
[ "$jobs" -le ${#targets[@]} ] || jobs=${#targets[@]}
each=$(( total * jobs / ${#targets[@]} ))
[ "$each" -ge 5 ] || each=5

# The longest input each target is given. Without a bound libFuzzer takes the longest
# file of the corpus, which grows from run to run, and every run pays for the bytes.
# - Project files: an empty project's file is some 15 KB (every slot has its record) and
#   the seeds reach 19.7 KB; 20 KB leaves room for the names and records of a project
#   with something in every table, and a file that loads whole needs no more.
# - The link: a fault script needs at most two bytes for each of an upload's 242 frames,
#   and a reply at most 48; 2 KB holds a whole upload's script and a run of replies.
# - Text files: a language file, the longest of them, is some 1.3 KB.
# - A raw image: the inputs of its two passes (34 bytes), then the 5120-byte image.
max_len() {
  case "$1" in
    fuzz_load_project|fuzz_compile|fuzz_image_machine) echo 20480 ;;
    fuzz_link|fuzz_text_files) echo 2048 ;;
    fuzz_raw_image) echo 5154 ;;
    *) echo 4096 ;;
  esac
}

# Runs one target; its whole report stays in build-fuzz/<target>.log and its summary
# line in build-fuzz/<target>.summary.
run() {
  local t=$1 corpus="fuzz/corpus/$1" log="build-fuzz/$1.log" args=()
  mkdir -p "$corpus"
  args+=("-max_len=$(max_len "$t")")
  [ -f "fuzz/dict/$t.dict" ] && args+=("-dict=fuzz/dict/$t.dict")
  local dirs=("$corpus")
  [ -d "fuzz/seeds/$t" ] && dirs+=("fuzz/seeds/$t")
  local result=ok
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/$t" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/$t-" -print_final_stats=1 "${args[@]}" "${dirs[@]}" > "$log" 2>&1 || result=FAILED
  local runs rate cov
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)
  printf '%-20s runs %-10s runs/s %-7s coverage %-6s %s\n' "$t" "${runs:-?}" "${rate:-?}" "${cov:-?}" "$result" \
    > "build-fuzz/$t.summary"
  [ "$result" = ok ]
}

echo "-- ${#targets[@]} targets, ${each}s each, $jobs at a time"
for t in "${targets[@]}"; do
  rm -f "build-fuzz/$t.summary"
  run "$t" &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait || true
# Each run's own summary says how it ended; a run that left none failed too.
failed=()
for t in "${targets[@]}"; do
  if [ -f "build-fuzz/$t.summary" ]; then cat "build-fuzz/$t.summary"; else echo "$t: no result"; fi
  grep -q ' ok$' "build-fuzz/$t.summary" 2>/dev/null || failed+=("$t")
done
for t in "${failed[@]+"${failed[@]}"}"; do
  # On a failure the report is printed in full, with its stack trace.
  cat "build-fuzz/$t.log"
  echo "fuzz target $t failed"
done
[ ${#failed[@]} -eq 0 ]
