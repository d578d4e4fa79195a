#!/usr/bin/python3
"""kavr-tc answers the request list of kavr_tc_requests.py byte for byte as
it always has: the SHA-256 of its whole output, and its exit status (1, as
some requests fail), must stay what they were when the list was made.

    kavr_tc_answers_test.py KAVR_TC
"""
import hashlib
import os
import subprocess
import sys

# The answers of kavr-tc to the list, as they were when it was made.
ANSWERS_SHA256 = "7a51cd8700ff607a981ff5cc41cb32c2ea753a3ac8d0fd20d2e7c03c7a8892a6"
ANSWER_LINES = 657792


def main():
    kavr_tc = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    requests = subprocess.run([sys.executable, os.path.join(here, "kavr_tc_requests.py")],
                              check=True, stdout=subprocess.PIPE).stdout
    run = subprocess.run([kavr_tc], input=requests, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, timeout=600)
    digest = hashlib.sha256(run.stdout).hexdigest()
    lines = run.stdout.count(b"\n")
    ok = digest == ANSWERS_SHA256 and lines == ANSWER_LINES and run.returncode == 1
    if not ok:
        print("kavr-tc's answers changed: %d lines, sha256 %s, status %d (stderr %r);"
              " they were %d lines, sha256 %s, status 1"
              % (lines, digest, run.returncode, run.stderr[:200], ANSWER_LINES, ANSWERS_SHA256))
        return 1
    print("%d answers as before" % lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())
