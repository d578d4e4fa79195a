#!/usr/bin/env python3
"""The packages that scripts/package.sh makes, judged as Debian and a
rebuild judge them.

    kavr_package_test.py lint SOURCE_DIR MAINTAINER
    kavr_package_test.py reproducible SOURCE_DIR MAINTAINER

lint: the .deb passes `lintian -I --pedantic` with no error or warning,
and every information or pedantic tag left is one packaging/README.md
explains; its metainfo passes `appstreamcli validate --pedantic --no-net`
(alone and with the tree: validate-tree) and its desktop entry
`desktop-file-validate` with nothing said; its
fields (Section math, a real maintainer, an xz payload), its changelog,
its icons (under 60 kB together), its dynamically linked tools, the help
file's compiled-in place and the programs themselves are checked.

reproducible: the source tree copied to two folders of different depth,
each packaged with another umask, time zone and locale, gives the same
.deb and .tar.gz, byte for byte.

MAINTAINER is the configured KAVR_MAINTAINER (a stand-in is used when it
is empty).  Exit status 0: passed; 1: failed; 77: a tool it needs is not
installed (scripts/deps.sh package).
"""
import glob
import gzip
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import check, Failure  # noqa: E402  (the e2e tests' report lines)

# 2026-12-25 00:00 UTC: any fixed time serves, both builds take the same.
EPOCH = "1798156800"
BUILD_TOOLS = ("cmake", "ninja", "cpack", "dpkg-shlibdeps", "file", "rsvg-convert", "gzip", "strip")
LINT_TOOLS = ("lintian", "appstreamcli", "desktop-file-validate", "dpkg-deb")
STAND_IN_MAINTAINER = "KAVR package test <kavr-package-test@example.org>"


def copy_source(source, dest):
    """The source tree as it stands (tracked and new files, no build
    folders or ignored files) copied to dest."""
    names = None
    if os.path.isdir(os.path.join(source, ".git")) or os.path.isfile(os.path.join(source, ".git")):
        done = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                              capture_output=True)
        if done.returncode == 0:
            names = [n for n in done.stdout.decode().split("\0") if n]
    if names is None:
        names = []
        for root, dirs, files in os.walk(source):
            dirs[:] = [d for d in dirs if not d.startswith("build") and d != ".git"]
            names += [os.path.relpath(os.path.join(root, f), source) for f in files]
    for name in names:
        path = os.path.join(source, name)
        if not os.path.isfile(path):   # deleted in the work tree, not yet committed
            continue
        os.makedirs(os.path.join(dest, os.path.dirname(name)), exist_ok=True)
        shutil.copy2(path, os.path.join(dest, name))


