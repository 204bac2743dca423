#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the shooter's fifteen pictures and writes them as data/mz2.spr.

Each picture is drawn as the game shows it (its captured rectangle); this
script then writes the colours the way the game's loader lays them out: it
puts the first value of a record one cell to the right of the record's first
cell, so every value is written one cell early and the record's first cell
is never written. Run it from anywhere; look at the result with mz2_render.
"""
import math
import os

# EGA colour numbers
BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY = range(8)
DARK, LBLUE, LGREEN, LCYAN, LRED, PINK, YELLOW, WHITE = range(8, 16)


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.p = [[0] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def box(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def hline(self, x1, x2, y, c):
        self.box(x1, y, x2, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r, c, width=1.0):
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x - cx, y - cy)
                if r - width <= d <= r:
                    self.set(x, y, c)


def ship(flame, shield=None):
    """The ship seen from above, nose down: it shoots at what comes up."""
    s = Pic(40, 40)
    if shield is not None:
        s.ring(19.5, 16, 19.5, shield, 1.6)
    # engines at the back (the top), their flames flicker between pictures
    for ex in (9, 27):
        s.box(ex, 1, ex + 3, 4, GREY)
        s.hline(ex + 1, ex + 2, 0, flame)
    # swept wings
    for y in range(5, 22):
        half = 17 - (y - 5) // 2
        s.hline(20 - half, 19 + half, y, BLUE if y > 6 else LBLUE)
    for y in range(8, 20):
        s.set(20 - (17 - (y - 5) // 2), y, LBLUE)
        s.set(19 + (17 - (y - 5) // 2), y, LBLUE)
    # wing-tip guns
    s.box(3, 18, 4, 24, DARK)
    s.box(35, 18, 36, 24, DARK)
    s.set(3, 25, LRED)
    s.set(36, 25, LRED)
    # the hull narrowing to the nose, where the beam leaves
    for y in range(3, 31):
        half = 5 if y < 20 else max(0, 5 - (y - 19) // 2)
        s.hline(20 - half, 19 + half, y, GREY)
        s.set(20 - half, y, WHITE)
    s.box(18, 8, 21, 13, LCYAN)  # cockpit
    s.box(19, 9, 19, 10, WHITE)
    s.hline(19, 20, 31, LRED)  # the muzzle
    s.hline(15, 24, 16, RED)  # a go-faster stripe
    return s


def meat_can(stripe, bulge, offset):
    """A tin of meat with its lid popped: the meat wobbles out and back,
    the label's shine runs round the can."""
    s = Pic(20, 20)
    o = offset
    # the meat squeezing out of the top
    for i in range(bulge):
        half = 4 + (i == bulge - 1) - (i == 0 and bulge > 2)
        s.hline(o + 9 - half, o + 9 + half, 5 - i, PINK)
    s.set(o + 7, 5 - bulge + 1, LRED)
    s.set(o + 11, 5 - bulge + 2, LRED)
    # rim, body, label, rim
    s.hline(o + 2, o + 16, 6, GREY)
    s.box(o + 2, 7, o + 16, 17, DARK)
    s.box(o + 2, 9, o + 16, 15, RED)
    s.hline(o + 4, o + 14, 12, YELLOW)  # "MEAT" squiggle on the label
    for x in range(o + 4, o + 15, 3):
        s.set(x, 11, YELLOW)
    s.hline(o + 2, o + 16, 18, GREY)
    # the shine
    s.box(o + stripe, 7, o + stripe, 17, WHITE)
    s.box(o + stripe + 1, 7, o + stripe + 1, 17, GREY)
    # angry little eyes on the meat
    if bulge >= 3:
        s.set(o + 7, 5 - bulge + 2, BLACK)
        s.set(o + 11, 5 - bulge + 2, BLACK)
    return s


