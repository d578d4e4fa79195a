#!/usr/bin/python3
"""kavr as a screen reader sees it, driven only through the accessibility
bus (AT-SPI, read with Debian's pyatspi): on an X server of its own, inside
a session bus of its own (dbus-run-session) with the accessibility bus
launcher of at-spi2-core.  The application "KAVR", its frame, every key a
push button pressed through its "click" action (1 0 0 0 0 Enter 5 + shows
1:00:05 in the display label), grey keys insensitive, the Option menu's
items with their checked states, the Error Checking dialog's check box, and
the question of an invalid time as an alert with its text and buttons.

Usage: kavr_a11y_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the tools are not installed.
"""
import os
import sys
import time

from a11ybus import MAIN, AccessibilityBus, kavr_folder, on_private_bus, start_kavr
from xsession import check, exit_status, run_scenario, wait_for

class Screen:
    """The accessibility bus as pyatspi reads it."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()

    def settle(self):
        """Lets libatspi read the events that came (its cache follows them)."""
        while self.context.iteration(False):
            pass

    def until(self, predicate, timeout=5.0):
        def polled():
            self.settle()
            try:
                return predicate()
            except Exception:   # an object that went away while being read
                return None
        return wait_for(polled, timeout)

    def application(self, name):
        def found():
            for app in self.pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name:
                    return app
            return None
        return self.until(found, 15)

    def all(self, root, role=None, name=None):
        out = []

        def walk(node):
            if node is None:
                return
            if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
                out.append(node)
            for child in node:
                walk(child)
        walk(root)
        return out

    def one(self, root, role, name):
        found = self.all(root, role, name)
        return found[0] if found else None

    def has(self, node, state):
        return node.getState().contains(state)

    def click(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names == ["click"], f"{node.getRoleName()} {node.name!r} has the one action click ({names})")
        return action.doAction(0)

    def text(self, node):
        return node.queryText().getText(0, -1)


def scenario(x, program, artifacts):
    del artifacts
    folder = kavr_folder(program)
    with AccessibilityBus(x):
        os.environ.update(x.env)
        process = start_kavr(x, program, folder)
        screen = Screen()
        try:
            drive(screen)
        except BaseException:
            process.kill()
            print(process.communicate()[0])
            raise
        status = exit_status(process)
        output = process.communicate()[0]
        check(status == 0, f"kavr ends with status 0 ({status})")
        check(output == "", f"kavr printed nothing ({output!r})")


def drive(s):
    st = s.pyatspi
    app = s.application("KAVR")
    check(app is not None, "the application KAVR is on the bus")
    frame = s.until(lambda: s.one(app, "frame", MAIN))
    check(frame is not None, f"its main window is a frame named {MAIN!r}")
    check(s.until(lambda: s.has(frame, st.STATE_ACTIVE)), "the frame is active")

    keys = {}
    for button in s.all(frame, "push button"):   # one walk of the tree
        keys.setdefault(button.name, button)
    for caption in ("1", "0", "5", "Enter", "+", "Rub", "Lst X", "7", "A"):
        check(caption in keys, f"the key {caption!r} is a push button")
    check(s.has(keys["0"], st.STATE_FOCUSED), "the 0 key has the focus at the start")
    check(not s.has(keys["A"], st.STATE_SENSITIVE) and s.has(keys["7"], st.STATE_SENSITIVE),
          "the grey hex key A is insensitive, 7 sensitive")

    labels = s.all(frame, "label")
    check(len(labels) == 3, f"the display and its two labels are labels ({[l.name for l in labels]})")
    display = labels[0]
    check(s.text(display) == "0" and display.name == "0", f"the display reads 0 ({s.text(display)!r})")

    for caption in ("1", "0", "0", "0", "0", "Enter", "5", "+"):
        check(s.click(keys[caption]), f"click {caption}")
    check(s.until(lambda: s.text(display) == "1:00:05" and display.name == "1:00:05"),
          f"1 0 0 0 0 Enter 5 + reads 1:00:05 from the display label ({s.text(display)!r}, {display.name!r})")
    check(s.until(lambda: s.has(keys["+"], st.STATE_FOCUSED) and not s.has(keys["0"], st.STATE_FOCUSED)),
          "the focus follows the keys pressed: + has it")
    # (ATK's bridge answers an action before it is done: the refusal shows
    # only in what the key does, which is nothing.)
    s.click(keys["A"])
    time.sleep(0.3)
    s.settle()
    check(s.text(display) == "1:00:05", f"a grey key's click does nothing ({s.text(display)!r})")
    s.click(keys["Lst X"])
    check(s.until(lambda: s.text(display) == "5"), f"Lst X clicked after it recalls 5 ({s.text(display)!r})")

    # The Option menu: opened through its action, its items and their checks.
    bar = s.one(frame, "menu bar", "")
    check(bar is not None and [m.name for m in bar] == ["KAVR", "Edit", "Option", "Help"],
          "the menu bar holds KAVR, Edit, Option and Help")
    option = s.one(bar, "menu", "Option")
    s.click(option)
    check(s.until(lambda: s.has(option, st.STATE_EXPANDED)), "the Option menu opens through its action")

    def item(name):
        return s.until(lambda: next((i for i in option if i.name == name), None))
    ntsc, pal, on_top = item("NTSC (30/29.97 fps)"), item("PAL (25 fps)"), item("Always on top")
    check(s.until(lambda: ntsc.getRoleName() == "check menu item" and s.has(ntsc, st.STATE_CHECKED)),
          "NTSC is a checked check menu item")
    check(pal.getRoleName() == "check menu item" and not s.has(pal, st.STATE_CHECKED),
          "PAL is a check menu item, not checked")
    check(on_top.getRoleName() == "check menu item" and not s.has(on_top, st.STATE_CHECKED),
          "Always on top is a check menu item, not checked")
    check(s.has(ntsc, st.STATE_SHOWING), "the open menu's items are showing")
    formatting = item("Formatting...")
    check(formatting.getRoleName() == "menu item", "Formatting... is a plain menu item")
    s.click(option)
    check(s.until(lambda: not s.has(option, st.STATE_EXPANDED) and not s.has(ntsc, st.STATE_SHOWING)),
          "a second click closes it; its items are no longer showing")

    # Time checking on in the Error Checking dialog, chosen from the closed menu.
    errors = next(i for i in option if i.name == "Error Reporting/Checking...")
    s.click(errors)
    dialog = s.until(lambda: s.one(app, "dialog", "Error Checking/Reporting"))
    check(dialog is not None, "Error Checking/Reporting opens as a dialog")
    check(s.until(lambda: not s.has(frame, st.STATE_ACTIVE) and s.has(dialog, st.STATE_ACTIVE)),
          "the dialog is active, the frame no longer")
    boxes = s.all(dialog, "check box")
    check(boxes, f"the dialog's check boxes are there ({[b.name for b in s.all(dialog)]})")
    names = sorted(b.name for b in boxes)
    check(names == ["Divide by Zero Errors", "Report Time Errors"],
          f"the check boxes are named by the labels beside them ({names})")
    checking = next(b for b in boxes if b.name == "Report Time Errors")
    was = s.has(checking, st.STATE_CHECKED)
    s.click(checking)
    check(s.until(lambda: s.has(checking, st.STATE_CHECKED) != was), f"{checking.name!r} toggles through its action")
    ok = s.one(dialog, "push button", "Ok")
    check(ok is not None, "the dialog has its Ok push button")
    s.click(ok)
    check(s.until(lambda: s.one(app, "dialog", "Error Checking/Reporting") is None and s.has(frame, st.STATE_ACTIVE)),
          "OK closes the dialog; the frame is active again")

    # An invalid time: the question as an alert.
    for caption in ("Rub",):
        s.click(keys[caption])
    for caption in ("7", "7", "7", "7", "Enter"):
        s.click(keys[caption])
    alert = s.until(lambda: next(iter(s.all(app, "alert")), None))
    check(alert is not None, "an invalid time (77:77) brings a question up as an alert")
    text = s.one(alert, "label", None)
    check(text is not None and text.name, f"the alert reads its question ({text.name if text else None!r})")
    buttons = [b.name for b in s.all(alert, "push button")]
    check("Yes" in buttons and "No" in buttons, f"the alert's buttons are push buttons ({buttons})")
    yes = s.one(alert, "push button", "Yes")
    check(s.until(lambda: any(s.has(b, st.STATE_FOCUSED) for b in s.all(alert, "push button"))),
          "a button of the alert has the focus")
    check(yes.queryAction().getKeyBinding(0) == "Y", f"Yes is pressed by Y ({yes.queryAction().getKeyBinding(0)!r})")
    s.click(yes)
    check(s.until(lambda: not s.all(app, "alert")), "Yes closes the alert")
    check(s.until(lambda: s.text(display) != "0"), f"the time is used ({s.text(display)!r})")

    # KAVR > Exit, chosen through the bus, ends the program.
    exit_item = s.one(s.one(bar, "menu", "KAVR"), "menu item", "Exit")
    s.click(exit_item)


if __name__ == "__main__":
    sys.exit(on_private_bus(lambda: run_scenario(__doc__, scenario)))
