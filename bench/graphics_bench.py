#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Graphics in a terminal: runs the graphics probe in a pseudo-terminal of
80 x 25, lets it scroll a picture every frame at 30 frames a second for ten
seconds (its "b" key), and measures the bytes it writes a second and the
CPU it takes. Used by bench/graphics.sh.

  graphics_bench.py GRAPHICS_PROBE
Prints "name value" lines.
"""
import fcntl
import os
import pty
import struct
import sys
import termios
import time

from arcade_bench import cpu_seconds, read_for


def drain(fd, quiet):
    """Bytes until nothing came for `quiet` seconds."""
    return read_for(fd, 600, quiet)


def main():
    probe = sys.argv[1]
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", GFHIKE_SEED="1")
        os.execv(probe, [probe])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    first = drain(fd, 0.5)
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    os.write(fd, b"b")
    written = drain(fd, 0.5)
    seconds = time.monotonic() - start - 0.5
    cpu = cpu_seconds(pid) - start_cpu
    os.write(fd, b"q")
    drain(fd, 0.5)
    os.waitpid(pid, 0)
    print(f"graphics_first_screen_bytes {first}")
    print(f"graphics_scroll_bytes_per_second {written / seconds:.0f}")
    print(f"graphics_scroll_bytes_per_frame {written / 300:.0f}")
    print(f"graphics_scroll_cpu_percent {100 * cpu / seconds:.1f}")


main()
