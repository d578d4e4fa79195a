#!/usr/bin/env bash
# kavr beside xcalc (x11-apps) on one Xvfb: start-up CPU, resident memory,
# shared libraries, CPU per key and idle wake-ups, median of several runs.
# A benchmark, not a test.
# Usage: bench/bench_xcalc.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build desktop test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kavr >/dev/null
exec python3 bench/bench_xcalc.py build/shell/kavr "${1:-5}"
