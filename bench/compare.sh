#!/usr/bin/env bash
# compare.sh - KAVR's programs and engine side by side with their peers and
# floors, in one run on one machine, as one table of ratios with the goal
# each should meet.  Measures only; asserts nothing.
#
#   bash bench/compare.sh [RUNS]     (RUNS timed runs of each process, default 5)
#
# Builds a Release tree of its own (build-release) with the engine
# benchmark, kavr-tc, kavrc and, where libavutil-dev is installed, the
# FFmpeg peer of kavr-tc, and a second one (build-release-static) with the
# two tools linked statically (KAVR_STATIC_TOOLS), whose start-up is timed
# beside the dynamic programs the package holds.  A peer that is missing
# (libavutil-dev, bc) skips its line and says so.  Process times are CPU seconds (user + system) of
# the whole process, medians of RUNS runs taken in turn with the peer's;
# the machine may be busy, so read the ratios rather than the figures.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
build="$here/build-release"
timeproc="python3 $here/bench/timeproc.py"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVR_BENCH=ON >/dev/null
targets="bench_engine kavr-tc kavrc"
if ninja -C "$build" -t targets all 2>/dev/null | grep -q '^tc_peer_ffmpeg:'; then
  targets="$targets tc_peer_ffmpeg"
fi
# shellcheck disable=SC2086
cmake --build "$build" -j8 --target $targets >/dev/null
static_build="$here/build-release-static"
cmake -S "$here" -B "$static_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DKAVR_STATIC_TOOLS=ON >/dev/null
cmake --build "$static_build" -j8 --target kavr-tc kavrc >/dev/null

kavr_tc="$build/tools/kavr-tc/kavr-tc"
kavrc="$build/tools/kavrc/kavrc"
peer_tc="$build/bench/tc_peer_ffmpeg"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A day of drop-frame requests, and 250,000 lines of the same sum for
# kavrc and bc.
seq 0 2589407 | sed 's/^/render df ntsc /' >"$work/df_day.txt"
awk 'BEGIN { for (i = 0; i < 250000; i++) print "12 enter 34 +" }' >"$work/kavrc.txt"
awk 'BEGIN { for (i = 0; i < 250000; i++) print "12+34" }' >"$work/bc.txt"
: >"$work/empty.txt"

rows=()   # what|kavr|peer|ratio|goal|met
row() { rows+=("$1|$2|$3|$4|$5|$6"); }
# met RATIO OP LIMIT: yes or no
met() { python3 -c "import sys; r, op, l = float(sys.argv[1]), sys.argv[2], float(sys.argv[3]); print('yes' if (r <= l if op == '<=' else r < l) else 'no')" "$@"; }
per_request_ns() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]) * 1e9:.0f} ns/req')" "$@"; }

# kavr-tc against the FFmpeg line driver: at least 1.5x faster, so the
# ratio KAVR / peer at most 0.667.
if [ -x "$peer_tc" ]; then
  read -r a_cpu _ a_lines b_cpu _ b_lines ratio < <($timeproc "$runs" "$work/df_day.txt" "$kavr_tc" --vs "$peer_tc")
  [ "$a_lines" = 2589408 ] && [ "$b_lines" = 2589408 ] || echo "compare.sh: kavr-tc gave $a_lines lines, the peer $b_lines" >&2
  row "kavr-tc, a day of render df ntsc N (2,589,408 requests)" "$(per_request_ns "$a_cpu" 2589408)" \
      "FFmpeg av_timecode_make_string driver: $(per_request_ns "$b_cpu" 2589408)" "$(printf '%.2f' "$ratio")" "<= 0.667 (1.5x faster)" \
      "$(met "$ratio" '<=' 0.667)"
else
  row "kavr-tc, a day of render df ntsc N" "-" "skipped: libavutil-dev not installed" "-" "<= 0.667" "-"
fi

# kavrc against bc: at least as fast.
if command -v bc >/dev/null; then
  read -r a_cpu _ a_lines b_cpu _ b_lines ratio < <($timeproc "$runs" "$work/kavrc.txt" "$kavrc" --vs "bc -q" "$work/bc.txt")
  [ "$a_lines" = 250000 ] && [ "$b_lines" = 250000 ] || echo "compare.sh: kavrc gave $a_lines lines, bc $b_lines" >&2
  row "kavrc, 250,000 lines of 12 enter 34 +" "$(printf '%.3f s' "$a_cpu")" "bc, 12+34: $(printf '%.3f s' "$b_cpu")" \
      "$(printf '%.2f' "$ratio")" "<= 1.0" "$(met "$ratio" '<=' 1.0)"
