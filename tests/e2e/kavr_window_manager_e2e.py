#!/usr/bin/env python3
"""kavr under a window manager (openbox) on an X server of its own: the OS
title bar carries the caption, the saved position is the frame's, "Always
on top" reaches the window manager, minimise and restore by the window
manager keep the program working (digits typed at once after a restore,
also behind keys still waiting, all arrive), a window restored or uncovered
shows what it showed (a typed entry as typed), and the position is saved again without drifting by the frame's
borders.

Usage: kavr_window_manager_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import subprocess
import sys

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

EXTRA_TOOLS = ("openbox", "xprop", "xwininfo", "xmessage")

# Around the display text in the shown window (below the frame and the
# menu bar; the display field is at client pixels 28..182 x 16..44).
DISPLAY_TEXT = (40, 42, 140, 24)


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
    # The Motif hints window managers read for a frame's boxes: the main
    # window has a minimise box and no maximise box, nor a sizing border.
    hints = x.run("xprop", "-id", str(window), "_MOTIF_WM_HINTS").split("=")[-1]
    flags, functions, decorations = (int(v, 16) for v in hints.replace(",", " ").split()[:3])
    check(flags & 3 == 3 and functions & (2 | 16) == 0 and functions & 8 and decorations & 64 == 0 and decorations & 32,
          f"the frame is asked for a minimise box and no maximise box or resizing ({hints.strip()})")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-wm-start.png"))

    x.keys("alt+o", "a")   # Always on top, off
    check(wait_for(lambda: "_NET_WM_STATE_ABOVE" not in states(x, window), 3), "Always on top can be turned off")

    def display():
        return x.pixels(window, *DISPLAY_TEXT)

    def settled():
        """The display once it is drawn (not a bare window) and stays the same
        over two looks, or None."""
        first = display()
        second = display()
        return first if first is not None and first == second and len(set(first)) > 1 else None

    def copied(expected):
        """Waits for the clipboard to hold expected; the text it holds."""
        wait_for(lambda: x.clipboard() == expected, 5)
        return x.clipboard()

    def minimise_and_restore():
        x.run("xdotool", "windowminimize", str(window))
        minimised = wait_for(lambda: "_NET_WM_STATE_HIDDEN" in states(x, window), 3)
        x.run("xdotool", "windowactivate", "--sync", str(window))
        return minimised and wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in states(x, window), 3)

    # 99 frames typed in TV Frames show as typed, and still so after a
    # restore: the display is shown as it stands, not X rendered anew (3:09).
    x.type("99")
    x.set_clipboard("-")
    x.keys("ctrl+c")
    got = copied("3:09")
    check(got == "3:09", f"99 typed in TV Frames is 3:09 ({got!r})")
    as_typed = wait_for(settled, 3)
    check(minimise_and_restore(), "the window manager minimises and restores it")
    check(wait_for(lambda: settled() == as_typed, 3), "restored, the display still shows 99 as typed")

    # Another window covers kavr and goes: the uncovered display is as it was.
    left, top, width, height = x.geometry(window)
    cover = subprocess.Popen(["xmessage", "-geometry", f"{width + 40}x{height + 40}+{left - 20}+{top - 40}",
                              "covering kavr"], env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        covered = wait_for(lambda: display() not in (None, as_typed), 3)
    finally:
        cover.terminate()
        cover.wait(5)
    check(covered, "another window covers kavr's display")
    check(wait_for(lambda: display() == as_typed, 3), "uncovered, the display still shows 99 as typed")

    # Digits typed at once after a restore, no pause, then Ctrl+C at once.
    x.type("r")
    x.set_clipboard("-")
    check(minimise_and_restore(), "minimised and restored again")
    x.type("102030")
    x.keys("ctrl+c")
    got = copied("10:21:00")
    check(got == "10:21:00", f"after restoring, the digits typed at once all arrive (102030 is 10:21:00) ({got!r})")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-wm-restored.png"))

    # Keys typed ahead while the program still flashes earlier ones, with a
    # minimise and a restore among them; Ctrl stays held while the program
    # catches up, so its re-reading of the keyboard sees it held.
    x.set_clipboard("-")
    x.type("r12345678")
    x.keys("Return")
    check(minimise_and_restore(), "minimised and restored while earlier keys still wait")
    x.type("102030+")
    x.run("xdotool", "keydown", "ctrl", "sleep", "1", "key", "c", "keyup", "ctrl", timeout=20)
    got = copied("12:45:19:18")
    check(got == "12:45:19:18", f"no key typed ahead across the restore is lost (12345678 Enter 102030 + is 12:45:19:18) ({got!r})")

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
