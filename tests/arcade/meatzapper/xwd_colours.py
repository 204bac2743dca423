"""Answers questions about the colours of an xwd screenshot of the game's
window, so a test can tell the arcade menu, the shooter's instructions and
its play apart without a picture to compare with.

    xwd_colours.py SHOT.xwd RRGGBB>N RRGGBB<N ...
N is a number of pixels or, ending in %, a share of the window. Exits 0
when every condition holds, else prints the counts and exits 1.
"""
import struct
import sys


def colour_counts(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    if bits_per_pixel != 32:
        raise SystemExit("xwd_colours: expected 32 bits a pixel, got %d" % bits_per_pixel)
    start = header_size + ncolors * 12
    fmt = ("<" if byte_order == 0 else ">") + "%dI" % width
    counts = {}
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        for v in struct.unpack(fmt, row):
            counts[v & 0xFFFFFF] = counts.get(v & 0xFFFFFF, 0) + 1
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