else
  row "kavrc, 250,000 lines of 12 enter 34 +" "-" "skipped: bc not installed" "-" "<= 1.0" "-"
fi

# Start-up: a whole run on empty input, under 1 ms of CPU.  Measured with
# perf's task-clock where perf works: the CPU time of the program from its
# exec to its exit, which is what a user of a short run waits for.
# Without perf, the kernel's accounting of the finished child (timeproc)
# stands in; it also holds the fork and exec of the process that starts
# it, so it reads higher.  Beside each, a C program that does nothing,
# timed in turn with it, and bc.  Where valgrind is installed, the
# instructions each executes in user space (dynamic loading included) are
# counted too: those do not vary with how busy the machine is.
startup_rounds=$((runs * 2))
printf 'int main(void) { return 0; }\n' >"$work/empty_main.c"
${CC:-cc} -O2 -o "$work/empty_main" "$work/empty_main.c"
ms() { python3 -c "import sys; print(f'{float(sys.argv[1]) * 1e3:.2f}')" "$1"; }
median() { python3 -c "import statistics, sys; print(statistics.median(float(v) for v in sys.argv[1:]))" "$@"; }
instructions() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$work/empty.txt" 2>&1 |
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p'; }
# task_clock COMMAND...: seconds of task-clock, the mean of 20 runs
task_clock() {
  perf stat -x, -o "$work/perf.txt" -r 20 -e task-clock -- "$@" <"$work/empty.txt" >/dev/null 2>&1 &&
    awk -F, '$3 == "task-clock" { print $1 / 1000 }' "$work/perf.txt"
}
if task_clock "$work/empty_main" >/dev/null && [ -n "$(task_clock "$work/empty_main")" ]; then
  startup_how="perf task-clock"
else
  startup_how="rusage of the child"
