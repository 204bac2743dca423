# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares a rectangle of an xwd screenshot of the game's window with the
picture it should show there (raw 0xRRGGBB words of WIDTH x HEIGHT), each
picture pixel looked up at the centre of its patch in the 4:3 picture.

    region_check.py SHOT.xwd EXPECTED.rgb WIDTH HEIGHT X1 Y1 X2 Y2
Prints what differs and exits 1, or exits 0.
"""
import os
import struct
import sys


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'window'))
from xwd_check import picture_rect, read_xwd  # noqa: E402  the window tests' reader of screenshots


def main():
    shot_w, shot_h, shot = read_xwd(sys.argv[1])
    raw = open(sys.argv[2], 'rb').read()
    w, h, x1, y1, x2, y2 = (int(v) for v in sys.argv[3:9])
    expected = struct.unpack('<%dI' % (len(raw) // 4), raw)
    px, py, pw, ph = picture_rect(shot_w, shot_h)
    wrong = []
    for fy in range(y1, y2 + 1):
        wy = py + (2 * fy + 1) * ph // (2 * h)
        for fx in range(x1, x2 + 1):
            wx = px + (2 * fx + 1) * pw // (2 * w)
            if shot[wy][wx] != expected[fy * w + fx]:
                wrong.append((fx, fy))
    if wrong:
        print('region_check: %d pixels differ, first %s' % (len(wrong), wrong[:5]))
        sys.exit(1)
    sys.exit(0)


main()
