#!/usr/bin/env python3
"""kavr on a dense screen, on an X server of its own: with Xft.dpi 144 in
the X resources it draws at twice the resolution, its text rendered at the
doubled size (not a pixel-doubled picture: some 2 x 2 block is not one
colour), everything else where the 1x picture has it (nearly every pixel is
its 1x pixel's colour); and the 1x picture of a fresh start is the one kept
in tests/e2e/kavr-1x-start.png, pixel for pixel.

Usage: kavr_hidpi_e2e.py KAVR_PROGRAM ARTIFACTS_DIR
Exit status 0: passed; 1: failed; 77: the X tools are not installed.
"""
import os
import shutil
import subprocess
import sys
import time

from xsession import check, exit_status, fresh_folder, run_scenario, start_program, wait_for

EXTRA_TOOLS = ("xrdb", "compare")
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kavr-1x-start.png")


def shot(x, program, artifacts, name, scale_dpi):
    """A fresh kavr's window once drawn: (width, height, RGB bytes)."""
    x.run("xrdb", "-merge", stdin=f"Xft.dpi: {scale_dpi}\n")
    folder = fresh_folder(program)
    process = start_program(x, program, folder)
    window = x.window("^KAVR")
    geometry = wait_for(lambda: (lambda g: g if g[2] > 1 else None)(x.geometry(window)), 3)
    _, _, width, height = geometry

    def settled():
        first = x.pixels(window, 0, 0, width, height)
        time.sleep(0.3)
        second = x.pixels(window, 0, 0, width, height)
        return first if first is not None and first == second and len(set(first)) > 2 else None

    pixels = wait_for(settled, 5)
    check(pixels, f"{name}: kavr is drawn ({width} x {height})")
    check(x.screenshot(window, os.path.join(artifacts, f"kavr-hidpi-{name}.png")), f"{name}: a screenshot is taken")
    x.keys("alt+k", "x")
    check(exit_status(process) == 0, f"{name}: Exit ends kavr with status 0")
    shutil.rmtree(folder, ignore_errors=True)
    return width, height, pixels


def scenario(x, program, artifacts):
    w1, h1, one = shot(x, program, artifacts, "1x", 96)
    differing = subprocess.run(["compare", "-metric", "AE", GOLDEN, os.path.join(artifacts, "kavr-hidpi-1x.png"),
                                os.path.join(artifacts, "kavr-hidpi-1x-difference.png")],
                               capture_output=True, text=True).stderr.strip()
    check(differing == "0", f"the 1x picture is the kept one, pixel for pixel ({differing} pixels differ)")

    w2, h2, two = shot(x, program, artifacts, "2x", 144)
    check((w2, h2) == (2 * w1, 2 * h1), f"Xft.dpi 144 draws at twice the size ({w2} x {h2} for {w1} x {h1})")

    def at(pixels, width, px, py):
        i = (py * width + px) * 3
        return pixels[i:i + 3]

    blocks = sum(1 for by in range(h1) for bx in range(w1)
                 if len({at(two, w2, 2 * bx + dx, 2 * by + dy) for dx in (0, 1) for dy in (0, 1)}) > 1)
    check(blocks > 0, f"the 2x picture is not the 1x one doubled ({blocks} blocks of 2 x 2 hold more than one colour)")
    same = sum(1 for py in range(h2) for px in range(w2) if at(two, w2, px, py) == at(one, w1, px // 2, py // 2))
    check(same > 0.9 * w2 * h2, f"everything is where the 1x picture has it ({same} of {w2 * h2} pixels agree)")


if __name__ == "__main__":
    sys.exit(run_scenario(__doc__, scenario, EXTRA_TOOLS))
