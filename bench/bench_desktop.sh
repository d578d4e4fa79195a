#!/usr/bin/env bash
# Desktop figures of kavr on Xvfb (start-up, memory, idle CPU, key to
# screen, paste of a short and of a 2 MiB clipboard text), median of
# several runs.  A benchmark, not a test.
# Usage: bench/bench_desktop.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/build_kavr.sh
exec python3 bench/bench_desktop.py build/shell/kavr "${1:-5}"
