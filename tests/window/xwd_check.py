# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares an xwd screenshot of the game's window with the picture it
should show: every pixel in the VGA palette, and the text screen's frame
(640 x 400 raw 0xRRGGBB words) found at the centre of each of its pixels'
patches in the 4:3 picture (what of it fits, in a window smaller than it).

    xwd_check.py SHOT.xwd EXPECTED.rgb
Prints what differs and exits 1, or exits 0.
"""
import struct
import sys

VGA = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}


def read_xwd(path):
    data = open(path, 'rb').read()
    header = struct.unpack('>25I', data[:100])
    header_size, _, _, depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    ncolors = header[19]
    if bits_per_pixel != 32:
        raise SystemExit('xwd_check: expected 32 bits a pixel, got %d' % bits_per_pixel)
    start = header_size + ncolors * 12
    fmt = '<' if byte_order == 0 else '>'
    pixels = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        pixels.append([v & 0xFFFFFF for v in struct.unpack(fmt + '%dI' % width, row)])
    return width, height, pixels


def picture_rect(w, h):
    k = max(1, min(w // 640, h // 480))
    pw, ph = 640 * k, 480 * k
    return max(0, (w - pw) // 2), max(0, (h - ph) // 2), pw, ph


def main():
    width, height, shot = read_xwd(sys.argv[1])
    raw = open(sys.argv[2], 'rb').read()
    expected = struct.unpack('<%dI' % (len(raw) // 4), raw)
    outside = sum(1 for row in shot for v in row if v not in VGA)
    problems = []
    if outside:
        problems.append('%d pixels are not VGA colours' % outside)
    px, py, pw, ph = picture_rect(width, height)
    wrong_cells = set()
    for fy in range(400):
        wy = py + (2 * fy + 1) * ph // 800
        if wy >= height:
            break  # a window below the picture's size shows its top left
        for fx in range(640):
            wx = px + (2 * fx + 1) * pw // 1280
            if wx >= width:
                break
            if shot[wy][wx] != expected[fy * 640 + fx]:
                wrong_cells.add((fy // 16 + 1, fx // 8 + 1))
    if wrong_cells:
        problems.append('%d cells differ, first %s' % (len(wrong_cells), sorted(wrong_cells)[:5]))
    for p in problems:
        print('xwd_check:', p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
