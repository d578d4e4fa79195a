#!/usr/bin/env python3
"""kavr on a real X server of its own: keys clicked with the mouse and
typed, results read from the system clipboard, text pasted from it, menus,
the Copy Formats and Error Checking dialogs, a time-check question, a change
of standard, Exit from the menu, the settings file it leaves, a clean end
after another client destroyed its window, and no session bus started
where none runs.

Usage: kavr_desktop_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import sys
import time

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

MAIN = "^KAVR"


def cpu_seconds(pid):
    """User and system CPU time of a process so far."""
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
# The shown window starts below the caption (the OS title bar's part): the
# client area lies inside the 1-pixel frame, under the 20-row menu bar.
CLIENT_X, CLIENT_Y = 1, 20
# Key buttons, client pixels at base units 8 and 16: keypad 1 stands at
# (4, 154), its keys are 44 x 22 at twice their dialog units.
KEYPAD1 = (4, 154)
KEYS = {"1": (3, 42), "0": (28, 55), "Enter": (81, 55), "+": (81, 42), "5": (28, 29)}
MENU_BAR = {"KAVR": 20, "Edit": 75, "Option": 125, "Help": 180}   # x of each title, y 9


class Kavr:
    def __init__(self, x, program, folder):
        self.x = x
        self.folder = folder
        self.process = start_program(x, program, folder)
        self.window = x.window(MAIN)

    def press(self, caption):
        kx, ky = KEYS[caption]
        cx = KEYPAD1[0] + kx * 2 + 22
        cy = KEYPAD1[1] + ky * 2 + 11
        self.x.click(self.window, CLIENT_X + cx, CLIENT_Y + cy)

    def exit_by_menu(self):
        """KAVR > Exit by its keys: kavr ends with status 0."""
        self.x.keys("alt+k", "x")
        status = exit_status(self.process)
        output = self.process.stdout.read()
        check(status == 0, f"Exit ends kavr with status 0 ({status}; {output.strip()!r})")

    def menu_by_mouse(self, title, item_row):
        """Opens a menu bar popup with a click and, once it is up, clicks its
        item_row-th item (items are 20 rows high, from just below the bar)."""
        before = set(self.x.windows(".*"))
        self.x.click(self.window, MENU_BAR[title], 9)
        check(wait_for(lambda: set(self.x.windows(".*")) - before, 3), f"the {title} menu opens on a click")
        self.x.click(self.window, MENU_BAR[title] + 30, 20 + 10 + 20 * item_row)


def scenario(x, program, artifacts):
    folder = fresh_folder(program, [os.path.splitext(program)[0] + ".HLP"])
    app = Kavr(x, program, folder)
    left, top, width, height = x.geometry(app.window)
    check((left, top) == (180, 26), f"first start: the window stands at 180, 26 (it is at {left}, {top})")
    check(width == 222, f"the window is 222 pixels wide ({width})")
    x.screenshot(app.window, os.path.join(artifacts, "kavr-desktop-start.png"))

    # 1 0 0 0 0 by mouse, Enter by mouse, 5 + from the keyboard.
    for caption in ["1", "0", "0", "0", "0", "Enter"]:
        app.press(caption)
    x.type("5+")
    check(x.copied("1:00:05") == "1:00:05", "clicked 1 0 0 0 0 Enter, typed 5 +, Copy gives 1:00:05")
    x.screenshot(app.window, os.path.join(artifacts, "kavr-desktop-main.png"))

    # Paste what another program put on the clipboard.
    x.set_clipboard("Time: 01:02:03:04 NDF")
    x.keys("ctrl+v")
    check(x.copied("1:02:03:04") == "1:02:03:04", "pasted 'Time: 01:02:03:04 NDF' shows 1:02:03:04")

    # The Edit menu's Copy, chosen with the mouse.
    x.set_clipboard("-")
    app.menu_by_mouse("Edit", 0)
    got = wait_for(lambda: x.clipboard() == "1:02:03:04", 3)
    check(got, "Edit > Copy chosen with the mouse copies the display")

    # Time checking on (Error Checking dialog, keyboard), then an invalid time.
    x.keys("alt+o", "e")
    x.window("^Error Checking/Reporting$")
    x.keys("Tab", "Tab", "Tab", "space", "Return")
    check(x.gone("^Error Checking/Reporting$"), "the Error Checking dialog closes with Enter")
    x.type("9999")
    before = set(x.windows("."))
    x.keys("Return")
    question = wait_for(lambda: sorted(set(x.windows(".")) - before), 3)
    check(question, "an invalid time (99:99) asks whether it may be used")
    x.screenshot(question[0], os.path.join(artifacts, "kavr-desktop-question.png"))
    x.keys("Return")   # Yes
    check(wait_for(lambda: not (set(x.windows(".")) - before), 3), "the question closes with Enter (Yes)")
    check(x.copied("1:42:09") == "1:42:09", "answered Yes: 99 seconds 99 frames are 1:42:09")

    # Copy Formats: format 7 for TV Frames, then Copy formatted.
    x.keys("alt+o", "f")
    dialog = x.window("^Copy Formats$")
    x.screenshot(dialog, os.path.join(artifacts, "kavr-desktop-formats.png"))
    x.keys(*(["Down"] * 7), "Return")
    check(x.gone("^Copy Formats$"), "the Copy Formats dialog closes with Enter")
    x.keys("alt+o", "c")
    formatted = "00:01:42:09 Non-Drop Frame"
    check(x.copied(formatted) == formatted, f"Copy formatted with format 7 gives {formatted!r}")

    # The standard: PAL, after the question.
    before = set(x.windows("."))
    x.keys("alt+o", "p")
    check(wait_for(lambda: set(x.windows(".")) - before, 3), "PAL asks whether the registers may be cleared")
    x.keys("Return")   # OK
    check(wait_for(lambda: not (set(x.windows(".")) - before), 3), "the question closes with Enter (OK)")

    # Help > Contents opens the help window; the program then idles (no
    # focus passed back and forth between the two windows) and the help
    # window takes the keys until it is closed.
    x.keys("alt+h", "c")
    help_window = x.window("^KAVR Help$")
    busy = cpu_seconds(app.process.pid)
    time.sleep(1.0)
    busy = cpu_seconds(app.process.pid) - busy
    check(busy < 0.1, f"with help open kavr idles ({busy * 1000:.0f} ms of CPU in 1 s)")
    x.screenshot(help_window, os.path.join(artifacts, "kavr-desktop-help.png"))
    x.keys("alt+o")   # Cl&ose
    check(x.gone("^KAVR Help$"), "the help window closes with its Close button (Alt+O)")
    check(wait_for(lambda: x.focus() == app.window, 3), f"the keyboard is back with kavr ({x.focus()}, kavr is {app.window})")

    # Exit through the menu.
    app.exit_by_menu()

    # No settings file stood beside the program: the user's own was written.
    check(not os.path.exists(os.path.join(folder, "kavr.INI")), "nothing is written beside the program")
    ini = open(x.user_settings()).read()
    shutil.copy2(x.user_settings(), os.path.join(artifacts, "kavr-desktop.INI"))
    for line in ["[KAVR]", "iPosition=180 26", "iType=0", "[Option]", "iFormatOn=1", "iNtscPal=1",
                 "[Error]", "bTimeError=1", "[Formats]", "iTVFrames=7"]:
        check(line in ini.splitlines(), f"the settings file holds {line}")

    # Another client destroys kavr's window; told to end (SIGTERM, as a
    # session's end does), kavr ends well: the X error its last requests on
    # that window bring back as it closes the display is no failure.
    app = Kavr(x, program, folder)
    x.destroy(app.window)
    check(x.gone(MAIN), "another client has destroyed kavr's window")
    app.process.terminate()
    status = exit_status(app.process)
    output = app.process.stdout.read()
    check(status == 0 and "X Error" not in output,
          f"kavr ends with status 0 after its window was destroyed ({status}; {output.strip()!r})")

    # Where no session bus runs, kavr starts none: the dbus-launch first on
    # PATH (which would start one) is never run, and kavr works as ever.
    tools = os.path.join(folder, "tools")
    os.mkdir(tools)
    launched = os.path.join(folder, "dbus-launch-was-run")
    with open(os.path.join(tools, "dbus-launch"), "w") as script:
        script.write(f"#!/bin/sh\ntouch '{launched}'\nexit 1\n")
    os.chmod(os.path.join(tools, "dbus-launch"), 0o755)
    kept = dict(x.env)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
        x.env.pop(name, None)
    x.env["PATH"] = tools + os.pathsep + x.env.get("PATH", "")
    try:
        app = Kavr(x, program, folder)
        x.keys("ctrl+x")
        x.type("1f")
        check(x.copied("1F") == "1F", "without a session bus kavr takes Hexadecimal and 1 f, and Copy gives 1F")
        app.exit_by_menu()
    finally:
        x.env.clear()
        x.env.update(kept)
    check(not os.path.exists(launched), "without a session bus kavr runs no dbus-launch")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
