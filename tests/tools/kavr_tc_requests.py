#!/usr/bin/python3
"""The request list whose answers pin kavr-tc's output byte for byte.

Writes, on standard output, requests of every kind kavr-tc answers
(render, format of every number, parse, wrap, convert between every pair
of types, and requests that fail) under the standards ntsc, pal, hd50 and
hd60: at the edges of every day and minute, around zero, at the ends of
the 32-bit range and at random 32-bit counts.  The list is the same on
every run: the random counts come from a fixed xorshift sequence.

Only words every kavr-tc since the list was made takes are used, and no
unknown type or standard word: the error for one lists the words, which
grow with the vocabulary.

    tests/tools/kavr_tc_requests.py | kavr-tc | sha256sum
"""
import sys

TYPES = ["tv", "df", "film", "35mm", "16mm", "hex", "oct", "dec"]
FORMAT_COUNTS = [14, 26, 14, 11, 11, 11, 6, 5]
STANDARDS = ["ntsc", "pal", "hd50", "hd60"]
# Frames in a day, a ten-minute block, a minute and a second at every rate
# the four standards and the film types count in (TV, drop frame, film,
# 35mm and 16mm feet).
DAYS = [2592000, 2589408, 2073600, 2160000, 4320000, 5184000, 5178816]
BLOCKS = [18000, 17982, 14400, 15000, 30000, 36000, 35964, 160, 400, 16000, 40000]
MINUTES = [1800, 1798, 1440, 1500, 3000, 3600, 3596, 16, 40]
SECONDS = [30, 24, 25, 50, 60]


class XorShift:
    """xorshift32: the same counts on every machine and Python."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def count(self):
        """A signed 32-bit count."""
        u = self.next()
        return u - (1 << 32) if u >= 1 << 31 else u


def edge_counts():
    """Counts at the edges that matter, each once, in a fixed order."""
    counts = list(range(-100, 101))
    for day in DAYS:
        for k in (-2, -1, 1, 2, 3, 100):
            for d in (-2, -1, 0, 1, 2):
                counts.append(k * day + d)
    for length in BLOCKS + MINUTES + SECONDS:
        for k in (1, 2, 9, 10, 11, 59, 60, 61, 600, 1439, 1440):
            for d in (-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5):
                counts.append(k * length + d)
    for edge in (-(1 << 31), (1 << 31) - 1, -(1 << 15), (1 << 15) - 1, 1 << 16, -(1 << 16),
                 99999999, 100000000, -99999999, 9999999, 10000000, 0xFFFFFF, 0x1000000,
                 0o77777777, 0o100000000):
        for d in (-2, -1, 0, 1, 2):
            c = edge + d
            if -(1 << 31) <= c < (1 << 31):
                counts.append(c)
    seen = set()
    unique = []
    for c in counts:
        if c not in seen:
            seen.add(c)
            unique.append(c)
    return unique


def texts(rng):
    """Texts for parse: masks filled with every kind of field, bare digit
    strings, separators anywhere, signs, blanks, and the longest texts."""
    out = ["", " ", "0", "-0", "-", "1:00:00", "01:00:00:00", "23:59:59:29", "23:59:59;29",
           "00:00:59;59", "00:01:00;00", "00:01:00;02", "00:10:00;00", "1:00-00", "129,599-15",
           "51,839-39", "FFFFFFFF", "ffffffff", "37777777777", "-1,234", "100:00:00:00",
           "12.50", "7:89", "abc", "  12 34 ", "\t5", "9" * 39, "9" * 38, "1" * 20,
           "-" + "9" * 38, "0x1F", "+12", "1e3", "::::", ";;;;", "1;2;3;4", "12,345,678"]
    for _ in range(400):
        fields = [rng.below(100) for _ in range(4)]
        sep = [":", ":", ":;-"[rng.below(3)]]
        out.append("%d%s%02d%s%02d%s%02d" % (fields[0], sep[0], fields[1], sep[1], fields[2],
                                             sep[2], fields[3]))
    for _ in range(400):
        n = rng.below(14)
        alphabet = "0123456789ABCDEFabcdef:;-,. "
        out.append("".join(alphabet[rng.below(len(alphabet))] for _ in range(n)))
    for _ in range(200):
        out.append(("-" if rng.below(2) else "") + str(rng.next()))
    return out


def main():
    rng = XorShift(0x4B415652)
    edges = edge_counts()
    lines = []
    for std in STANDARDS:
        for t, word in enumerate(TYPES):
            for c in edges:
                lines.append("render %s %s %d" % (word, std, c))
                lines.append("wrap %s %s %d" % (word, std, c))
            for _ in range(1500):
                lines.append("render %s %s %d" % (word, std, rng.count()))
                lines.append("wrap %s %s %d" % (word, std, rng.count()))
            for _ in range(500):                 # within a day or two
                c = rng.below(2 * DAYS[5]) - DAYS[5] // 2
                lines.append("render %s %s %d" % (word, std, c))
            for n in range(FORMAT_COUNTS[t]):
                for c in edges[::7]:
                    lines.append("format %s %s %d %d" % (word, std, n, c))
                for _ in range(60):
                    lines.append("format %s %s %d %d" % (word, std, n, rng.count()))
            for n in (-1, FORMAT_COUNTS[t], 1000):
                lines.append("format %s %s %d 1800" % (word, std, n))
            for text in texts(rng):
                lines.append("parse %s %s %s" % (word, std, text))
            for to in TYPES:
                for c in edges[::5]:
                    lines.append("convert %s %s %s %d" % (word, to, std, c))
                for _ in range(40):
                    lines.append("convert %s %s %s %d" % (word, to, std, rng.count()))
    # Requests that fail in every other way, and lines that are no request.
    lines += [
        "render", "render tv", "render tv ntsc", "render tv ntsc 1e3", "render tv ntsc 2147483648",
        "render tv ntsc -2147483649", "render tv ntsc +", "render tv ntsc +-1", "render tv ntsc 1 2",
        "wrap tv pal", "convert tv", "convert tv film", "convert tv film pal", "convert tv film pal x",
        "format tv ntsc", "format tv ntsc 1", "format tv ntsc x 1", "format dec hd60 4 1 1",
        "parse tv ntsc " + "1" * 40, "parse tv", "parse tv ntsc", "bogus", "RENDER tv ntsc 1",
        "render\ttv\tntsc\t1800", "  render  tv  ntsc  1800  ", "render tv ntsc 1800\r", "", "   ",
        "\t", "render tv ntsc 00001800", "render tv ntsc -0", "render tv ntsc +0",
        "render tv ntsc \x01", "unknown \xff\xfe" + "x" * 50,
    ]
    out = sys.stdout.buffer
    out.write(("\n".join(lines) + "\n").encode("latin-1"))
    # A NUL byte in a request.
    out.write(b"render tv ntsc 1\x0018\n")


if __name__ == "__main__":
    main()
