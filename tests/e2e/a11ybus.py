"""What the screen reader tests share: a session bus of their own
(dbus-run-session, entered by running the script again inside it), the
accessibility bus launcher of at-spi2-core, and kavr with its bridge."""
import os
import shutil
import subprocess
import sys

from xsession import check, fresh_folder, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
BRIDGE = "libwin16_a11y_atk.so"
MAIN = "KAVR  Time Code Calc"
ON_BUS = "KAVR_A11Y_E2E_ON_BUS"


def missing_bus_tools():
    missing = [tool for tool in ("dbus-run-session", "xprop") if shutil.which(tool) is None]
    if not os.access(LAUNCHER, os.X_OK):
        missing.append(LAUNCHER)
    # Debian's own python3 holds pyatspi (another Python on the PATH may not).
    if subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], capture_output=True).returncode != 0:
        missing.append("python3-pyatspi")
    return missing


def on_private_bus(run, extra_missing=()):
    """Runs run() inside a session bus of its own under /usr/bin/python3;
    77 when the tools are missing."""
    if os.environ.get(ON_BUS) == "1":
        return run()
    if len(sys.argv) == 3:
        missing = missing_bus_tools() + list(extra_missing)
        if missing:
            print("skipped: missing", ", ".join(missing))
            return 77
    env = dict(os.environ, **{ON_BUS: "1"})
    for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "NO_AT_BRIDGE"):
        env.pop(name, None)
    return subprocess.run(["dbus-run-session", "--", "/usr/bin/python3"] + sys.argv, env=env).returncode


class AccessibilityBus:
    """The bus launcher on the X server, for a with block: it announces the
    accessibility bus on the root window, where kavr finds it."""

    def __init__(self, x):
        self.x = x

    def __enter__(self):
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=self.x.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check(wait_for(lambda: "unix:" in self.x.run("xprop", "-root", "AT_SPI_BUS"), 5),
              "the accessibility bus is announced on the root window")
        return self

    def __exit__(self, *exc):
        self.launcher.terminate()
        self.launcher.wait(5)
        return False


def kavr_folder(program):
    """A copy of kavr with its help file and the bridge beside it, where it
    looks for the bridge first."""
    bridge = os.path.join(os.path.dirname(program), BRIDGE)
    check(os.path.exists(bridge), f"the bridge {BRIDGE} is built beside kavr")
    return fresh_folder(program, [os.path.splitext(program)[0] + ".HLP", bridge])


def start_kavr(x, program, folder):
    return subprocess.Popen([os.path.join(folder, os.path.basename(program))], env=x.env, cwd=folder,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
