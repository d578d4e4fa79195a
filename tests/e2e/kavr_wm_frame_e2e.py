#!/usr/bin/env python3
"""kavr's frames under a window manager (openbox) on an X server of its
own: the window manager's frame replaces the program's, so the main window
is as wide as it is meant to be (222 pixels, frame included), clicks still
land on the keys, and dialogs and message boxes offer neither minimise nor
maximise.

Usage: kavr_wm_frame_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

EXTRA_TOOLS = ("openbox", "xprop", "xwininfo")
# Keypad 1 in the shown client area at base units 8 and 16: the menu bar
# (20 rows) above it, no frame of the program's beside it.
KEYPAD1 = (4, 20 + 154)


def extents(x, window):
    """The frame's (left, right, top, bottom) as the window manager reports them."""
    out = x.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    return [int(v) for v in out.split("=")[-1].replace(",", " ").split()] if "=" in out else None


def width_of(x, window):
    info = x.run("xwininfo", "-id", str(window))
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(values["Width"])


def allowed(x, window):
    return x.run("xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS")


def check_box_actions(x, window, name):
    actions = wait_for(lambda: (lambda a: a if "_NET_WM_ACTION_CLOSE" in a else None)(allowed(x, window)), 3) or ""
    check("_NET_WM_ACTION_CLOSE" in actions, f"the {name} can be closed by the window manager")
    check("_NET_WM_ACTION_MINIMIZE" not in actions, f"the {name} offers no minimise")
    check("_NET_WM_ACTION_MAXIMIZE" not in actions, f"the {name} offers no maximise")


def press(x, window, column, row):
    """Clicks keypad 1's key at a grid place (dialog units of its table)."""
    x.click(window, KEYPAD1[0] + column * 2 + 22, KEYPAD1[1] + row * 2 + 11)


def scenario(x, program, artifacts):
    folder = fresh_folder(program)
    process = start_program(x, program, folder)
    window = x.window("^KAVR")
    frame = wait_for(lambda: (lambda e: e if e and e[2] > 0 else None)(extents(x, window)), 3)
    check(frame is not None, "the window manager frames the main window")
    left, right, top, bottom = frame
    width = width_of(x, window)
    check(left + width + right == 222, f"the frame is 222 pixels wide ({left} + {width} + {right})")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-wm-frame.png"))

    # Keys still take their clicks: 1, 2, + after Enter, then Copy.
    x.run("xdotool", "windowactivate", "--sync", str(window))
    press(x, window, 3, 42)    # 1
    press(x, window, 81, 55)   # Enter
    press(x, window, 28, 42)   # 2
    press(x, window, 81, 42)   # +
    x.set_clipboard("-")
    x.keys("ctrl+c")
    check(wait_for(lambda: x.clipboard() == "3", 3), f"clicked 1 Enter 2 + gives 3 ({x.clipboard()!r})")

    # The Edit menu by mouse: its popup drops where the bar shows it, and
    # its first item (Copy) takes the click.
    x.set_clipboard("-")
    before = set(x.windows(".*"))
    x.click(window, 74, 9)
    popups = wait_for(lambda: set(x.windows(".*")) - before, 3)
    check(popups, "the Edit menu opens on a click")
    # A person chooses from the menu once it shows: the popup is mapped.
    viewable = lambda: all("IsViewable" in x.run("xwininfo", "-id", str(w)) for w in popups)
    check(wait_for(viewable, 3), "the Edit menu shows")
    # A person may click an item the moment the popup shows.
    x.click(window, 104, 20 + 10)
    check(wait_for(lambda: x.clipboard() == "3", 3), f"Edit > Copy chosen with the mouse copies 3 ({x.clipboard()!r})")

    x.keys("alt+o", "f")
    dialog = x.window("^Copy Formats$")
    check_box_actions(x, dialog, "Copy Formats dialog")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-wm-dialog.png"))
    x.keys("Escape")
    check(x.gone("^Copy Formats$"), "the Copy Formats dialog closes with Esc")

    before = set(x.windows("."))
    x.keys("alt+o", "p")
    box = wait_for(lambda: sorted(set(x.windows(".")) - before), 3)
    check(box, "PAL asks whether the registers may be cleared")
    check_box_actions(x, box[0], "message box")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-wm-question.png"))
    x.keys("Escape")
    check(wait_for(lambda: not (set(x.windows(".")) - before), 3), "the question closes with Esc")

    x.run("xdotool", "windowactivate", "--sync", str(window))
    x.keys("alt+k", "x")
    status = exit_status(process)
    check(status == 0, f"Exit ends kavr with status 0 ({status})")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario, EXTRA_TOOLS, window_manager="openbox"))
