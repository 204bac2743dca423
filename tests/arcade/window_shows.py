"""Does an xwd screenshot of the game's window show a picture? The picture
(arcade_expect's format: width and height as two 32-bit words, then
0xRRGGBB words) is looked up at the centre of each of its pixels' patches
in the window's 4:3 picture, as the window scales it.

    window_shows.py SHOT.xwd EXPECTED.rgb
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
        raise SystemExit('window_shows: expected 32 bits a pixel, got %d' % bits_per_pixel)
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
