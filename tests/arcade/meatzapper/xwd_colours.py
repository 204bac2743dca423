# SPDX-License-Identifier: GPL-3.0-or-later
"""Answers questions about the colours of an xwd screenshot of the game's
window, so a test can tell the arcade menu, the shooter's instructions and
its play apart without a picture to compare with.

    xwd_colours.py SHOT.xwd RRGGBB>N RRGGBB<N ...
N is a number of pixels or, ending in %, a share of the window. Exits 0
when every condition holds, else prints the counts and exits 1.
"""
import os
import sys


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window"))
from xwd_check import read_xwd  # noqa: E402  the window tests' reader of screenshots


def colour_counts(path):
    width, height, rows = read_xwd(path)
    counts = {}
    for row in rows:
        for v in row:
            counts[v] = counts.get(v, 0) + 1
    return width, height, counts


def main():
    width, height, counts = colour_counts(sys.argv[1])
    total = width * height
    failed = []
    for cond in sys.argv[2:]:
        op = ">" if ">" in cond else "<"
        colour, limit = cond.split(op)
        n = counts.get(int(colour, 16), 0)
        bound = float(limit[:-1]) * total / 100 if limit.endswith("%") else float(limit)
        if not (n > bound if op == ">" else n < bound):
            failed.append("%s: %d pixels of %d" % (cond, n, total))
    if failed:
        print("; ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
