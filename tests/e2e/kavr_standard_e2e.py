#!/usr/bin/env python3
"""kavr on a real X server of its own, under HD 60: the standard chosen
from the Option menu after its question, 59.94 drop frame typed and
computed across a minute's start (frames 00 to 03 are left out), the
standard and the type kept in the settings file and in force at the next
start; then HD 24 in the same way: 24 fps time code to the day's last
label, TV Drop Frame not offered, and iNtscPal=4 kept for the next start.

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


def choose_standard(x, key, name, artifacts=None):
    """Option > the standard of mnemonic KEY, after its question, with
    pictures of the menu and the question where ARTIFACTS is given."""
    before = set(x.windows(".*"))
    x.keys("alt+o")
    popup = wait_for(lambda: sorted(set(x.windows(".*")) - before), 3)
    check(popup, "Alt+O opens the Option menu")
    if artifacts:
        x.screenshot(popup[0], os.path.join(artifacts, "kavr-standard-menu.png"))
    before = set(x.windows("."))
    x.keys(key)
    question = wait_for(lambda: sorted(set(x.windows("^Selecting Standard$")) - before), 3)
    check(question, f"{name} from the Option menu asks whether the registers may be cleared")
    if artifacts:
        x.screenshot(question[0], os.path.join(artifacts, "kavr-standard-question.png"))
    x.keys("Return")   # OK
    check(x.gone("^Selecting Standard$"), f"the {name} question closes with Enter (OK)")


def exit_keeping(x, process, lines, name):
    """Exit, and the settings file holds LINES."""
    x.keys("alt+k", "x")
    check(exit_status(process) == 0, f"Exit ends kavr under {name} with status 0")
    held = settings_lines(x)
    for line in lines:
        check(line in held, f"the settings file holds {line}")


def restart_and_add_one(x, program, folder, typed, shown, name):
    """The next start is under the same standard and type: TYPED Enter, one
    frame more shows SHOWN."""
    process = start_program(x, program, folder)
    x.window(MAIN)
    x.type(typed + "\r1+")
    check(x.copied(shown) == shown, f"restarted under {name}: {typed} + 1 is {shown}")
    return process


def scenario(x, program, artifacts):
    folder = fresh_folder(program)
    process = start_program(x, program, folder)
    window = x.window(MAIN)

    # Option > HD 60 (the D of "H&D 60"), after the question.
    x.type("5")
    choose_standard(x, "d", "HD 60", artifacts)

    # TV Drop Frame at 59.94: 1:00;04 is the first label of minute 1, the
    # frame before it 59;59.
    x.keys("ctrl+d")
    x.type("10004\r")
    check(x.copied("1:00;04") == "1:00;04", "typed 1 0 0 0 4 Enter in TV Drop Frame: 1:00;04")
    x.type("1-")
    check(x.copied("59;59") == "59;59", "one frame less is 59;59: frames 00 to 03 are left out")
    x.screenshot(window, os.path.join(artifacts, "kavr-standard-hd60.png"))
    exit_keeping(x, process, ["iNtscPal=3", "iType=1"], "HD 60")
    shutil.copy2(x.user_settings(), os.path.join(artifacts, "kavr-standard.INI"))

    # The next start is under HD 60 in TV Drop Frame again.
    process = restart_and_add_one(x, program, folder, "5959", "1:00;04", "HD 60 in TV Drop Frame")
    exit_keeping(x, process, ["iNtscPal=3"], "HD 60")

    # Option > HD 24 (the 2 of "HD &24"): 24 frames a second, 23:59:59:22
    # and one frame the day's last label; Ctrl+D does nothing, as HD 24
    # has no drop frame.
    process = start_program(x, program, folder)
    window = x.window(MAIN)
    choose_standard(x, "2", "HD 24")
    x.keys("ctrl+d")
    x.type("23595922\r1+")
    check(x.copied("23:59:59:23") == "23:59:59:23", "HD 24: 23:59:59:22 + 1 is 23:59:59:23 in TV Frames")
    x.screenshot(window, os.path.join(artifacts, "kavr-standard-hd24.png"))
    exit_keeping(x, process, ["iNtscPal=4", "iType=0"], "HD 24")
    process = restart_and_add_one(x, program, folder, "595923", "1:00:00:00", "HD 24")
    exit_keeping(x, process, ["iNtscPal=4"], "HD 24")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
