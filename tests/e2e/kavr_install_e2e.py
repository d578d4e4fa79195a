#!/usr/bin/env python3
"""kavr as installed: `cmake --install` into a temporary prefix, the
installed programs' --version, --help and unknown options, the installed
files (help file, desktop entry, icons, man pages, documents), the desktop
entry and man pages checked by their tools, then the installed kavr on an
X server of its own, run by an ordinary user who cannot write the prefix:
a display type chosen before Exit is there at the next start (kept in
XDG_CONFIG_HOME/kavr/kavr.INI, in a folder only that user may read), and
Help opens the installed help file.

Usage: kavr_install_e2e.py CMAKE BUILD_DIR SOURCE_DIR ARTIFACTS_DIR VERSION
Exit status 0: passed; 1: failed; 77: the tools it needs are not installed.
"""
import filecmp
import glob
import gzip
import os
import pwd
import shutil
import stat
import struct
import subprocess
import sys
import tempfile

from xsession import XServer, check, exit_status, Failure, missing_tools, wait_for

PROGRAMS = ("kavr", "kavrc", "kavr-tc")
ICON_SIZES = (16, 32, 48, 64, 128, 256)
MAN_SECTIONS = {
    "kavr": ("OPTIONS", "KEYS", "FILES", "ENVIRONMENT", "EXIT STATUS", "EXAMPLES"),
    "kavrc": ("OPTIONS", "SCRIPT WORDS", "ENVIRONMENT", "EXIT STATUS", "EXAMPLES"),
    "kavr-tc": ("OPTIONS", "REQUESTS", "EXIT STATUS", "EXAMPLES"),
}


def run(args, env=None, user=None, timeout=20):
    return subprocess.run(user_command(user) + list(args), env=env, capture_output=True, text=True,
                          timeout=timeout)


def user_command(user):
    """The prefix that runs a command as user (None: as we are)."""
    if user is None:
        return []
    return ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups", "--"]


def ordinary_user():
    """Run as root, the programs run as nobody: root could write the prefix."""
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam("nobody")
    except KeyError:
        return None


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_command_lines(prefix, version, failed):
    """The programs' command lines; a program whose --version is wrong is
    noted in failed and the other checks go on."""
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    for program in PROGRAMS:
        done = run([os.path.join(prefix, "bin", program), "--version"], env=env)
        what = f"installed {program} --version says '{program} {version}' ({done.returncode}, {done.stdout!r})"
        if done.returncode == 0 and done.stdout == f"{program} {version}\n":
            print("ok -", what)
        else:
            print("FAILED -", what)
            failed.append(what)
    done = run([os.path.join(prefix, "bin", "kavr"), "--help"], env=env)
    check(done.returncode == 0 and done.stdout.startswith("usage: kavr") and done.stderr == "",
          f"kavr --help prints its usage without a display ({done.returncode}, {done.stderr.strip()!r})")
    for option in ("--frobnicate", "-q"):
        done = run([os.path.join(prefix, "bin", "kavr"), option], env=env)
        lines = done.stderr.splitlines()
        check(done.returncode == 2 and len(lines) == 1 and option in lines[0] and done.stdout == "",
              f"kavr {option}: status 2 and one line naming it ({done.returncode}, {done.stderr!r})")


