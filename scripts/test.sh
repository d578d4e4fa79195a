#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds; then, when
# clang is there, runs every fuzzer for a few seconds (a smoke run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build desktop test package

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# A compiler warning stops the build (KAVR_WERROR).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVR_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAVR_SANITIZE=ON -DKAVR_BENCH=OFF \
  -DKAVR_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"

# The end-to-end tests run alone (RUN_SERIAL), each on an X server of its
# own.  A test that fails is run once more and its first failure stays in
# the log: a failure that repeats fails the run.
status=0
echo "== tests (plain build)"
ctest --test-dir build --output-on-failure -j "$jobs" --repeat until-pass:2 || status=1
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer)"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --repeat until-pass:2 || status=1
if command -v clang++ >/dev/null; then
  echo "== fuzzers (smoke run, 3 s each)"
  scripts/fuzz.sh 3 2 || status=1
fi
exit $status