fi
# startup_cpu COMMAND...: seconds of CPU of one start (one round's worth)
startup_cpu() {
  if [ "$startup_how" = "perf task-clock" ]; then
    task_clock "$@"
  else
    $timeproc 20 "$work/empty.txt" "$*" | cut -d' ' -f1
  fi
}
for prog in "kavrc" "kavr-tc" "kavrc static" "kavr-tc static"; do
  case "$prog" in
    kavrc) bin="$kavrc"; what="kavrc (dynamic, as packaged)" ;;
    kavr-tc) bin="$kavr_tc"; what="kavr-tc (dynamic, as packaged)" ;;
    "kavrc static") bin="$static_build/tools/kavrc/kavrc"; what="kavrc (KAVR_STATIC_TOOLS)" ;;
    *) bin="$static_build/tools/kavr-tc/kavr-tc"; what="kavr-tc (KAVR_STATIC_TOOLS)" ;;
  esac
  a=(); f=(); b=()
  for _ in $(seq "$startup_rounds"); do
    a+=("$(startup_cpu "$bin")"); f+=("$(startup_cpu "$work/empty_main")")
    command -v bc >/dev/null && b+=("$(startup_cpu bc -q)")
  done
  cpu="$(median "${a[@]}")"; fcpu="$(median "${f[@]}")"
  peer="empty C program: $(ms "$fcpu") ms"
  [ ${#b[@]} -gt 0 ] && peer="$peer; bc: $(ms "$(median "${b[@]}")") ms"
  ratio="$(python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$cpu" "$fcpu")"
  row "$what start-up, CPU of a run on empty input ($startup_how)" "$(ms "$cpu") ms" "$peer" "$ratio" "< 1 ms" \
      "$(met "$(ms "$cpu")" '<' 1.0)"
  if command -v valgrind >/dev/null; then
    peer="empty C program: $(instructions "$work/empty_main")"
    command -v bc >/dev/null && peer="$peer; bc: $(instructions bc -q)"
    row "$what start-up, instructions of a run on empty input" "$(instructions "$bin")" "$peer" "-" "-" "-"
  fi
done

# The engine against its floor, for every time type: the display's
# render (RenderMasked), Copy's plain format (FormatForCopy, format 0,
# which lays a masked time text in one pass), and the engine's two steps
# called one after the other (RenderDigits, then MaskDigits: what
# FormatForCopy once did for Copy, and the display still does for an X of
# another type), each within 2x of the floor of its rate (the zero-padded label from constant
# divisors and a two-digit table), over a day and over a day from 100
# hours (1,000,000 feet), and of the TV types under HD 50, HD 60 and HD 24
# over a day.  The repetitions of all of them are interleaved in a random order,
# so that a busy spell of the machine falls on engine and floor alike
# rather than on one of them.  Where valgrind is installed the
# instructions each executes per count are counted too (instructions.sh).
# RenderDigits alone (BM_Digits) stands beside the two calls as their
# first half: it makes the digits the floor makes, so the two calls take
# the floor and MaskDigits's reading back at the least.
"$build/bench/bench_engine" --benchmark_filter='BM_(Render|RenderLong|TwoCalls|TwoCallsLong|Digits|Format|FormatLong|Floor)/[0-4]/' \
  --benchmark_repetitions=$((runs * 2)) --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/engine.json" 2>/dev/null
: >"$work/instructions.txt"
if command -v valgrind >/dev/null; then
  # shellcheck disable=SC2046
  bash "$here/bench/instructions.sh" "$build/bench/bench_engine" $(python3 -c '
import json, sys
print(" ".join(b["run_name"] for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"))
' "$work/engine.json") >"$work/instructions.txt"
fi
while IFS='|' read -r what kavr floor ratio met; do
  row "$what" "$kavr" "$floor" "$ratio" "each <= 2.0" "$met"
done < <(python3 - "$work/engine.json" "$work/instructions.txt" <<'EOF'
import json, sys
names = ["TV Frames", "TV Drop Frame", "Film (HMS)", "35mm Film", "16mm Film"]
standards = {0: "", 2: " HD 50", 3: " HD 60", 4: " HD 24"}
median = {b["run_name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
          if b.get("aggregate_name") == "median"}
instr = dict(line.split() for line in open(sys.argv[2]) if line.strip())
ways = (("Render", "render"), ("TwoCalls", "two calls"), ("Format", "format 0"))
floors = [k.split("/", 1)[1] for k in median if k.startswith("BM_Floor/")]
for key in sorted(floors, key=lambda k: (int(k.split("/")[1]), int(k.split("/")[0]))):
    t, s = (int(n) for n in key.split("/"))
    for long_ in ("", "Long") if s == 0 else ("",):
        floor = median[f"BM_Floor/{key}"]
        fi = instr.get(f"BM_Floor/{key}")
        figures, ratios = [], []
        for way, what in ways:
            ns = median[f"BM_{way}{long_}/{key}"]
            i = instr.get(f"BM_{way}{long_}/{key}")
            figures.append(f"{what} {ns:.1f} ns" + (f" ({i} instr)" if i else ""))
            ratios.append(ns / floor)
            # the first of the two calls alone: what of them is RenderDigits
            digits = median.get(f"BM_Digits/{key}") if way == "TwoCalls" and not long_ else None
            if digits is not None:
                di = instr.get(f"BM_Digits/{key}")
                figures[-1] += f", of which RenderDigits {digits:.1f} ns" + (f" ({di} instr)" if di else "")
        day = "a day from 100 hours" if long_ else "a day"
        print(f"engine, {names[t]}{standards[s]}, {day}|{'; '.join(figures)}|floor {floor:.1f} ns"
              + (f" ({fi} instr)" if fi else "") + "|" + " / ".join(f"{r:.2f}" for r in ratios)
              + "|" + ("yes" if max(ratios) <= 2.0 else "no"))
EOF
)

echo
echo "KAVR side by side ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg); CPU medians of $runs runs)"
echo
echo "| What | KAVR | Peer or floor | Ratio KAVR/peer | Goal | Met |"
echo "|---|---|---|---|---|---|"
for r in "${rows[@]}"; do
  IFS='|' read -r a b c d e f <<<"$r"
  echo "| $a | $b | $c | $d | $e | $f |"
done