def check_files(prefix, build):
    for program in PROGRAMS:
        path = os.path.join(prefix, "bin", program)
        check(os.path.isfile(path) and os.access(path, os.X_OK), f"bin/{program} is installed")
    help_file = os.path.join(prefix, "share", "kavr", "kavr.HLP")
    # the help file as the build made it from res/kavr.HLP.txt
    check(os.path.isfile(help_file) and filecmp.cmp(help_file, os.path.join(build, "shell", "kavr.HLP"),
                                                     shallow=False), "share/kavr/kavr.HLP is the help file")
    check(not os.path.exists(os.path.join(prefix, "bin", "kavr.HLP")), "no help file in bin/")
    png_bytes = 0
    for size in ICON_SIZES:
        icon = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps", "kavr.png")
        check(os.path.isfile(icon) and png_size(icon) == (size, size), f"the icon at {size} x {size}")
        png_bytes += os.path.getsize(icon)
    check(png_bytes < 60_000, f"the PNG icons take {png_bytes} bytes together, under 60 kB")
    svg = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", "kavr.svg")
    check(os.path.isfile(svg) and open(svg).read().lstrip().startswith("<?xml"), "the scalable icon kavr.svg")
    metainfo = [name for name in os.listdir(os.path.join(prefix, "share", "metainfo"))
                if name.endswith(".metainfo.xml")]
    check(len(metainfo) == 1, f"one AppStream metainfo file in share/metainfo ({metainfo})")
    for name in ("README.md", "LICENSE", "copyright", "changelog.gz"):
        check(os.path.isfile(os.path.join(prefix, "share", "doc", "kavr", name)), f"share/doc/kavr/{name}")
    with open(os.path.join(prefix, "share", "doc", "kavr", "LICENSE")) as license_file:
        check("MIT License" in license_file.read(), "the license is MIT")
    with open(os.path.join(prefix, "share", "doc", "kavr", "copyright")) as copyright_file:
        fields = copyright_file.read()
    check(fields.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
          and "\nLicense: Expat\n Copyright (c) The KAVR developers\n" in fields,
          "the copyright file gives the license in Debian's machine-readable form")
    with gzip.open(os.path.join(prefix, "share", "doc", "kavr", "changelog.gz"), "rt") as changelog:
        head = changelog.readline()
    check(head.startswith("kavr (") and "urgency=" in head, f"changelog.gz is a Debian changelog ({head!r})")


def check_desktop_entry(prefix):
    entries = glob.glob(os.path.join(prefix, "share", "applications", "*.desktop"))
    check(len(entries) == 1, f"one desktop entry in share/applications ({entries})")
    entry = entries[0]
    done = run(["desktop-file-validate", entry])
    complaints = [line for line in done.stdout.splitlines() + done.stderr.splitlines()
                  if "error:" in line or "warning:" in line]
    check(done.returncode == 0 and not complaints, f"desktop-file-validate passes it ({complaints})")
    keys = dict(line.split("=", 1) for line in open(entry).read().splitlines() if "=" in line)
    for key, value in (("Exec", "kavr"), ("Icon", "kavr"), ("Terminal", "false"),
                       ("GenericName", "Time Code Calculator"), ("StartupWMClass", "kavr"),
                       ("Categories", "Utility;Calculator;")):
        check(keys.get(key) == value, f"the desktop entry has {key}={value}")


def check_man_pages(prefix):
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    for page, sections in MAN_SECTIONS.items():
        path = os.path.join(prefix, "share", "man", "man1", page + ".1.gz")
        check(os.path.isfile(path) and not os.path.exists(path[:-3]), f"share/man/man1/{page}.1.gz, compressed alone")
        with gzip.open(path, "rb") as compressed:
            source = compressed.read().decode()
        with open(path, "rb") as compressed:
            head = compressed.read(10)
        # gzip -9n: maximum compression, and neither a name nor a time inside
        check(head[3] & 0x08 == 0 and head[4:8] == b"\0\0\0\0" and head[8] == 2,
              f"{page}.1.gz holds no file name or time stamp and is compressed at -9")
        done = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-b", "-z"], input=source, env=env,
                              capture_output=True, text=True, timeout=20)
        check(done.returncode == 0 and done.stderr == "", f"groff -ww finds nothing in {page}.1 ({done.stderr!r})")
        done = run(["man", "--warnings", "-l", path], env=env)
        check(done.returncode == 0 and done.stderr == "", f"man --warnings -l shows {page}.1.gz cleanly ({done.stderr!r})")
        for section in sections:
            check(f"\n{section}\n" in done.stdout, f"{page}(1) has {section}")


