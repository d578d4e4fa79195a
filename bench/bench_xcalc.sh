#!/usr/bin/env bash
# kavr beside xcalc (x11-apps) on one Xvfb: start-up CPU, resident memory,
# shared libraries, CPU per key and idle wake-ups, median of several runs.
# A benchmark, not a test.
# Usage: bench/bench_xcalc.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/build_kavr.sh
exec python3 bench/bench_xcalc.py build/shell/kavr "${1:-5}"