def package(source, build, umask, maintainer, extra_env=None):
    """Runs scripts/package.sh; returns the paths of the .deb and the .tar.gz."""
    env = dict(os.environ, SOURCE_DATE_EPOCH=EPOCH, KAVR_JOBS=str(max(2, (os.cpu_count() or 2) // 2)))
    env.update(extra_env or {})
    for variable in ("DEBFULLNAME", "DEBEMAIL"):
        env.pop(variable, None)
    done = subprocess.run(["bash", os.path.join(source, "scripts", "package.sh"), "--no-deps", build,
                           f"-DKAVR_MAINTAINER={maintainer}"],
                          cwd=source, env=env, capture_output=True, text=True, timeout=800,
                          preexec_fn=lambda: os.umask(umask))
    if done.returncode != 0:
        raise Failure(f"scripts/package.sh in {build} failed ({done.returncode}):\n{done.stdout[-3000:]}{done.stderr[-3000:]}")
    debs = glob.glob(os.path.join(build, "kavr_*.deb"))
    tars = glob.glob(os.path.join(build, "kavr_*.tar.gz"))
    check(len(debs) == 1 and len(tars) == 1, f"package.sh made one .deb and one .tar.gz in {build} ({debs}, {tars})")
    return debs[0], tars[0]


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def ar_members(path):
    """The member names of an ar archive (a .deb)."""
    names = []
    with open(path, "rb") as f:
        if f.read(8) != b"!<arch>\n":
            return names
        while True:
            head = f.read(60)
            if len(head) < 60:
                return names
            names.append(head[:16].decode().strip().rstrip("/"))
            size = int(head[48:58].decode())
            f.seek(size + (size & 1), 1)


def has_interpreter(path):
    """True when the ELF program asks for a dynamic loader (PT_INTERP)."""
    with open(path, "rb") as f:
        head = f.read(64)
        if head[:4] != b"\x7fELF" or head[4] != 2:
            return False
        phoff, = struct.unpack_from("<Q", head, 32)
        phentsize, phnum = struct.unpack_from("<HH", head, 54)
        f.seek(phoff)
        table = f.read(phentsize * phnum)
    return any(struct.unpack_from("<I", table, i * phentsize)[0] == 3 for i in range(phnum))


def explained_tags(source):
    """The lintian tags packaging/README.md explains (written `tag-name`)."""
    with open(os.path.join(source, "packaging", "README.md")) as f:
        return set(re.findall(r"`([a-z0-9][a-z0-9+.-]+)`", f.read()))


def lint(source, work, maintainer):
    deb, _ = package(source, os.path.join(work, "build"), 0o022, maintainer)

    done = subprocess.run(["lintian", "-I", "--pedantic", "--tag-display-limit", "0", deb],
                          capture_output=True, text=True, timeout=300)
    tags = [line for line in done.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
    print("\n".join(tags) if tags else "lintian says nothing")
    check(done.returncode in (0, 1) and "error" not in done.stderr.replace("root privileges", "").lower(),
          f"lintian ran ({done.returncode}, {done.stderr.strip()!r})")
    check(not [t for t in tags if t[0] in "EWX"], "lintian -I --pedantic: no error and no warning")
    explained = explained_tags(source)
    unexplained = [t for t in tags if t.split()[2] not in explained]
    check(not unexplained, f"every information tag left is explained in packaging/README.md ({unexplained})")

    fields = {}
    for name in ("Section", "Maintainer", "Homepage", "Description", "Version", "Depends"):
        out = subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True).stdout
        fields[name] = out.strip()
    check(fields["Section"] == "math", f"Section: math ({fields['Section']!r})")
    check(fields["Maintainer"] == maintainer and "localhost" not in fields["Maintainer"],
          f"Maintainer is the configured one ({fields['Maintainer']!r})")
    check(fields["Homepage"] == "" or fields["Homepage"].startswith("https://"),
          f"Homepage, if any, is an https address ({fields['Homepage']!r})")
    check(not re.search(r"\bNTSC and PAL\b", fields["Description"]), "the description names no two standards alone")
    members = ar_members(deb)
    check(members[:2] == ["debian-binary", "control.tar.gz"] and "data.tar.xz" in members,
          f"the payload is xz ({members})")

    root = os.path.join(work, "root")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    usr = os.path.join(root, "usr")
    with gzip.open(os.path.join(usr, "share", "doc", "kavr", "changelog.gz"), "rt") as f:
        head = f.readline()
    check(head.startswith(f"kavr ({fields['Version']}) "), f"changelog.gz begins with this version ({head.strip()!r})")
    check(not os.path.exists(os.path.join(usr, "share", "doc", "kavr", "LICENSE")),
          "the license is once, in copyright")

    metainfo = glob.glob(os.path.join(usr, "share", "metainfo", "*.metainfo.xml"))
    check(len(metainfo) == 1, f"one metainfo file ({metainfo})")
    done = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo[0]],
                          capture_output=True, text=True, timeout=60)
    said = [line for line in done.stdout.splitlines() if re.match(r"^[EWIP]: ", line)]
    check(done.returncode == 0 and not said,
          f"appstreamcli validate --pedantic --no-net says nothing ({done.returncode}: {done.stdout.strip()!r})")
    # the whole tree: the metainfo with the desktop entry and icon it names
    done = subprocess.run(["appstreamcli", "validate-tree", "--pedantic", "--no-net", root],
                          capture_output=True, text=True, timeout=60)
    said = [line for line in done.stdout.splitlines() if re.match(r"^\s*[EWIP]: ", line)]
    check(done.returncode == 0 and not said,
          f"appstreamcli validate-tree --pedantic --no-net says nothing ({done.returncode}: {done.stdout.strip()!r})")
    with open(metainfo[0]) as f:
        text = f.read()
    for binary in ("kavr", "kavrc", "kavr-tc"):
        check(f"<binary>{binary}</binary>" in text, f"the metainfo provides {binary}")
    check(f'<release version="{fields["Version"]}"' in text, "the metainfo names this release")
    component = re.search(r"<id>([^<]+)</id>", text).group(1)
    check(os.path.basename(metainfo[0]) == f"{component}.metainfo.xml"
          and f"<launchable type=\"desktop-id\">{component}.desktop</launchable>" in text,
          f"the metainfo is named for its id {component} and launches the desktop entry of that id")

    entry = os.path.join(usr, "share", "applications", f"{component}.desktop")
    done = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True, timeout=60)
    check(done.returncode == 0 and done.stdout == "" and done.stderr == "",
          f"desktop-file-validate says nothing ({done.stdout.strip()!r} {done.stderr.strip()!r})")

    pngs = glob.glob(os.path.join(usr, "share", "icons", "hicolor", "*", "apps", "kavr.png"))
    total = sum(os.path.getsize(p) for p in pngs)
    check(len(pngs) >= 6 and total < 60_000, f"{len(pngs)} PNG icons, {total} bytes together, under 60 kB")
    check(os.path.isfile(os.path.join(usr, "share", "icons", "hicolor", "scalable", "apps", "kavr.svg")),
          "the scalable icon")

    for tool in ("kavrc", "kavr-tc"):
        check(has_interpreter(os.path.join(usr, "bin", tool)), f"{tool} is linked dynamically")
    with open(os.path.join(usr, "bin", "kavr"), "rb") as f:
        program = f.read()
    check(b"/usr/share/kavr/kavr.HLP\0" in program and b"/usr/local" not in program,
          "the packaged kavr looks for its help in /usr/share/kavr at the last")
    check(source.encode() not in program, "the source folder leaves no trace in kavr")

    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    done = subprocess.run([os.path.join(usr, "bin", "kavrc"), "-e", "01:00:00.00 enter 00:00:10:00 +"],
                          capture_output=True, text=True, env=env, timeout=20)
    check(done.returncode == 0 and done.stdout == "1:00:10:00\n", f"the packaged kavrc adds ({done.stdout!r})")
    done = subprocess.run([os.path.join(usr, "bin", "kavr-tc"), "render", "df", "ntsc", "1800"],
                          capture_output=True, text=True, env=env, timeout=20)
    check(done.returncode == 0 and done.stdout == "1:00;02\n", f"the packaged kavr-tc renders ({done.stdout!r})")
    done = subprocess.run([os.path.join(usr, "bin", "kavr"), "--version"], capture_output=True, text=True,
                          env=env, timeout=20)
    check(done.returncode == 0 and done.stdout == f"kavr {fields['Version']}\n",
          f"the packaged kavr says its version ({done.stdout!r})")


