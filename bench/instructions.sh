#!/usr/bin/env bash
# instructions.sh - instructions per count of engine benchmarks, counted by
# callgrind: each benchmark runs N and then 2N iterations, and the
# difference of the two runs' instructions, over N, is what one iteration
# (one count, the benchmark's loop included) executes; the start-up and
# set-up of the program cancel out.  Prints "NAME INSTRUCTIONS" a line.
#
#   bash bench/instructions.sh BENCH_ENGINE NAME...   (NAME as --benchmark_list_tests gives it)
set -euo pipefail
bench="$1"; shift
n=100000
count() {   # count NAME ITERATIONS: the instructions of the whole run
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bench" --kavr_iterations="$2" \
    --benchmark_filter="^$1(/iterations:[0-9]+)?\$" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
one() {
  local a b
  a="$(count "$1" "$n")"; b="$(count "$1" $((2 * n)))"
  echo "$1 $(( (b - a + n / 2) / n ))"
}
export -f count one; export bench n
printf '%s\n' "$@" | xargs -P 4 -I{} bash -c 'one "$1"' _ {}
