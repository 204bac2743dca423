# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the output of `tmux capture-pane -p -e` on stdin (the characters of a
# pane with the escape sequences of their colours) and answers one question
# about it; exit 0 yes, 1 no (with the reason on stdout).
#
#   cells.py text ROW COL TEXT [FG BG [bold]]
#       the text starts at (ROW, COL); with FG and BG every one of its cells
#       also has those colours (and is bold, or not)
#   cells.py cell ROW COL CH FG BG [bold]
#       one cell: its character, colours and boldness
#   cells.py find TEXT
#       the text shows somewhere on one row
#   cells.py show ROW
#       prints the row's cells, one a line: column, character, FG, BG, bold
#   cells.py same FILE
#       the pane looks as the capture in FILE does: the same characters in
#       the same colours, but for the foreground of a blank, which does not
#       show (and the blanks that end a row, which tmux leaves out)
#
# Rows and columns count from 1 and count characters, not bytes, so a box or
# shading character takes one column. Colours are 0-255 palette numbers, as
# tmux reports them: the 16 ANSI colours (30-37, 90-97, 40-47, 100-107) come
# out as 0-15 just like 38;5;N and 48;5;N do, so "15" is bright white however
# the terminal was told; "d" is the terminal's default colour. Direct RGB
# colours (38;2;R;G;B) are not told apart and leave the colour as it was.
import os
import sys

BLANK = (" ", "d", "d", False)


def arg(n):
    # The arguments as the bytes the shell passed, read as UTF-8 whatever the
    # locale says.
    return os.fsencode(sys.argv[n]).decode("utf-8", "replace")


def apply_sgr(params, fg, bg, bold):
    p = [int(x) if x.isdigit() else 0 for x in params.split(";")] if params else [0]
    k = 0
    while k < len(p):
        v = p[k]
        if v == 0:
            fg, bg, bold = "d", "d", False
        elif v == 1:
            bold = True
        elif v == 22:
            bold = False
        elif 30 <= v <= 37:
            fg = str(v - 30)
        elif 90 <= v <= 97:
            fg = str(v - 90 + 8)
        elif 40 <= v <= 47:
            bg = str(v - 40)
        elif 100 <= v <= 107:
            bg = str(v - 100 + 8)
        elif v == 39:
            fg = "d"
        elif v == 49:
            bg = "d"
        elif v in (38, 48) and k + 2 < len(p) and p[k + 1] == 5:
            if v == 38:
                fg = str(p[k + 2])
            else:
                bg = str(p[k + 2])
            k += 2
        elif v in (38, 48) and k + 4 < len(p) and p[k + 1] == 2:
            k += 4
        k += 1
    return fg, bg, bold


def parse(lines):
    # One list of (character, FG, BG, bold) a row. tmux states a colour only
    # when it changes, from one line to the next too: the first cells of a
    # line keep the colours the line before ended with.
    grid = []
    fg, bg, bold = "d", "d", False
    for line in lines:
        row, i = [], 0
        while i < len(line):
            ch = line[i]
            if ch == "\x1b" and i + 1 < len(line) and line[i + 1] == "[":
                j = i + 2
                while j < len(line) and not ("@" <= line[j] <= "~"):
                    j += 1
                if j < len(line) and line[j] == "m":
                    fg, bg, bold = apply_sgr(line[i + 2:j], fg, bg, bold)
                i = j + 1
                continue
            if ch == "\x1b" and i + 1 < len(line) and line[i + 1] == "]":
                # An operating system command (a hyperlink, say): up to BEL or ST.
                j = i + 2
                while j < len(line) and line[j] != "\x07" and not (line[j] == "\x1b" and line[j + 1:j + 2] == "\\"):
                    j += 1
                i = j + (2 if j < len(line) and line[j] == "\x1b" else 1)
                continue
            row.append((ch, fg, bg, bold))
            i += 1
        grid.append(row)
    return grid


def main():
    sys.stdout.reconfigure(encoding="utf-8", errors="replace")
    grid = parse(sys.stdin.buffer.read().decode("utf-8", "replace").split("\n"))
    what = sys.argv[1]

    def row_of(r):
        return grid[r - 1] if 0 < r <= len(grid) else []

    def at(row, col):
        return row[col - 1] if 0 < col <= len(row) else BLANK

    if what == "same":
        with open(sys.argv[2], "rb") as f:
            other = parse(f.read().decode("utf-8", "replace").split("\n"))

        def look(cell):
            return (" ", cell[2]) if cell[0] == " " else cell

        for r in range(1, max(len(grid), len(other)) + 1):
            mine, theirs = row_of(r), other[r - 1] if r <= len(other) else []
            for c in range(1, max(len(mine), len(theirs)) + 1):
                a, b = at(mine, c), at(theirs, c)
                if c > min(len(mine), len(theirs)) and a[0] == b[0] == " ":
                    continue
                if look(a) != look(b):
                    print(f"cell {r},{c}: {a} here, {b} in {sys.argv[2]}")
                    return 1
        return 0

    if what == "find":
        want = arg(2)
        if any(want in "".join(c[0] for c in row) for row in grid):
            return 0
        print(f"wanted {want!r} on the screen")
        return 1

    r = int(sys.argv[2])
    row = row_of(r)
    if what == "show":
        for col, (ch, fg, bg, bold) in enumerate(row, 1):
            print(col, repr(ch), fg, bg, "bold" if bold else "")
        return 0

    c = int(sys.argv[3])
    if what == "text":
        want = arg(4)
        got = "".join(at(row, c + k)[0] for k in range(len(want)))
        if got != want:
            print(f"row {r} col {c}: wanted {want!r}, got {got!r}")
            return 1
        if len(sys.argv) > 6:
            colours = (arg(5), arg(6), len(sys.argv) > 7 and sys.argv[7] == "bold")
            for k in range(len(want)):
                if at(row, c + k)[1:] != colours:
                    print(f"row {r} col {c + k} ({want[k]!r} of {want!r}): wanted colours {colours}, got {at(row, c + k)[1:]}")
                    return 1
        return 0
    if what == "cell":
        want = (arg(4), arg(5), arg(6), len(sys.argv) > 7 and sys.argv[7] == "bold")
        got = at(row, c)
        if got != want:
            print(f"cell {r},{c}: wanted {want}, got {got}")
            return 1
        return 0
    print(f"cells.py: unknown question {what!r}")
    return 2


sys.exit(main())