def reproducible(source, work, maintainer):
    builds = []
    # (another time zone and locale too: a POSIX zone, which needs no tzdata)
    for folder, umask, env in (("a", 0o022, {"TZ": "UTC0", "LC_ALL": "C.UTF-8"}),
                               ("another-folder/deeper", 0o077, {"TZ": "NZST-12", "LC_ALL": "C"})):
        copy = os.path.join(work, folder, "kavr")
        copy_source(source, copy)
        builds.append(package(copy, os.path.join(work, folder, "build"), umask, maintainer, env))
    for (one, other), what in zip(zip(*builds), (".deb", ".tar.gz")):
        if sha256(one) != sha256(other):
            for path in (one, other):
                listing = subprocess.run(["tar", "-tvf", path] if what == ".tar.gz" else ["dpkg-deb", "-c", path],
                                         capture_output=True, text=True).stdout
                print(f"{path}:\n{listing}")
        check(sha256(one) == sha256(other),
              f"the {what} from two folders and umasks is the same ({sha256(one)[:16]}, {sha256(other)[:16]})")


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("lint", "reproducible"):
        print(__doc__)
        return 2
    mode, source, maintainer = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3] or STAND_IN_MAINTAINER
    needed = [t for t in BUILD_TOOLS + (LINT_TOOLS if mode == "lint" else ()) if shutil.which(t) is None]
    if needed:
        print("skipped: missing", ", ".join(needed))
        return 77
    work = tempfile.mkdtemp(prefix=f"kavr-package-{mode}-")
    try:
        (lint if mode == "lint" else reproducible)(source, work, maintainer)
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print("FAILED -", failure)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
