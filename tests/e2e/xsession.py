"""A private X server for end-to-end tests, and the tools that drive it.

Xvfb picks a free display number itself (-displayfd), so a test never talks
to somebody else's server; xdotool types and clicks, xclip reads and fills
the clipboard, import takes screenshots.  The server does not reset when
its last client leaves (-noreset), as a desktop's, which always has clients,
never does: a reset forgets the X resources, and a program connecting while
the server resets (kavr started again right after it quit) may find no
display, about once in a hundred starts on a busy machine.
"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

TOOLS = ("Xvfb", "xdotool", "xclip", "import")


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def wait_for(predicate, timeout=5.0, step=0.02):
    """Polls predicate until it returns a true value; returns it, or None."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(step)


class XServer:
    def __init__(self, width=1024, height=768, window_manager=None, monitors=None):
        """monitors: the sizes (width, height) of several monitors, which
        the server shows as one screen through Xinerama, the first the
        primary one (Xvfb puts each at the screen's top-left corner)."""
        read_fd, write_fd = os.pipe()
        screens = ["-screen", "0", f"{width}x{height}x24"]
        if monitors:
            screens = ["+xinerama"]
            for i, (w, h) in enumerate(monitors):
                screens += ["-screen", str(i), f"{w}x{h}x24"]
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), *screens, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number or self.server.poll() is not None:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        # A home of its own: the program's per-user settings never touch
        # the real ones (XDG_CONFIG_HOME/kavr/kavr.INI).
        self.home = tempfile.mkdtemp(prefix="kavr-e2e-home-")
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_STATE_HOME=os.path.join(self.home, "state"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("SDL_VIDEODRIVER", None)
        self.wm = None
        if window_manager and shutil.which(window_manager):
            self.wm = subprocess.Popen([window_manager], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            time.sleep(0.3)

    def close(self):
        for process in (self.wm, self.server):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.home, ignore_errors=True)

    def user_settings(self):
        """The path of the program's per-user settings file on this server."""
        return os.path.join(self.env["XDG_CONFIG_HOME"], "kavr", "kavr.INI")

    def run(self, *args, stdin=None, timeout=10):
        done = subprocess.run(list(args), env=self.env, input=stdin, capture_output=True, text=True,
                              timeout=timeout)
        return done.stdout

    def windows(self, pattern):
        """Ids of the visible windows whose title matches a regular expression."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", pattern)
        return [int(w) for w in out.split()]

    def window(self, pattern, timeout=5.0):
        found = wait_for(lambda: self.windows(pattern), timeout)
        if not found:
            raise AssertionError(f"no window titled {pattern!r} appeared")
        return found[0]

    def gone(self, pattern, timeout=5.0):
        return wait_for(lambda: not self.windows(pattern), timeout) is not None

    def geometry(self, window):
        """(x, y, width, height) of a window's contents on the screen."""
        out = self.run("xdotool", "getwindowgeometry", "--shell", str(window))
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, window, x, y):
        """A left click at a point of a window's contents."""
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def keys(self, *names):
        self.run("xdotool", "key", "--delay", "20", *names)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard", timeout=5)

    def set_clipboard(self, text):
        # xclip stays in the background to serve the text; it ends with the server.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True, env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=5)
        # xclip takes the selection in its background process: wait for it.
        wait_for(lambda: self.clipboard() == text, 3)

    def copied(self, expected, keys=("ctrl+c",)):
        """Presses the keys that copy (Ctrl+C), then what the clipboard
        holds once it holds expected (or after 3 s).  The clipboard is
        cleared first only when it already holds the expected text: clearing
        it at once would race a paste still waiting in kavr's queue, which
        would then paste the cleared text."""
        try:
            holds = self.clipboard() == expected
        except UnicodeDecodeError:   # bytes a test served that are not UTF-8
            holds = False
        if holds:
            self.set_clipboard("-")
        self.keys(*keys)
        return wait_for(lambda: (lambda text: text if text == expected else None)(self.clipboard()), 3) \
            or self.clipboard()

    def focus(self):
        """The window that holds X's input focus: its id, or None when the
        focus is on no window at all (keys then go nowhere)."""
        out = self.run("xdotool", "getwindowfocus").strip()
        return int(out) if out.isdigit() and int(out) > 1 else None

    def pixels(self, window, left, top, width, height):
        """The RGB bytes of a part of a window's contents as the screen shows
        it; None while the window cannot be read (it is not mapped)."""
        folder = tempfile.mkdtemp(prefix="kavr-shot-")
        path = os.path.join(folder, "shot.ppm")
        self.run("import", "-window", str(window), "-depth", "8", "ppm:" + path)
        data = open(path, "rb").read() if os.path.exists(path) else b""
        shutil.rmtree(folder, ignore_errors=True)
        if not data.startswith(b"P6"):
            return None
        # Binary PPM: "P6", width, height, maximum (255: a byte a colour), then the rows.
        # A header cut short (an image still being written) reads as None.
        fields, at = [], 0
        while len(fields) < 4:
            while at < len(data) and data[at:at + 1].isspace():
                at += 1
            end = at
            while end < len(data) and not data[end:end + 1].isspace():
                end += 1
            if end == at:
                return None
            fields.append(data[at:end])
            at = end
        at += 1
        full_width = int(fields[1])
        rows = [data[at + ((top + row) * full_width + left) * 3:at + ((top + row) * full_width + left + width) * 3]
                for row in range(height)]
        return b"".join(rows)

    def destroy(self, window):
        """Destroys a window from a connection of its own, as any other
        client of the server may (Xlib through ctypes: no module needed)."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = xlib.XOpenDisplay(self.display.encode())
        if not connection:
            raise AssertionError(f"cannot open {self.display} to destroy a window")
        xlib.XDestroyWindow(connection, window)
        xlib.XSync(connection, 0)
        xlib.XCloseDisplay(connection)

    def screenshot(self, window, path):
        self.run("import", "-window", str(window), path)
        return os.path.exists(path)


def fresh_folder(program, extra_files=()):
    """A new folder holding a copy of the program (and files beside it)."""
    folder = tempfile.mkdtemp(prefix="kavr-e2e-")
    shutil.copy2(program, folder)
    for extra in extra_files:
        if os.path.exists(extra):
            shutil.copy2(extra, folder)
    return folder


class Failure(Exception):
    pass


def check(condition, what):
    """One checked fact of a scenario, printed as it passes."""
    if not condition:
        raise Failure(what)
    print("ok -", what)


def run_scenario(doc, scenario, extra_tools=(), window_manager=None, monitors=None):
    """The command line of a test script: PROGRAM ARTIFACTS_DIR.  Runs
    scenario(x, program, artifacts) on a fresh server; exit status 0 passed,
    1 failed (a screenshot of the screen goes to the artifacts), 77 skipped."""
    if len(sys.argv) != 3:
        print(doc)
        return 2
    program, artifacts = os.path.abspath(sys.argv[1]), sys.argv[2]
    missing = missing_tools() + [tool for tool in extra_tools if shutil.which(tool) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return 77
    os.makedirs(artifacts, exist_ok=True)
    x = XServer(window_manager=window_manager, monitors=monitors)
    try:
        scenario(x, program, artifacts)
    except (Failure, AssertionError) as failure:
        print("FAILED -", failure)
        if x.server.poll() is not None:
            print(f"the X server {x.display} has ended (status {x.server.poll()})")
        report_programs()
        name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
        x.run("import", "-window", "root", os.path.join(artifacts, name + "-failure.png"))
        return 1
    finally:
        x.close()
    print("passed")
    return 0


STARTED = []


def start_program(x, program, folder):
    """Starts the copy of program in folder on the server."""
    process = subprocess.Popen([os.path.join(folder, os.path.basename(program))], env=x.env, cwd=folder,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    STARTED.append(process)
    return process


def report_programs():
    """After a failure: how each program started is doing, and what it printed."""
    for process in STARTED:
        status = process.poll()
        if status is None:
            print("the program still runs")
            process.kill()
        else:
            print(f"the program ended with status {status}")
        try:
            output = process.communicate(timeout=5)[0]
        except (subprocess.TimeoutExpired, ValueError):
            output = ""
        if output:
            print(output.rstrip())


def exit_status(process, timeout=10):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        raise Failure("the program did not end")
