"""kavr on an X server with two monitors (Xinerama), the primary one the
smaller: its window stays where it was saved across the primary's edge,
and a question is put up wholly on the primary monitor, as the screen's
metrics are the primary monitor's, not the whole screen's.

Usage: kavr_monitors_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
"""
import os
import sys

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

PRIMARY = (640, 480)
MONITORS = [PRIMARY, (1024, 768)]


def scenario(x, program, artifacts):
    heads = x.run("xdpyinfo", "-ext", "XINERAMA")
    check(f"head #1: {MONITORS[1][0]}x{MONITORS[1][1]}" in heads, "the server shows two monitors")
    folder = fresh_folder(program)
    with open(os.path.join(folder, "kavr.INI"), "w") as ini:
        ini.write("[KAVR]\niPosition=560 300\n")
    process = start_program(x, program, folder)
    window = x.window("^KAVR")
    left, top, width, height = x.geometry(window)
    check((left, top) == (560, 300), f"the window stands where it was saved, over the primary's edge ({left}, {top})")
    check(left + width > PRIMARY[0], "and reaches past the primary monitor")

    # Option > HD 60 asks its question: a box placed over its owner but
    # kept on the primary monitor, as a box is on Windows.
    before = set(x.windows(".*"))
    x.keys("alt+o")
    check(wait_for(lambda: set(x.windows(".*")) - before, 3), "Alt+O opens the Option menu")
    before = set(x.windows("."))
    x.keys("d")
    question = wait_for(lambda: sorted(set(x.windows("^Selecting Standard$")) - before), 3)
    check(question, "HD 60 from the Option menu asks its question")
    qx, qy, qw, qh = x.geometry(question[0])
    x.screenshot(question[0], os.path.join(artifacts, "kavr-monitors-question.png"))
    check(qx >= 0 and qy >= 0 and qx + qw <= PRIMARY[0] and qy + qh <= PRIMARY[1],
          f"the question is wholly on the primary monitor ({qx}, {qy}, {qw} x {qh})")
    x.keys("Escape")
    check(x.gone("^Selecting Standard$"), "Escape answers it")
    x.keys("alt+k", "x")
    check(exit_status(process) == 0, "Exit ends kavr with status 0")


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario, extra_tools=("xdpyinfo",), monitors=MONITORS))
