#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer on) in build-fuzz and runs each for
# SECONDS, JOBS harnesses at a time.  The seed corpora in the tree are read
# and left as they are; what a run learns goes to build-fuzz/corpus/, and a
# crashing input to build-fuzz/findings/.  Exits 1 when any harness failed.
# Usage: scripts/fuzz.sh SECONDS [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS]}
jobs=${2:-1}
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found (scripts/deps.sh test installs it)" >&2
  exit 2
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVR_FUZZ=ON -DKAVR_BENCH=OFF -DKAVR_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/findings build-fuzz/logs

run_one() {
  local name=$1 seconds=$2
  local work=build-fuzz/corpus/$name seeds=tests/fuzz/corpus/$name
  mkdir -p "$work"
  if build-fuzz/tests/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "$work" "$seeds" \
       >"build-fuzz/logs/$name.log" 2>&1; then
    echo "ok   $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$') runs"
  else
    echo "FAIL $name (build-fuzz/logs/$name.log)"
    grep -E 'ERROR|SUMMARY|^    #[0-9] ' "build-fuzz/logs/$name.log" | head -12
    return 1
  fi
}
export -f run_one

names=$(ls tests/fuzz/corpus)
status=0
printf '%s\n' $names | xargs -P "$jobs" -I{} bash -c 'run_one {} '"$seconds" || status=1
exit $status