def boom(stage):
    s = Pic(20, 20)
    if stage == 1:
        s.disc(9.5, 9.5, 4, YELLOW)
        s.disc(9.5, 9.5, 2, WHITE)
    elif stage == 2:
        s.disc(9.5, 9.5, 7, LRED)
        s.disc(9.5, 9.5, 5, YELLOW)
        s.disc(9.5, 9.5, 2, WHITE)
    elif stage == 3:
        s.ring(9.5, 9.5, 9, RED, 2.5)
        s.disc(9.5, 9.5, 5, LRED)
        for a in range(0, 360, 45):
            s.set(round(9.5 + 8 * math.cos(math.radians(a))), round(9.5 + 8 * math.sin(math.radians(a))), YELLOW)
        s.set(6, 8, PINK)
        s.set(13, 11, PINK)
    else:
        for a in range(0, 360, 30):
            r = 7 + (a // 30) % 3
            s.set(round(9.5 + r * math.cos(math.radians(a))), round(9.5 + r * math.sin(math.radians(a))), DARK)
        s.set(9, 9, GREY)
        s.set(5, 12, PINK)
        s.set(14, 6, PINK)
    return s


def pellet():
    """An anti-meat missile, falling nose first."""
    s = Pic(10, 10)
    s.hline(2, 7, 1, RED)  # fins
    s.box(3, 1, 6, 2, LRED)
    s.box(4, 2, 5, 7, GREY)
    s.box(4, 3, 4, 6, WHITE)
    s.hline(4, 5, 8, YELLOW)  # the nose
    return s


# name, picture, left column of the captured rectangle, width and height of the record
RECORDS = [
    ("SHIP1", ship(DARK), 1, 40, 40),
    ("SHIP2", ship(YELLOW), 1, 40, 40),
    ("SHIP3", ship(LRED), 1, 40, 40),
    ("SHIELD1", ship(YELLOW, LCYAN), 1, 40, 40),
    ("SHIELD2", ship(LRED, LBLUE), 1, 40, 40),
    # MEAT1, MEAT2 and MEAT5 are captured from their second column, MEAT3 and
    # MEAT4 from their first: the cans are drawn one cell apart to line up.
    ("MEAT1", meat_can(6, 2, 0), 2, 20, 20),
    ("MEAT2", meat_can(3, 1, 0), 2, 20, 20),
    ("MEAT3", meat_can(9, 3, 0), 1, 20, 20),
    ("MEAT4", meat_can(11, 4, 0), 1, 20, 20),
    ("MEAT5", meat_can(13, 5, 0), 2, 20, 20),
    ("BOOM1", boom(1), 1, 20, 20),
    ("BOOM2", boom(2), 1, 20, 20),
    ("BOOM3", boom(3), 1, 20, 20),
    ("BOOM4", boom(4), 1, 20, 20),
    ("PELLET", pellet(), 1, 10, 10),
]

NOTES = {"SHIP1": "the ship as it leaves the hangar", "MEAT2": "lid just popped", "BOOM4": "what is left of lunch"}


def record_lines(name, pic, left, w, h):
    # The picture sits in a grid w cells wide whose first cell is (1, 1);
    # a captured rectangle from column `left` holds picture column 0.
    grid = [[0] * w for _ in range(h)]
    for y in range(pic.h):
        for x in range(pic.w):
            gx = x + left - 1
            if gx < w and y < h:
                grid[y][gx] = pic.p[y][x]
    flat = [c for row in grid for c in row]
    # Value k (from 1) lands on linear cell k (from 0): write cells 1.. on,
    # and one value more that lands below the grid.
    values = flat[1:] + [0]
    lines = [name, f"{w},{h}"]
    for r in range(h):
        lines.append(",".join(str(v) for v in values[r * w:(r + 1) * w]))
    if name in NOTES:
        lines.append(NOTES[name])
    lines.append("STOP")
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "..", "data", "mz2.spr")
    lines = []
    for rec in RECORDS:
        lines += record_lines(*rec)
    with open(out, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


if __name__ == "__main__":
    main()
