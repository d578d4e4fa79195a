#!/usr/bin/env python3
"""kavr beside xcalc (x11-apps), on one private Xvfb in one run, each
started in turn, median of several runs: start-up CPU (from exec to the
window shown and settled), resident memory then, shared libraries loaded,
CPU per key (the same keystrokes to each), and wake-ups while idle.  CPU
is read from the kernel's per-thread scheduler accounts (nanoseconds), not
from clock ticks.  Given a second kavr (the one on the SDL2 backend), it
runs in turn with them, in a column of its own.

Usage: bench_xcalc.py KAVR_PROGRAM [RUNS [KAVR_ON_SDL]]
"""
import glob
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XServer, fresh_folder, missing_tools, wait_for  # noqa: E402

SETTLE_SECONDS = 0.5
IDLE_SECONDS = 2.0
# Seven digits typed and rubbed out again, three times: 42 keystrokes.
KEYS = ["1", "2", "3", "4", "5", "6", "7"] + ["BackSpace"] * 7
ROUNDS = 3


def tasks(pid):
    return glob.glob(f"/proc/{pid}/task/*")


def cpu_ns(pid):
    """CPU time of the process's threads so far, in nanoseconds."""
    total = 0
    for task in tasks(pid):
        try:
            total += int(open(os.path.join(task, "schedstat")).read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total


def switches(pid):
    """Context switches of the process's threads so far: each is a wake-up."""
    total = 0
    for task in tasks(pid):
        try:
            for line in open(os.path.join(task, "status")):
                if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total


def resident_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024.0
    return 0.0


def libraries(pid):
    return len({line.split()[-1] for line in open(f"/proc/{pid}/maps") if ".so" in line.split()[-1]})


def one_run(x, name, argv, title, cwd):
    process = subprocess.Popen(argv, env=x.env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for(lambda: x.windows(title), 10, 0.005)
        if not window:
            raise RuntimeError(f"{name}: no window appeared")
        time.sleep(SETTLE_SECONDS)
        start_cpu = cpu_ns(process.pid) / 1e6
        rss = resident_mb(process.pid)
        libs = libraries(process.pid)
        before = switches(process.pid)
        time.sleep(IDLE_SECONDS)
        idle = switches(process.pid) - before
        # The keyboard focus and the pointer on the window.
        x.run("xdotool", "windowfocus", str(window[0]), "mousemove", "--window", str(window[0]), "20", "20")
        time.sleep(0.2)
        before = cpu_ns(process.pid)
        for _ in range(ROUNDS):
            x.run("xdotool", "key", "--delay", "10", *KEYS)
        time.sleep(SETTLE_SECONDS)
        per_key = (cpu_ns(process.pid) - before) / 1e3 / (ROUNDS * len(KEYS))
        return start_cpu, rss, libs, per_key, idle
    finally:
        process.kill()
        process.wait(5)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    if missing_tools() or shutil.which("xcalc") is None:
        print("missing:", ", ".join(missing_tools() + ([] if shutil.which("xcalc") else ["xcalc (x11-apps)"])))
        return 1
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    peers = {"kavr": ([os.path.join(folder, os.path.basename(program))], "^KAVR", folder),
             "xcalc": (["xcalc"], "^Calculator$", folder)}
    folders = [folder]
    if len(sys.argv) > 3:
        sdl = os.path.abspath(sys.argv[3])
        folders.append(fresh_folder(sdl, [os.path.splitext(sdl)[0] + ".HLP"]))
        peers["on SDL"] = ([os.path.join(folders[-1], os.path.basename(sdl))], "^KAVR", folders[-1])
    results = {name: [] for name in peers}
    x = XServer()
    try:
        for _ in range(runs):
            for name, (argv, title, cwd) in peers.items():
                results[name].append(one_run(x, name, argv, title, cwd))
    finally:
        x.close()
        for made in folders:
            shutil.rmtree(made, ignore_errors=True)
    names = ["start-up CPU (ms)", "resident memory (MB)", "shared libraries", "CPU per key (us)",
             f"wake-ups idle {IDLE_SECONDS:.0f} s"]
    print(f"kavr beside xcalc on Xvfb, median of {runs} runs each:")
    sdl = "on SDL" in results
    print(f"  {'':24s} {'kavr':>9s} {'xcalc':>9s} {'ratio':>7s}" + (f" {'on SDL':>9s}" if sdl else ""))
    for i, label in enumerate(names):
        k = statistics.median(r[i] for r in results["kavr"])
        c = statistics.median(r[i] for r in results["xcalc"])
        ratio = f"{k / c:6.2f}x" if c else "     -"
        other = f" {statistics.median(r[i] for r in results['on SDL']):9.2f}" if sdl else ""
        print(f"  {label:24s} {k:9.2f} {c:9.2f} {ratio}{other}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
