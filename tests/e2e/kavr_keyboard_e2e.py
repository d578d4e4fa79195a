#!/usr/bin/env python3
"""kavr on an X server of its own with no window manager: keys typed ahead,
faster than the program's 62 ms button flash, through menus chosen by keys
and by the mouse, a dialog and a question opened and closed among them, are
all handled in order, and afterwards the program still holds the keyboard.
A click on a key brings the keyboard back to it from elsewhere.

Usage: kavr_keyboard_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys

from kavr_desktop_e2e import Kavr
from xsession import check, fresh_folder, run_scenario, wait_for

EXTRA_TOOLS = ("xwininfo",)


def scenario(x, program, artifacts):
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    app = Kavr(x, program, folder)
    check(wait_for(lambda: x.focus() == app.window, 3), "kavr has the keyboard when it starts")

    def typed(*steps):
        """Runs xdotool steps one after the other with no pause between:
        ("type", text) or ("key", name, ...), keys 30 ms apart."""
        for kind, *what in steps:
            x.run("xdotool", kind, "--delay", "30", *what, timeout=30)

    def still_holds(what):
        check(wait_for(lambda: x.focus() == app.window, 5),
              f"{what}: the main window holds the keyboard ({x.focus()}, kavr is {app.window})")

    # Option > Copy formatted by its keys behind digits still waiting (on),
    # then again (off) behind a digit.
    x.set_clipboard("-")
    typed(("type", "1000000"), ("key", "alt+o", "c"))
    still_holds("after a menu chosen by keys typed ahead")
    typed(("type", "5"), ("key", "alt+o", "c"), ("key", "ctrl+c"))
    got = x.copied("10:00:00:05")
    check(got == "10:00:00:05", f"1000000, Alt+O C, 5, Alt+O C typed ahead: no key is lost ({got!r})")
    still_holds("after another one")

    # Edit > Copy chosen with the mouse while typed keys still wait.
    x.set_clipboard("-")
    typed(("type", "r123"))
    app.menu_by_mouse("Edit", 0)
    check(wait_for(lambda: x.clipboard() == "1:23", 5), "Edit > Copy chosen by mouse behind typed keys copies 1:23")
    typed(("type", "4"), ("key", "ctrl+c"))
    got = x.copied("13:04")
    check(got == "13:04", f"the keys after it arrive (1234, 12 seconds 34 frames, is 13:04; {got!r})")
    still_holds("after a menu chosen by mouse")

    # A dialog and a question opened and closed by keys typed ahead.
    x.set_clipboard("-")
    typed(("type", "r1"), ("key", "alt+o", "e"), ("key", "Escape"), ("type", "2"), ("key", "alt+o", "p"),
          ("key", "Escape"), ("type", "3"), ("key", "ctrl+c"))
    got = x.copied("1:23")
    check(got == "1:23", f"digits typed ahead around the Error Checking dialog and the PAL question all arrive ({got!r})")
    still_holds("after a dialog and a question")
    x.run("import", "-window", "root", os.path.join(artifacts, "kavr-keyboard-typed-ahead.png"))

    # The keyboard elsewhere (on the desktop): a click on a key brings it back.
    typed(("type", "r"))
    root = x.run("xwininfo", "-root", "-int").split("Window id:")[1].split()[0]
    x.run("xdotool", "windowfocus", root)
    check(wait_for(lambda: x.focus() != app.window, 3), "the keyboard is taken elsewhere")
    x.set_clipboard("-")
    app.press("1")
    still_holds("a click on a key")
    typed(("type", "0"), ("key", "ctrl+c"))
    got = x.copied("10")
    check(got == "10", f"after a click on 1, typed 0 arrives (10; {got!r})")

    app.exit_by_menu()
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario, EXTRA_TOOLS))
