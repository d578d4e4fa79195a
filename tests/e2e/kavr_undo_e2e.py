#!/usr/bin/env python3
"""kavr on an X server of its own: an editor adds up the durations of ten
clips from the keyboard, mistypes a digit of the fifth, takes it back with
Ctrl+Z, types the right one, finishes the sum and reads it with Ctrl+C.
Ctrl+Z then takes back the last addition and Ctrl+Y does it again.

Usage: kavr_undo_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys

from kavr_desktop_e2e import Kavr
from xsession import check, fresh_folder, run_scenario, wait_for

# TV Frames under NTSC: the ten durations as typed (1:00:00 is 10000).
DURATIONS = ["10000", "215", "1000", "4510", "10203", "29", "30000", "1212", "505", "2000"]
# Their sum: 11954 frames.
SUM = "6:38:14"


def scenario(x, program, artifacts):
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    app = Kavr(x, program, folder)
    check(wait_for(lambda: x.focus() == app.window, 3), "kavr has the keyboard when it starts")

    x.type(DURATIONS[0])
    x.keys("Return")
    for i, duration in enumerate(DURATIONS[1:], start=2):
        if i == 5:
            x.type(duration[:-1] + "4")        # 10204: the last digit wrong
            got = x.copied("1:02:04")
            check(got == "1:02:04", f"the fifth duration mistyped shows 1:02:04 ({got!r})")
            x.keys("ctrl+z")                   # the 4 back
            got = x.copied("10:20")
            check(got == "10:20", f"Ctrl+Z takes the mistyped digit back: 10:20 ({got!r})")
            x.type(duration[-1] + "+")
        else:
            x.type(duration + "+")
    got = x.copied(SUM)
    check(got == SUM, f"ten durations with one mistake taken back add up to {SUM} ({got!r})")
    x.screenshot(app.window, os.path.join(artifacts, "kavr-undo-sum.png"))

    x.keys("ctrl+z")                           # the last + back: 2000 is typed again
    got = x.copied("20:00")
    check(got == "20:00", f"Ctrl+Z takes the last addition back ({got!r})")
    x.keys("ctrl+y")
    got = x.copied(SUM)
    check(got == SUM, f"Ctrl+Y does it again ({got!r})")

    app.exit_by_menu()
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