def start_kavr(x, prefix, env, user):
    process = subprocess.Popen(user_command(user) + [os.path.join(prefix, "bin", "kavr")], env=env,
                               cwd="/", stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        window = x.window("^KAVR  Time Code Calc$")
    except AssertionError as failure:
        status = process.poll()
        if status is None:
            process.kill()
        output = process.communicate(timeout=5)[0]
        how = "still ran" if status is None else f"ended with status {status}"
        raise Failure(f"{failure}: the program {how} ({output.strip()!r})") from None
    x.run("xdotool", "windowfocus", "--sync", str(window))
    return process, window


def quit_kavr(x, process):
    x.keys("alt+k", "x")
    status = exit_status(process)
    output = process.stdout.read()
    # (A sanitizer build adds its summary of suppressions; kavr's own
    # messages begin with its name.)
    check(status == 0 and "kavr:" not in output, f"Exit ends kavr with status 0 and no message ({status}; {output!r})")


def check_desktop_run(prefix, home, user, artifacts):
    x = XServer()
    try:
        config = os.path.join(home, "config")
        env = dict(x.env, HOME=os.path.join(home, "home"), XDG_CONFIG_HOME=config)
        process, _ = start_kavr(x, prefix, env, user)
        x.keys("ctrl+x")   # Hexadecimal
        x.type("1f")
        check(x.copied("1F") == "1F", "Ctrl+X chose Hexadecimal: 1 f shows 1F")
        quit_kavr(x, process)

        settings = os.path.join(config, "kavr", "kavr.INI")
        check(os.path.isfile(settings), "the settings went to XDG_CONFIG_HOME/kavr/kavr.INI")
        check(stat.S_IMODE(os.stat(os.path.dirname(settings)).st_mode) == 0o700,
              "its folder was made for its owner alone (0700)")
        lines = open(settings).read().splitlines()
        check("iType=5" in lines, "the settings file holds iType=5")
        check(not os.path.exists(os.path.join(prefix, "bin", "kavr.INI")), "nothing was written beside the program")

        process, window = start_kavr(x, prefix, env, user)
        x.type("2e")
        check(x.copied("2E") == "2E", "at the next start the display type is still Hexadecimal (2 e shows 2E)")
        x.keys("alt+h", "c")
        help_window = wait_for(lambda: x.windows("^KAVR Help$"), 5)
        if not help_window:
            x.run("import", "-window", "root", os.path.join(artifacts, "kavr-install-help-failure.png"))
        check(help_window, "Help > Contents opens the installed help file (share/kavr/kavr.HLP)")
        x.screenshot(help_window[0], os.path.join(artifacts, "kavr-install-help.png"))
        x.keys("alt+o")   # Cl&ose
        check(x.gone("^KAVR Help$"), "the help window closes")
        x.run("xdotool", "windowfocus", "--sync", str(window))
        quit_kavr(x, process)
    finally:
        x.close()


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    cmake, build, source, artifacts, version = sys.argv[1:]
    needed = missing_tools() + [tool for tool in ("desktop-file-validate", "groff", "man")
                                if shutil.which(tool) is None]
    user = ordinary_user()
    if os.geteuid() == 0 and (user is None or shutil.which("setpriv") is None):
        needed.append("setpriv and the user nobody")
    if needed:
        print("skipped: missing", ", ".join(needed))
        return 77
    os.makedirs(artifacts, exist_ok=True)
    work = tempfile.mkdtemp(prefix="kavr-install-")
    prefix, home = os.path.join(work, "prefix"), os.path.join(work, "user")
    try:
        done = run([cmake, "--install", build, "--prefix", prefix], timeout=120)
        check(done.returncode == 0, f"cmake --install into a temporary prefix ({done.stderr.strip()!r})")
        failed = []
        check_command_lines(prefix, version, failed)
        check_files(prefix, build)
        check_desktop_entry(prefix)
        check_man_pages(prefix)

        # The prefix as a system's: nobody may write it; the user's own
        # folder is theirs alone.
        os.chmod(work, 0o755)
        os.makedirs(home, mode=0o700)
        if user is not None:
            os.chown(home, user.pw_uid, user.pw_gid)
        subprocess.run(["chmod", "-R", "a-w", prefix], check=True)
        check(not os.access(os.path.join(prefix, "bin"), os.W_OK) or user is not None,
              "the prefix is not writable")
        check_desktop_run(prefix, home, user, artifacts)
        if failed:
            raise Failure("; ".join(failed))
    except (Failure, AssertionError) as failure:
        print("FAILED -", failure)
        return 1
    finally:
        subprocess.run(["chmod", "-R", "u+w", work], check=False)
        shutil.rmtree(work, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
