#!/usr/bin/env python3
"""kavr on an X server of its own, against what other programs of the
desktop do: clipboard texts of any size and any bytes put there by another
program (xclip), the PRIMARY selection a middle click pastes, the
Ctrl+Insert and Shift+Insert keys, the window icon the task bar shows, and
the scale taken from the desktop's settings (Xft.dpi, GDK_SCALE, KAVR_SCALE).

Usage: kavr_conventions_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import subprocess
import sys
import time

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

EXTRA_TOOLS = ("xprop", "xwininfo", "xrdb")
MAIN = "^KAVR"


def set_clipboard_bytes(x, data):
    """Another program (xclip) offers these bytes as the clipboard's text."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=data, env=x.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    served = lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=x.env, capture_output=True,
                                    timeout=10).stdout == data
    check(wait_for(served, 5), f"xclip serves {len(data)} bytes on the clipboard")


def width_of(x, window):
    info = x.run("xwininfo", "-id", str(window))
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(values["Width"])


def started(x, program, folder, env=None):
    """Starts kavr (with extra environment) and waits for its window."""
    saved = x.env
    x.env = dict(saved, **(env or {}))
    try:
        process = start_program(x, program, folder)
    finally:
        x.env = saved
    return process, x.window(MAIN)


def quit_program(x, process):
    x.keys("alt+k", "x")
    status = exit_status(process)
    check(status == 0, f"Exit ends kavr with status 0 ({status})")


def clipboard_scenario(x, program, folder, artifacts):
    process, window = started(x, program, folder)
    x.run("xdotool", "windowfocus", "--sync", str(window))

    # Two MiB of text: pasted from its start (how fast: bench/bench_desktop.sh).
    big = b"42 " + b"x" * (2 << 20)
    set_clipboard_bytes(x, big)
    x.keys("ctrl+v")
    check(x.copied("1:12") == "1:12", "2 MiB of text on the clipboard paste their first digits 42")

    # A byte that is not UTF-8 is a Latin-1 character: it ends the digits.
    set_clipboard_bytes(x, b"12\xff34")
    x.keys("r", "ctrl+v")
    check(x.copied("12") == "12", "12<0xFF>34 pastes as 12, as the headless layer pastes it")

    # A NUL ends the text: a text starting with one is an empty text, and
    # Paste of it gives 0, a result: 5 Enter, Paste, 7 + then gives 7 (0
    # went up to Y), where a grey Paste would give 5 + 7 = 12.
    set_clipboard_bytes(x, b"\x0099")
    x.keys("r", "5", "Return", "ctrl+v")
    time.sleep(0.5)   # as a person looks at what the paste did
    x.keys("7", "plus")
    got = x.copied("7")
    check(got == "7", f"a text starting with NUL pastes as an empty text, 0 ({got!r})")

    # Copy offers the text as the PRIMARY selection too.
    x.type("7")
    x.keys("Return")
    check(x.copied("7") == "7", "Copy puts 7 on the clipboard")
    primary = x.run("xclip", "-o", "-selection", "primary", timeout=5)
    check(primary == "7", f"and offers it as the PRIMARY selection a middle click pastes ({primary!r})")

    # Ctrl+Insert copies and Shift+Insert pastes.
    x.type("8")
    check(x.copied("8", ["ctrl+Insert"]) == "8", "Ctrl+Insert copies")
    x.set_clipboard("01:02:03")
    x.keys("shift+Insert")
    check(x.copied("1:02:03") == "1:02:03", "Shift+Insert pastes")

    # The window icon: 32 x 32 pixels given to the OS.
    icon = x.run("xprop", "-id", str(window), "_NET_WM_ICON")
    check("Icon (32 x 32)" in icon, f"the window has the 32 x 32 KAVR icon ({icon[:60]!r})")
    with open(os.path.join(artifacts, "kavr-conventions-icon.txt"), "w") as art:
        art.write(icon)
    # The desktop groups the window under the desktop entry by its class
    # (StartupWMClass=kavr), and finds the process by its pid.
    wm = x.run("xprop", "-id", str(window), "WM_CLASS", "_NET_WM_PID")
    check('WM_CLASS(STRING) = "kavr", "kavr"' in wm, f"the window's class is kavr ({wm.strip()!r})")
    check(f"_NET_WM_PID(CARDINAL) = {process.pid}" in wm, "the window names the program's process")
    x.screenshot(window, os.path.join(artifacts, "kavr-conventions.png"))
    quit_program(x, process)


def scale_scenario(x, program, folder):
    cases = [
        ("no desktop setting", "", {}, 222),
        ("Xft.dpi 192", "Xft.dpi: 192\n", {}, 444),
        ("Xft.dpi 96 with GDK_SCALE=2", "Xft.dpi: 96\n", {"GDK_SCALE": "2"}, 444),
        ("KAVR_SCALE=1 over Xft.dpi 192", "Xft.dpi: 192\n", {"KAVR_SCALE": "1"}, 222),
    ]
    # The server keeps its resources between clients (it never resets,
    # as a desktop's never does).
    for case in cases:
        scale_case(x, program, folder, *case)


def scale_case(x, program, folder, name, resources, env, width):
    x.run("xrdb", "-nocpp", "-load", "-", stdin=resources)
    check(x.run("xrdb", "-query") == resources.replace(": ", ":\t"), f"{name}: the X resources are set")
    process, window = started(x, program, folder, env)
    got = width_of(x, window)
    check(got == width, f"{name}: the window is {width} pixels wide ({got})")
    x.run("xdotool", "windowfocus", "--sync", str(window))
    quit_program(x, process)


def scenario(x, program, artifacts):
    folder = fresh_folder(program)
    for name in ("GDK_SCALE", "KAVR_SCALE"):
        x.env.pop(name, None)
    clipboard_scenario(x, program, folder, artifacts)
    scale_scenario(x, program, folder)
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario, EXTRA_TOOLS))
