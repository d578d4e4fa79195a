#!/usr/bin/env python3
"""Desktop figures of kavr on a private Xvfb, median of several runs:
time from start to the first frame shown, peak memory, CPU while idle, and
the time from a key reaching the program to the pressed button and to the
changed display on the screen, and from Ctrl+V to the pasted digits shown,
for a short clipboard text (the floor) and for one of 2 MiB.  Timings come from the program's own trace
(KAVR_TRACE, written by the desktop backend with the monotonic clock).

Peak memory moves by up to 0.4 MB from run to run: the kernel maps in each
shared library's pages in 64 KiB blocks around those used, and where the
blocks fall depends on the library's random load address.  To compare the
memory of two builds, run both under `setarch -R` too (addresses fixed:
each build's figure is then the same in every run).

Usage: bench_desktop.py KAVR_PROGRAM [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XServer, exit_status, fresh_folder, missing_tools, start_program, wait_for  # noqa: E402

# The display field (static 303) in the main window's surface pixels: the
# client area starts inside the 1-pixel frame under the caption and menu bar
# (1, 41); the field is at (58, 26) of the client, 102 x 16.
DISPLAY_RECT = (59, 67, 161, 83)
IDLE_SECONDS = 2.0
PASTES = (("short", b"42"), ("2 MiB", b"42 " + b"x" * (2 << 20)))
VK_V = 0x56


def read_trace(path):
    events = []
    if os.path.exists(path):
        for line in open(path):
            parts = line.split()
            if len(parts) == 7:
                events.append((parts[0], int(parts[1]), [int(v) for v in parts[2:]]))
    return events


def overlaps(rect, other):
    return rect[0] < other[2] and other[0] < rect[2] and rect[1] < other[3] and other[1] < rect[3]


def cpu_ms(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])   # utime + stime
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def peak_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024.0
    return 0.0


def one_run(x, program):
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    trace = os.path.join(folder, "trace.txt")
    x.env["KAVR_TRACE"] = trace
    start = time.monotonic_ns()
    process = start_program(x, program, folder)
    first = wait_for(lambda: [e for e in read_trace(trace) if e[0] == "present"], 5)
    if not first:
        raise RuntimeError("no frame was shown")
    first_frame_ms = (first[0][1] - start) / 1e6
    x.window("^KAVR")
    time.sleep(0.3)

    before = cpu_ms(process.pid)
    time.sleep(IDLE_SECONDS)
    idle_cpu_ms = cpu_ms(process.pid) - before

    pushed, shown = [], []
    for digit in "123":
        count = len(read_trace(trace))
        x.type(digit)
        wait_for(lambda: len([e for e in read_trace(trace)[count:] if e[0] == "present"]) >= 3, 3)
        time.sleep(0.15)
        events = read_trace(trace)[count:]
        keys = [e for e in events if e[0] == "key"]
        if not keys:
            continue
        key_ns = keys[0][1]
        presents = [e for e in events if e[0] == "present" and e[1] >= key_ns]
        if presents:
            pushed.append((presents[0][1] - key_ns) / 1e6)
        display = [e for e in presents if overlaps(e[2][1:5], DISPLAY_RECT)]
        if display:
            shown.append((display[0][1] - key_ns) / 1e6)
    pasted = [paste_ms(x, trace, data) for _, data in PASTES]
    peak = peak_mb(process.pid)
    x.keys("alt+k", "x")
    exit_status(process)
    return (first_frame_ms, peak, idle_cpu_ms, statistics.median(pushed), statistics.median(shown), *pasted)


def paste_ms(x, trace, data):
    """Another program offers data on the clipboard; the time from Ctrl+V
    reaching kavr to the display showing the pasted digits (NaN when Paste
    did not take them)."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=data, env=x.env, timeout=10,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=x.env, capture_output=True,
                                    timeout=10).stdout == data, 5)
    x.keys("r")
    time.sleep(0.2)
    count = len(read_trace(trace))
    x.keys("ctrl+v")
    def shown():
        events = read_trace(trace)[count:]
        keys = [e for e in events if e[0] == "key" and e[2][1] == VK_V]
        display = [e for e in events if keys and e[0] == "present" and e[1] >= keys[0][1]
                   and overlaps(e[2][1:5], DISPLAY_RECT)]
        return (display[0][1] - keys[0][1]) / 1e6 if display else None
    ms = wait_for(shown, 5)
    # Only a paste that took the digits counts: 42 frames copy as 1:12.
    x.set_clipboard("-")
    x.keys("ctrl+c")
    return ms if ms and wait_for(lambda: x.clipboard() == "1:12", 3) else float("nan")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    if missing_tools():
        print("missing:", ", ".join(missing_tools()))
        return 1
    x = XServer()
    try:
        results = [one_run(x, program) for _ in range(runs)]
    finally:
        x.close()
    names = ["start to first frame (ms)", "peak memory (MB)", f"CPU while idle {IDLE_SECONDS:.0f} s (ms)",
             "key to pressed button shown (ms)", "key to changed display shown (ms)"]
    names += [f"Ctrl+V to digits shown, {name} (ms)" for name, _ in PASTES]
    print(f"kavr on Xvfb, median of {runs} runs:")
    for i, name in enumerate(names):
        values = [r[i] for r in results]
        print(f"  {name:36s} {statistics.median(values):8.2f}   (min {min(values):.2f}, max {max(values):.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
