# SPDX-License-Identifier: GPL-3.0-or-later
"""Does an xwd screenshot of the game's window show a picture? The picture
(arcade_expect's format: width and height as two 32-bit words, then
0xRRGGBB words) is looked up at the centre of each of its pixels' patches
in the window's 4:3 picture, as the window scales it.

    window_shows.py SHOT.xwd EXPECTED.rgb
Prints what differs and exits 1, or exits 0.
"""
import os
import struct
import sys


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'window'))
from xwd_check import picture_rect, read_xwd  # noqa: E402  the window tests' reader of screenshots


def main():
    width, height, shot = read_xwd(sys.argv[1])
    raw = open(sys.argv[2], 'rb').read()
    fw, fh = struct.unpack('<2I', raw[:8])
    expected = struct.unpack('<%dI' % (fw * fh), raw[8:8 + fw * fh * 4])
    px, py, pw, ph = picture_rect(width, height)
    wrong = []
    for fy in range(fh):
        wy = py + (2 * fy + 1) * ph // (2 * fh)
        for fx in range(fw):
            wx = px + (2 * fx + 1) * pw // (2 * fw)
            if shot[wy][wx] != expected[fy * fw + fx]:
                wrong.append((fx, fy))
    if wrong:
        print('window_shows: %d of %d x %d pixels differ, first %s' % (len(wrong), fw, fh, wrong[:5]))
        sys.exit(1)


main()
