#!/usr/bin/env python3
"""kavr on an X server of its own: Edit > Tape... (Ctrl+T) opens the tape
window beside kavr; it follows the work as it goes on; Copy Tape puts the
whole tape on the clipboard and Clear Tape empties it, both clicked with
the mouse, after which both are grey; Esc closes the window.

Usage: kavr_tape_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys
import time

from kavr_desktop_e2e import Kavr
from xsession import check, fresh_folder, run_scenario, wait_for

TAPE = "^KAVR Tape$"


def scenario(x, program, artifacts):
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    app = Kavr(x, program, folder)
    check(wait_for(lambda: x.focus() == app.window, 3), "kavr has the keyboard when it starts")
    x.type("10000")
    x.keys("Return")
    x.type("5+")
    check(x.copied("1:00:05") == "1:00:05", "10000 Enter 5 + gives 1:00:05")

    x.keys("ctrl+t")
    tape = x.window(TAPE)
    left, top, width, height = x.geometry(tape)
    main_left, main_top, main_width, _ = x.geometry(app.window)
    check(left >= main_left + main_width and top == main_top,
          f"the tape window opens beside kavr ({left}, {top}; kavr ends at {main_left + main_width})")

    # The work goes on with the window open; the tape follows it.
    app.press("5")
    app.press("+")
    check(x.copied("1:00:10") == "1:00:10", "5 + clicked on the keys with the tape window open gives 1:00:10")
    x.screenshot(tape, os.path.join(artifacts, "kavr-tape-window.png"))

    # The buttons stand side by side along the bottom, 14 dialog units high.
    button_y = height - 1 - 8 - 14
    x.set_clipboard("-")
    x.click(tape, width // 4, button_y)        # Copy Tape
    expected = "1:00:00\n+ 5\n= 1:00:05\n+ 5\n= 1:00:10\n"
    got = wait_for(lambda: (lambda text: text if text == expected else None)(x.clipboard()), 3) or x.clipboard()
    check(got == expected, f"Copy Tape puts the whole tape on the clipboard ({got!r})")

    x.click(tape, width * 3 // 4, button_y)    # Clear Tape
    x.set_clipboard("-")
    x.click(tape, width // 4, button_y)        # now grey: nothing to copy
    time.sleep(0.5)
    check(x.clipboard() == "-", f"after Clear Tape, Copy Tape is grey and copies nothing ({x.clipboard()!r})")

    # The sum itself is untouched, and Esc closes the window.
    x.run("xdotool", "windowfocus", str(tape))
    x.keys("Escape")
    check(x.gone(TAPE), "Esc closes the tape window")
    check(x.copied("1:00:10") == "1:00:10", "X still holds 1:00:10")

    app.exit_by_menu()
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
