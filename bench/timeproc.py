#!/usr/bin/env python3
"""timeproc.py - times whole processes for bench/compare.sh.

    timeproc.py RUNS INPUT COMMAND [--vs COMMAND_B [INPUT_B]]

Runs COMMAND (a shell-style word list, no shell) RUNS times with INPUT as
its standard input and its standard output read through a pipe and thrown
away; with --vs, COMMAND_B runs in turn with it (A B A B ...), so that a
drift of the machine's speed falls on both, on INPUT_B if given.  Each run's CPU time (user +
system) is the kernel's accounting of the finished child.  Prints one line
of medians:  a_cpu_s a_wall_s a_lines [b_cpu_s b_wall_s b_lines ratio]
where ratio is the median of the pair-by-pair CPU ratios A/B.  A run that
exits with a non-zero status stops the timing with a message.
"""
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(argv, input_path):
    with open(input_path, "rb") as stdin:
        start = time.monotonic()
        proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        lines = 0
        while True:
            chunk = proc.stdout.read(1 << 20)
            if not chunk:
                break
            lines += chunk.count(b"\n")
        proc.stdout.close()
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"timeproc.py: {' '.join(argv)} exited with {code}")
    return usage.ru_utime + usage.ru_stime, wall, lines


def main():
    args = sys.argv[1:]
    if len(args) not in (3, 5, 6) or (len(args) >= 5 and args[3] != "--vs"):
        sys.exit(__doc__)
    runs = int(args[0])
    commands = [(shlex.split(args[2]), args[1])]
    if len(args) >= 5:
        commands.append((shlex.split(args[4]), args[5] if len(args) == 6 else args[1]))
    for argv, input_path in commands:   # one warm-up run each, not counted
        run_once(argv, input_path)
    results = [[] for _ in commands]
    for _ in range(runs):
        for i, (argv, input_path) in enumerate(commands):
            results[i].append(run_once(argv, input_path))
    out = []
    for r in results:
        out += [statistics.median(x[0] for x in r), statistics.median(x[1] for x in r), r[-1][2]]
    if len(commands) == 2:
        out.append(statistics.median(a[0] / b[0] if b[0] > 0 else float("inf")
                                     for a, b in zip(results[0], results[1])))
    print(" ".join(f"{v:.6g}" if isinstance(v, float) else str(v) for v in out))


if __name__ == "__main__":
    main()
