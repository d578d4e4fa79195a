#!/usr/bin/env python3
"""kavr with time checking on, on an X server of its own, once without a
window manager and once under openbox: a typed invalid time (1:60:00 in TV
Frames) survives being covered and uncovered (and, under the window manager,
minimised and restored) as typed, with no question put; and answering No to
the question that + asks puts up no second question, also under the window
manager, where the closing box uncovers the display.

Usage: kavr_repaint_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import subprocess
import sys
import time

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

EXTRA_TOOLS = ("openbox", "xprop", "xmessage")

# Around the display text in the shown window (the display field is at
# client pixels 28..182 x 16..44, below the menu bar).
DISPLAY_TEXT = (40, 42, 140, 24)


def states(x, window):
    return x.run("xprop", "-id", str(window), "_NET_WM_STATE")


def scenario_on(x, program, artifacts, name):
    folder = fresh_folder(program)
    with open(os.path.join(folder, "kavr.INI"), "w") as ini:
        ini.write("[Error]\nbTimeError=1\n")
    process = start_program(x, program, folder)
    window = x.window("^KAVR")
    others = set(x.windows(".")) - {window}

    def display():
        return x.pixels(window, *DISPLAY_TEXT)

    def settled():
        """The display once it is drawn and stays the same for a moment, or None."""
        first = display()
        time.sleep(0.3)
        second = display()
        return first if first is not None and first == second and len(set(first)) > 1 else None

    def new_windows():
        return sorted(set(x.windows(".")) - others - {window})

    def no_question(what):
        """No window of kavr's comes up for a while."""
        time.sleep(0.5)
        check(wait_for(lambda: not new_windows(), 1) is not None and not new_windows(),
              f"{name}: {what}: no question comes up ({new_windows()})")

    x.type("16000")
    as_typed = wait_for(settled, 3)
    check(as_typed, f"{name}: 1 6 0 0 0 typed in TV Frames shows (1:60:00)")
    x.screenshot(window, os.path.join(artifacts, f"kavr-repaint-{name}-typed.png"))

    # Another window covers kavr and goes.
    cover = subprocess.Popen(["xmessage", "-geometry", "400x400+0+0", "covering kavr"], env=x.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        check(wait_for(lambda: display() not in (None, as_typed), 3), f"{name}: another window covers the display")
    finally:
        cover.terminate()
        cover.wait(5)
    others = set(x.windows(".")) - {window}
    no_question("uncovered")
    check(wait_for(lambda: settled() == as_typed, 3), f"{name}: uncovered, the display still shows 1:60:00 as typed")

    if x.wm is not None:
        x.run("xdotool", "windowminimize", str(window))
        check(wait_for(lambda: "_NET_WM_STATE_HIDDEN" in states(x, window), 3), f"{name}: minimised")
        x.run("xdotool", "windowactivate", "--sync", str(window))
        check(wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in states(x, window), 3), f"{name}: restored")
        no_question("restored")
        check(wait_for(lambda: settled() == as_typed, 3), f"{name}: restored, the display still shows 1:60:00")

    # + asks whether the invalid time may be used; No ends it.
    x.type("+")
    question = wait_for(new_windows, 3)
    check(question and len(question) == 1, f"{name}: + asks one question ({question})")
    x.screenshot(question[0], os.path.join(artifacts, f"kavr-repaint-{name}-question.png"))
    x.keys("Tab", "Return")   # No
    check(wait_for(lambda: not new_windows(), 3), f"{name}: No closes the question")
    no_question("after No")
    check(wait_for(lambda: settled() == as_typed, 3), f"{name}: after No the display still shows 1:60:00")
    x.screenshot(window, os.path.join(artifacts, f"kavr-repaint-{name}-after-no.png"))

    x.keys("alt+k", "x")
    check(exit_status(process) == 0, f"{name}: Exit ends kavr with status 0")
    shutil.rmtree(folder, ignore_errors=True)


def scenario_plain(x, program, artifacts):
    scenario_on(x, program, artifacts, "plain")


def scenario_openbox(x, program, artifacts):
    check(x.wm is not None, "openbox runs")
    scenario_on(x, program, artifacts, "openbox")


if __name__ == "__main__":
    status = run_scenario(__doc__, scenario_plain, EXTRA_TOOLS)
    if status == 0:
        status = run_scenario(__doc__, scenario_openbox, EXTRA_TOOLS, window_manager="openbox")
    sys.exit(status)
