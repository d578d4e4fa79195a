#!/usr/bin/env bash
# kavr beside xcalc (x11-apps) on one Xvfb: start-up CPU, resident memory,
# shared libraries, CPU per key and idle wake-ups, median of several runs;
# kavr on the SDL2 backend beside them, where it is built.  A benchmark,
# not a test.
# Usage: bench/bench_xcalc.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/build_kavr.sh
if cmake --build build -j "$(nproc)" --target kavr_sdl >/dev/null 2>&1; then
  exec python3 bench/bench_xcalc.py build/shell/kavr "${1:-5}" build/shell/sdl/kavr
fi
exec python3 bench/bench_xcalc.py build/shell/kavr "${1:-5}"
