#!/usr/bin/env python3
"""kavr under a window manager (openbox) on an X server of its own: the OS
title bar carries the caption, the saved position is the frame's, "Always
on top" reaches the window manager, minimise and restore by the window
manager keep the program working, and the position is saved again without
drifting by the frame's borders.

Usage: kavr_window_manager_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys

from xsession import check, exit_status, Failure, fresh_folder, run_scenario, start_program, wait_for

EXTRA_TOOLS = ("openbox", "xprop", "xwininfo")


def frame_of(x, window):
    """Top-left of the window's contents on the screen, and the frame's
    extents (left, right, top, bottom) as the window manager reports them."""
    info = x.run("xwininfo", "-id", str(window))
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    left = int(values["Absolute upper-left X"])
    top = int(values["Absolute upper-left Y"])
    extents = x.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    parts = [int(v) for v in extents.split("=")[-1].replace(",", " ").split()] if "=" in extents else [0, 0, 0, 0]
    return (left, top), parts


def states(x, window):
    return x.run("xprop", "-id", str(window), "_NET_WM_STATE")


def scenario(x, program, artifacts):
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    with open(os.path.join(folder, "kavr.INI"), "w") as ini:
        ini.write("[KAVR]\niPosition=300 200\n[Option]\niOnTop=1\n")
    process = start_program(x, program, folder)
    window = x.window("^KAVR")
    wait_for(lambda: frame_of(x, window)[1][2] > 0, 3)   # the frame is up
    (left, top), (bl, br, bt, bb) = frame_of(x, window)
    check((left - bl, top - bt) == (300, 200), f"the frame stands at the saved 300, 200 ({left - bl}, {top - bt})")
    check(bt > 0, f"the window manager's title bar carries the caption ({bt} rows)")
    check("_NET_WM_STATE_ABOVE" in states(x, window), "iOnTop=1 keeps the window above the others")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-wm-start.png"))

    x.keys("alt+o", "a")   # Always on top, off
    check(wait_for(lambda: "_NET_WM_STATE_ABOVE" not in states(x, window), 3), "Always on top can be turned off")

    x.run("xdotool", "windowminimize", str(window))
    check(wait_for(lambda: "_NET_WM_STATE_HIDDEN" in states(x, window), 3), "the window manager minimises it")
    x.run("xdotool", "windowactivate", "--sync", str(window))
    check(wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in states(x, window), 3), "and restores it")
    wait_for(lambda: x.run("xdotool", "getactivewindow").strip() == str(window), 3)
    x.type("42")
    x.set_clipboard("-")
    x.keys("ctrl+c")
    # 42 frames, copied as X renders afresh in TV Frames: 1 second 12 frames.
    check(wait_for(lambda: x.clipboard() == "1:12", 3), "after restoring, typing and Copy work (42 is 1:12)")

    x.keys("alt+k", "x")
    status = exit_status(process)
    output = process.stdout.read()
    check(status == 0, f"Exit ends kavr with status 0 ({status}; {output.strip()!r})")
    lines = open(os.path.join(folder, "kavr.INI")).read().splitlines()
    check("iPosition=300 200" in lines, "the position saved is the frame's again, without drifting")
    check("iOnTop=0" in lines, "iOnTop=0 is saved")
    shutil.rmtree(folder, ignore_errors=True)



if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario, EXTRA_TOOLS, window_manager="openbox"))
