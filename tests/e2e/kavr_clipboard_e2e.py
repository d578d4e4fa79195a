#!/usr/bin/env python3
"""kavr's clipboard among other X programs, on an X server of its own: the
copied text in every form X programs ask for (UTF8_STRING, STRING,
COMPOUND_TEXT, TEXT answered as STRING), on CLIPBOARD and PRIMARY; pastes of
texts longer than 1 MiB, with the digits after the mark and across it, in
one piece and in INCR pieces, each followed by a Copy that works; and at
Exit the clipboard handed to a clipboard manager (a small one run here,
Xlib through python3-xlib), which receives SAVE_TARGETS and the text.

Usage: kavr_clipboard_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import select
import shutil
import subprocess
import sys
import threading
import time

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

# python3-xlib (scripts/deps.sh test) is Debian's, for Debian's own Python;
# another Python on PATH finds it in Debian's folder.
try:
    from Xlib import X, Xatom, display as xdisplay
    from Xlib.protocol import event as xevent
except ImportError:
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        from Xlib import X, Xatom, display as xdisplay
        from Xlib.protocol import event as xevent
    except ImportError:
        xdisplay = None

MIB = 1 << 20


def next_event(d, window_of, kind, timeout=5.0):
    """The next event of a kind on a connection, within a time."""
    end = time.monotonic() + timeout
    while True:
        while d.pending_events():
            ev = d.next_event()
            if ev.type == kind and window_of(ev):
                return ev
        left = end - time.monotonic()
        if left <= 0:
            return None
        select.select([d.fileno()], [], [], left)


def convert(x, selection, target):
    """Asks the owner of a selection for a target: (type name, bytes), or
    (None, None) when it refuses."""
    d = xdisplay.Display(x.display)
    try:
        w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        prop = d.intern_atom("KAVR_TEST")
        w.convert_selection(d.intern_atom(selection), d.intern_atom(target), prop, X.CurrentTime)
        d.flush()
        ev = next_event(d, lambda e: e.requestor == w, X.SelectionNotify)
        if ev is None or ev.property == X.NONE:
            return None, None
        p = w.get_full_property(prop, X.AnyPropertyType)
        return d.get_atom_name(p.property_type), bytes(p.value)
    finally:
        d.close()


class ClipboardManager(threading.Thread):
    """Owns CLIPBOARD_MANAGER; on SAVE_TARGETS it reads the clipboard's
    UTF8_STRING and STRING from its owner, then says it is done."""

    def __init__(self, x):
        super().__init__(daemon=True)
        self.d = xdisplay.Display(x.display)
        self.w = self.d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                                    event_mask=X.PropertyChangeMask)
        self.atom = {name: self.d.intern_atom(name) for name in
                     ("CLIPBOARD_MANAGER", "SAVE_TARGETS", "CLIPBOARD", "UTF8_STRING", "MANAGER_SAVED")}
        self.w.set_selection_owner(self.atom["CLIPBOARD_MANAGER"], X.CurrentTime)
        self.d.flush()
        self.asked = []     # the targets each SAVE_TARGETS asked to save
        self.saved = {}     # target name -> bytes read from the owner
        self.stop = False

    def read(self, target):
        self.w.convert_selection(self.atom["CLIPBOARD"], target, self.atom["MANAGER_SAVED"], X.CurrentTime)
        self.d.flush()
        ev = next_event(self.d, lambda e: e.requestor == self.w, X.SelectionNotify)
        if ev is not None and ev.property != X.NONE:
            p = self.w.get_full_property(self.atom["MANAGER_SAVED"], X.AnyPropertyType)
            self.saved[self.d.get_atom_name(target)] = bytes(p.value)

    def run(self):
        while not self.stop:
            ev = next_event(self.d, lambda e: True, X.SelectionRequest, 0.2)
            if ev is None or ev.target != self.atom["SAVE_TARGETS"]:
                continue
            listed = ev.requestor.get_full_property(ev.property, Xatom.ATOM) if ev.property != X.NONE else None
            self.asked.append([self.d.get_atom_name(a) for a in listed.value] if listed else [])
            for target in (self.atom["UTF8_STRING"], Xatom.STRING):
                self.read(target)
            done = xevent.SelectionNotify(time=ev.time, requestor=ev.requestor, selection=ev.selection,
                                          target=ev.target, property=ev.property)
            ev.requestor.send_event(done, event_mask=0)
            self.d.flush()


def owner(x, selection="CLIPBOARD"):
    """The id of the window that owns a selection (0: none)."""
    d = xdisplay.Display(x.display)
    try:
        found = d.get_selection_owner(d.intern_atom(selection))
        return found.id if found else 0
    finally:
        d.close()


def offer(x, text):
    """Another program (xclip, in the background) takes the clipboard with
    a long text; the window it owns it with, or None.  Its text is never
    asked for here: a request left unfinished would hold up the INCR
    transfers after it."""
    before = owner(x)
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode(), env=x.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
    return wait_for(lambda: (lambda now: now if now not in (0, before) else None)(owner(x)), 5)


def holds(x, text, other, timeout=5):
    """Whether the clipboard comes to hold text, once the window other
    no longer owns it."""
    answer = ("UTF8_STRING", text.encode())
    return wait_for(lambda: owner(x) != other and convert(x, "CLIPBOARD", "UTF8_STRING") == answer,
                    timeout) is not None


def scenario(x, program, artifacts):
    if xdisplay is None:
        raise AssertionError("python3-xlib is missing (scripts/deps.sh test)")
    folder = fresh_folder(program)
    process = start_program(x, program, folder)
    window = x.window("^KAVR")

    # 1 2 3 4 5 in TV Frames is 1:24:15 (45 frames at 30 fps).
    x.type("12345")
    check(x.copied("1:24:15") == "1:24:15", "Ctrl+C copies 1:24:15")
    for selection in ("CLIPBOARD", "PRIMARY"):
        for target, kind in (("UTF8_STRING", "UTF8_STRING"), ("STRING", "STRING"),
                             ("COMPOUND_TEXT", "COMPOUND_TEXT"), ("TEXT", "STRING"),
                             ("text/plain", "text/plain")):
            got = convert(x, selection, target)
            check(got == (kind, b"1:24:15"), f"{selection} as {target} is 1:24:15 of type {kind} ({got})")
        targets = x.run("xclip", "-o", "-selection", selection.lower(), "-t", "TARGETS", timeout=5).split()
        check({"STRING", "COMPOUND_TEXT", "TEXT", "UTF8_STRING"} <= set(targets),
              f"{selection} lists STRING and COMPOUND_TEXT among its targets ({targets})")
    for target in ("STRING", "COMPOUND_TEXT"):
        got = x.run("xclip", "-o", "-selection", "clipboard", "-t", target, timeout=5)
        check(got == "1:24:15", f"xclip -t {target} reads 1:24:15 ({got!r})")

    # Long texts from xclip (in INCR pieces past its request size): the
    # first run of digits wherever it stands; the Copy after it works.
    for name, text, expected in (
            ("digits after the 1 MiB mark", "x" * (MIB + 5) + " 1:02:03 x", "1:02:03"),
            ("a run across the 1 MiB mark", " " * (MIB - 3) + "1020304 5", "1:02:03:04"),
            ("digits after 20 MiB", "-" * 3 + "y" * (20 * MIB) + "\n10:20:29", "10:20:29"),
            ("a run across 8 MiB of separators", "1" + ":" * (8 * MIB) + "0203 7", "1:02:03")):
        theirs = offer(x, text)
        check(theirs, f"{name}: xclip holds the text")
        x.keys("ctrl+v", "ctrl+c")
        check(holds(x, expected, theirs, 10), f"{name}: Paste then Copy gives {expected}")

    # Exit with a clipboard manager: it is asked to save the targets and
    # takes the text; kavr ends at once.
    x.type("r5")
    x.keys("ctrl+c")
    check(holds(x, "5", 0), "Ctrl+C copies 5")
    manager = ClipboardManager(x)
    manager.start()
    started = time.monotonic()
    x.keys("alt+k", "x")
    check(exit_status(process) == 0, "Exit ends kavr with status 0")
    took = time.monotonic() - started
    manager.stop = True
    manager.join(5)
    check(manager.asked and "UTF8_STRING" in manager.asked[0] and "STRING" in manager.asked[0],
          f"the clipboard manager was asked to save the text's targets ({manager.asked})")
    check(manager.saved == {"UTF8_STRING": b"5", "STRING": b"5"}, f"the manager took the text 5 ({manager.saved})")
    check(took < 2.5, f"kavr ended {took:.2f} s after Exit")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario))
