#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A terminal game playing by itself in a pseudo-terminal: types the keys
that get it going, then measures the CPU it takes and the bytes it writes
over a spell of play. Used by bench/compare.sh, for this game's arcade and
for the terminal games it is compared with.

  arcade_bench.py [--size COLSxROWS] [--seconds S] [--keys KEYS]... [--env NAME=VALUE]...
                  [--cwd DIR] [--frames-per-second F] [--trace FILE] -- PROGRAM [ARGS...]

Each --keys is typed (Python string escapes) once the program has been
quiet for a moment, in order. Prints "name value" lines: cpu_percent,
bytes_per_second and, with --frames-per-second, bytes_per_frame. With
--trace the game writes a line per frame shown there (GFHIKE_FRAME_TRACE:
its name, when the frame was shown and when it was due, in seconds of the
steady clock); the frames of the spell then give the frame count and the
frame period's mean, standard deviation and worst.
"""
import argparse
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

from frame_trace import figures, shown_times


def keys(text):
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def read_for(fd, seconds, quiet=None):
    """Bytes read for `seconds`, or until nothing came for `quiet` seconds."""
    total = 0
    end = time.monotonic() + seconds
    while True:
        left = end - time.monotonic()
        if left <= 0:
            return total
        ready, _, _ = select.select([fd], [], [], min(left, quiet) if quiet else left)
        if not ready:
            if quiet:
                return total
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return total
        if not chunk:
            return total
        total += len(chunk)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--size", default="80x25")
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--keys", action="append", default=[])
    ap.add_argument("--env", action="append", default=[])
    ap.add_argument("--cwd", default=None)
    ap.add_argument("--frames-per-second", type=float, default=0)
    ap.add_argument("--trace", default=None)
    ap.add_argument("command", nargs="+")
    a = ap.parse_args()
    cols, rows = (int(n) for n in a.size.split("x"))
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.update(item.split("=", 1) for item in a.env)
    if a.trace:
        env["GFHIKE_FRAME_TRACE"] = a.trace
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        if a.cwd:
            os.chdir(a.cwd)
        os.execvpe(a.command[0], a.command, env)
    read_for(fd, 5.0, quiet=0.5)
    for k in a.keys:
        os.write(fd, keys(k))
        read_for(fd, 5.0, quiet=0.5)
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    written = read_for(fd, a.seconds)
    seconds = time.monotonic() - start
    cpu = cpu_seconds(pid) - start_cpu
    os.kill(pid, signal.SIGTERM)
    for _ in range(40):
        if os.waitpid(pid, os.WNOHANG)[0]:
            break
        time.sleep(0.05)
    else:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    print(f"cpu_percent {100 * cpu / seconds:.2f}")
    print(f"bytes_per_second {written / seconds:.0f}")
    shown = [t for t in shown_times(a.trace) if start <= t <= start + seconds] if a.trace else []
    traced = figures(shown, seconds)
    if traced:
        print("\n".join(traced))
        print(f"bytes_per_frame {written / len(shown):.0f}")
    elif a.frames_per_second:
        print(f"frames_per_second {a.frames_per_second:g}   (nominal: no frame trace)")
        print(f"bytes_per_frame {written / seconds / a.frames_per_second:.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
