#!/usr/bin/python3
"""kavr as a blind user hears it: Debian's Orca screen reader, headless
(speech-dispatcher's dummy voice on ALSA's null device), with every
utterance in its debug file, on an X server and session bus of their own.
Keys typed on the keyboard: 1 0 0 0 0 Enter 5 + speaks the display's new
value after each, ending with 1:00:05; the keys and the Option menu's
items are spoken by name as the focus moves; the question of an invalid
time is spoken as an alert with its text and its focused button.

Orca refuses to start beside another Orca of the same user and would be
seen by one started later, so it runs in a process namespace of its own
(unshare), which a signal forwarder heads.

Usage: kavr_orca_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the tools are not installed.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from a11ybus import MAIN, AccessibilityBus, kavr_folder, on_private_bus, start_kavr
from xsession import check, exit_status, run_scenario, wait_for

DUMMY_VOICE = "/usr/lib/speech-dispatcher-modules/sd_dummy"
SPEECHD_CONF = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""
# The head of Orca's namespace: passes SIGTERM on to Orca (which then
# writes out its debug file) and ends with it.
FORWARDER = """import signal, subprocess, sys
p = subprocess.Popen(sys.argv[1:])
signal.signal(signal.SIGTERM, lambda *a: p.terminate())
sys.exit(p.wait())
"""


def missing_orca_tools():
    missing = [tool for tool in ("orca", "speech-dispatcher", "unshare", "xdotool") if shutil.which(tool) is None]
    if not os.access(DUMMY_VOICE, os.X_OK):
        missing.append(DUMMY_VOICE)
    return missing


class Orca:
    def __init__(self, x):
        self.x = x
        home = x.home
        for name, folder in (("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
            x.env[name] = os.path.join(home, folder)
            os.makedirs(x.env[name], mode=0o700, exist_ok=True)
        conf = os.path.join(x.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(conf, exist_ok=True)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        forwarder = os.path.join(home, "forward.py")
        with open(forwarder, "w") as f:
            f.write(FORWARDER)
        self.log = os.path.join(home, "orca-debug.txt")
        self.process = subprocess.Popen(
            ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc", "/usr/bin/python3", forwarder,
             "orca", "--debug-file=" + self.log], env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def head(self):
        """The forwarder's process id (the namespace's first process)."""
        try:
            with open(f"/proc/{self.process.pid}/task/{self.process.pid}/children") as f:
                children = f.read().split()
        except OSError:
            return None
        return int(children[0]) if children else None

    def spoken(self):
        try:
            with open(self.log, errors="replace") as f:
                text = f.read()
        except OSError:
            return []
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'\{", text)]

    def stop(self):
        """Ends Orca so that it writes its debug file; returns what it spoke."""
        head = wait_for(self.head, 2)
        if head is not None:
            os.kill(head, signal.SIGTERM)
        # The file is written as Orca ends; its shutdown may then linger.
        said = wait_for(lambda: self.spoken() or None, 15) or []
        time.sleep(0.5)
        said = self.spoken()
        self.process.kill()   # the namespace goes with its head
        self.process.wait(5)
        return said


def scenario(x, program, artifacts):
    folder = kavr_folder(program)
    with AccessibilityBus(x):
        os.environ.update(x.env)
        process = start_kavr(x, program, folder)
        window = x.window("^" + MAIN + "$")
        orca = Orca(x)
        try:
            import pyatspi
            check(wait_for(lambda: any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0)),
                           20), "Orca is on the bus")
            time.sleep(2)   # its listeners are registered just after
            x.run("xdotool", "windowfocus", str(window))
            time.sleep(0.5)

            def typed(*keys):
                """Keys at a listener's pace: Orca drops what it judges a flood
                of events when it falls behind (a sanitizer build answers it
                slowly)."""
                for key in keys:
                    x.run("xdotool", "key", key)
                    time.sleep(0.6)
            typed("1", "0", "0", "0", "0", "Return", "5", "plus")
            typed("alt+o")
            time.sleep(1)
            typed("Down")
            typed("Escape", "Escape")
            typed("alt+o", "e")
            check(x.window("^Error Checking/Reporting$"), "the Error Checking dialog opens")
            typed("Tab", "Tab", "Tab", "space", "Return")
            check(x.gone("^Error Checking/Reporting$"), "it closes with Enter")
            typed("9", "9", "9", "9", "Return")
            time.sleep(2)
            typed("Return")
            time.sleep(1)
        finally:
            said = orca.stop()
            shutil.copy(orca.log, os.path.join(artifacts, "kavr-orca-debug.txt")) if os.path.exists(orca.log) else None
        process.terminate()
        exit_status(process)
    print("spoken:", said)
    plain = [s.rstrip(".") for s in said]
    check(MAIN + " frame" in plain, "Orca speaks the main window as a frame")

    def after(start, wanted):
        """The index of the first utterance from start on that is wanted."""
        for i in range(start, len(plain)):
            if plain[i] == wanted:
                return i
        raise AssertionError(f"{wanted!r} is spoken after {plain[start - 1] if start else 'the start'!r}")
    i = 0
    for value in ("10", "1:00", "10:00", "1:00:00", "Enter push button", "1:00:00", "5 push button", "5",
                  "+ push button", "1:00:05"):
        i = after(i, value) + 1
    check(True, "1 0 0 0 0 Enter 5 + speaks each new display value, the keys by name, and ends with 1:00:05")
    i = after(i, "Option menu") + 1
    check(any(p.startswith("Copy formatted check menu item") for p in plain[i:]),
          "the Option menu and its first item (a check menu item) are spoken")
    check(any(p.startswith("Always on top check menu item") for p in plain[i:]), "Down speaks the next item")
    j = next((k for k, p in enumerate(plain) if p.startswith("alert")), None)
    check(j is not None, "the invalid-time question is spoken as an alert")
    check("Invalid time.  Ok to use?" in plain[j:], "with its question")
    check("Yes push button" in plain[j:], "and its focused button, Yes")


if __name__ == "__main__":
    sys.exit(on_private_bus(lambda: run_scenario(__doc__, scenario), extra_missing=missing_orca_tools()))
