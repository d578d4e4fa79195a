#!/usr/bin/env python3
"""kavr on a real X server of its own, under HD 60: the standard chosen
from the Option menu after its question, 59.94 drop frame typed and
computed across a minute's start (frames 00 to 03 are left out), the
standard and the type kept in the settings file and in force at the next
start.

Usage: kavr_standard_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

MAIN = "^KAVR"


def settings_lines(x):
    return open(x.user_settings()).read().splitlines()


def scenario(x, program, artifacts):
    folder = fresh_folder(program)
    process = start_program(x, program, folder)
    window = x.window(MAIN)

    # Option > HD 60 (the D of "H&D 60"), after the question.
    x.type("5")
    before = set(x.windows(".*"))
    x.keys("alt+o")
    popup = wait_for(lambda: sorted(set(x.windows(".*")) - before), 3)
    check(popup, "Alt+O opens the Option menu")
    x.screenshot(popup[0], os.path.join(artifacts, "kavr-standard-menu.png"))
    before = set(x.windows("."))
    x.keys("d")
    question = wait_for(lambda: sorted(set(x.windows("^Selecting Standard$")) - before), 3)
    check(question, "HD 60 from the Option menu asks whether the registers may be cleared")
    x.screenshot(question[0], os.path.join(artifacts, "kavr-standard-question.png"))
    x.keys("Return")   # OK
    check(x.gone("^Selecting Standard$"), "the question closes with Enter (OK)")

    # TV Drop Frame at 59.94: 1:00;04 is the first label of minute 1, the
    # frame before it 59;59.
    x.keys("ctrl+d")
    x.type("10004\r")
    check(x.copied("1:00;04") == "1:00;04", "typed 1 0 0 0 4 Enter in TV Drop Frame: 1:00;04")
    x.type("1-")
    check(x.copied("59;59") == "59;59", "one frame less is 59;59: frames 00 to 03 are left out")
    x.screenshot(window, os.path.join(artifacts, "kavr-standard-hd60.png"))

    x.keys("alt+k", "x")
    check(exit_status(process) == 0, "Exit ends kavr with status 0")
    lines = settings_lines(x)
    shutil.copy2(x.user_settings(), os.path.join(artifacts, "kavr-standard.INI"))
    for line in ["iNtscPal=3", "iType=1"]:
        check(line in lines, f"the settings file holds {line}")

    # The next start is under HD 60 in TV Drop Frame again.
    process = start_program(x, program, folder)
    x.window(MAIN)
    x.type("5959\r1+")
    check(x.copied("1:00;04") == "1:00;04", "restarted: 59;59 + 1 is 1:00;04 (HD 60, TV Drop Frame)")
    x.keys("alt+k", "x")
    check(exit_status(process) == 0, "Exit ends kavr with status 0 again")
    check("iNtscPal=3" in settings_lines(x), "the settings file still holds iNtscPal=3")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
