"""Compares a rectangle of an xwd screenshot of the game's window with the
picture it should show there (raw 0xRRGGBB words of WIDTH x HEIGHT), each
picture pixel looked up at the centre of its patch in the 4:3 picture.

    region_check.py SHOT.xwd EXPECTED.rgb WIDTH HEIGHT X1 Y1 X2 Y2
Prints what differs and exits 1, or exits 0.
"""
import struct
import sys


def read_xwd(path):
    data = open(path, 'rb').read()
    header = struct.unpack('>25I', data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    ncolors = header[19]
    if bits_per_pixel != 32:
        raise SystemExit('region_check: expected 32 bits a pixel, got %d' % bits_per_pixel)
    start = header_size + ncolors * 12
    fmt = '<' if byte_order == 0 else '>'
    rows = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        rows.append([v & 0xFFFFFF for v in struct.unpack(fmt + '%dI' % width, row)])
    return width, height, rows


def picture_rect(w, h):
    k = min(w // 640, h // 480)
    if k >= 1:
        pw, ph = 640 * k, 480 * k
    else:
        pw = min(w, h * 4 // 3)
        ph = pw * 3 // 4
    return (w - pw) // 2, (h - ph) // 2, pw, ph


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
