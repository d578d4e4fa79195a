#!/usr/bin/env python3
"""kavr at the end of its session: a hang-up of its terminal (SIGHUP) while
a dialog is open, SIGTERM while a dialog or a menu is open, a hang-up when
the settings cannot be saved, and the X
server going away.  Each time kavr saves its settings as Exit does, shows
no window or box, says a failure on standard error, and ends at once.

Usage: kavr_session_end_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import signal
import sys
import time

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

MAIN = "^KAVR"


def choose(x, process, keys, typed, shown):
    """Chooses a display type with its accelerator, then types digits; the
    copy of the display that follows shows they were all handled."""
    x.window(MAIN)
    x.keys(keys)
    x.type(typed)
    check(x.copied(shown) == shown, f"{keys} then {typed!r} shows {shown}")


def ended_promptly(process, what):
    started = time.monotonic()
    status = exit_status(process, timeout=10)
    took = time.monotonic() - started
    output = process.stdout.read()
    check(took < 5, f"{what}: kavr ends at once ({took:.1f} s)")
    return status, output


def scenario(x, program, artifacts):
    settings = x.user_settings()
    # Under LeakSanitizer: no report of the suppressions it used, which
    # would stand in the output the test reads.
    x.env["LSAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "print_suppressions=0"]))

    # A hang-up with the Error Checking dialog open: the settings as they
    # are are saved, the dialog ends as at a session's end.
    folder = fresh_folder(program)
    process = start_program(x, program, folder)
    choose(x, process, "ctrl+o", "78", "7")          # Octal: 8 is no digit
    x.keys("alt+o", "e")
    x.window("^Error Checking/Reporting$")
    process.send_signal(signal.SIGHUP)
    status, output = ended_promptly(process, "SIGHUP with a dialog open")
    check(status == 0 and output == "", f"it ends with status 0 and says nothing ({status}; {output.strip()!r})")
    ini = open(settings).read().splitlines()
    check("iType=6" in ini, "the settings file holds iType=6 (Octal)")
    shutil.copy2(settings, os.path.join(artifacts, "kavr-session-end.INI"))

    # Told to end (SIGTERM) with a dialog, and then with a menu, open: the
    # box or menu is answered first, then the window closes as at Exit.
    for what, keys, title, typed, shown, saved in [
            ("a dialog", ("alt+o", "e"), "^Error Checking/Reporting$", "1f", "1F", "iType=5"),
            ("a menu", ("alt+o",), None, "17", "17", "iType=6")]:
        process = start_program(x, program, folder)
        choose(x, process, "ctrl+x" if saved == "iType=5" else "ctrl+o", typed, shown)
        before = set(x.windows(".*"))
        x.keys(*keys)
        if title is not None:
            x.window(title)
        else:   # the menu's popup has no title: a window of its own appears
            check(wait_for(lambda: set(x.windows(".*")) - before, 3), "Alt+O opens the Option menu")
        process.send_signal(signal.SIGTERM)
        status, output = ended_promptly(process, f"SIGTERM with {what} open")
        check(status == 0 and output == "", f"it ends with status 0 and says nothing ({status}; {output.strip()!r})")
        ini = open(settings).read().splitlines()
        check(saved in ini, f"the settings file holds {saved}")

    # A hang-up when the settings folder cannot be made: the failure goes
    # to standard error, with no box to wait for, and the status says it.
    os.remove(settings)
    shutil.rmtree(os.path.dirname(settings))
    config = os.path.dirname(os.path.dirname(settings))
    shutil.rmtree(config)
    open(config, "w").close()                       # a file where the folder would go
    process = start_program(x, program, folder)
    choose(x, process, "ctrl+x", "1f", "1F")         # Hexadecimal
    process.send_signal(signal.SIGHUP)
    status, output = ended_promptly(process, "SIGHUP when the settings cannot be saved")
    said = f"kavr: Cannot save the settings to {settings}: {config}: Not a directory"
    check(status == 1 and output.strip() == said, f"status 1 and {said!r} ({status}; {output.strip()!r})")
    os.remove(config)

    # The X server goes away: kavr saves and ends, without Xlib's message.
    process = start_program(x, program, folder)
    choose(x, process, "ctrl+x", "2e", "2E")         # Hexadecimal
    x.server.kill()
    x.server.wait(5)
    status, output = ended_promptly(process, "the X server gone")
    check(status == 0 and output == "", f"it ends with status 0 and says nothing ({status}; {output.strip()!r})")
    ini = open(settings).read().splitlines()
    check("iType=5" in ini, "the settings file holds iType=5 (Hexadecimal)")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
