#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a program in a pseudo-terminal of 80 x 25 and measures what it
writes: the time to its first screen, the bytes of that screen, of a full
repaint, of a message box over an unchanged screen and of an idle spell,
and the peak memory. Used by bench/run.sh.

  pty_bench.py PROGRAM [--before KEYS]... [--redraw KEYS] [--box KEYS] [--close KEYS] [--quit KEYS]

KEYS are Python string escapes, e.g. '\\x1bOR' for F3 in xterm. Without
--redraw/--box those steps are skipped. Each --before is typed (after the
program has been quiet a moment) after the first screen, to get to where
the box is asked for. Prints "name value" lines.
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

QUIET = 0.25  # seconds without output that end a screen update


def keys(text):
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1") if text else b""


def read_until_quiet(fd, first_timeout=5.0, longest=10.0):
    """Bytes until the program has been quiet for QUIET seconds (or, for a
    program that never stops drawing, for `longest` seconds); also the
    time of the first and of the last byte, and whether it went quiet."""
    data = b""
    first = last = None
    start = time.monotonic()
    deadline = start + first_timeout
    while True:
        now = time.monotonic()
        wait = (last + QUIET - now) if last is not None else (deadline - now)
        if now - start >= longest:
            return data, first, last, False
        if wait <= 0:
            break
        ready, _, _ = select.select([fd], [], [], wait)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        now = time.monotonic()
        if first is None:
            first = now
        last = now
        data += chunk
    return data, first, last, True


def vm_hwm_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return -1


def libraries_loaded(pid):
    """Shared libraries mapped into the process."""
    names = set()
    try:
        with open(f"/proc/{pid}/maps") as f:
            for line in f:
                path = line.split()[-1]
                if ".so" in path.rsplit("/", 1)[-1]:
                    names.add(path)
    except OSError:
        return -1
    return len(names)


# Where the resident pages lie, by what maps them: the program itself, the
# C++ runtime (which a C program does not map), the C runtime and loader,
# curses, the locale's files, and the memory the process wrote.
RESIDENT_KINDS = (
    ("program", None),
    ("cxx_runtime", ("libstdc++", "libm.so", "libm-", "libgcc_s")),
    ("c_runtime", ("libc.so", "libc-", "ld-linux", "[vdso]", "[vvar]")),
    ("curses", ("libncurses", "libtinfo", "libform", "libpanel", "libmenu")),
    ("locale", ("/usr/lib/locale/", "gconv", "locale-archive")),
    ("heap", ("[heap]",)),
    ("stack", ("[stack]",)),
    ("anonymous", ("",)),
)


def resident_by_kind(pid):
    """kB resident by kind (see RESIDENT_KINDS), "other" for the rest. The
    program is what the process runs (a start script's game included)."""
    sums = {kind: 0 for kind, _ in RESIDENT_KINDS}
    sums["other"] = 0
    kind = "other"
    try:
        real = os.path.realpath(os.readlink(f"/proc/{pid}/exe"))
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                fields = line.split()
                if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                    path = fields[5] if len(fields) > 5 else ""
                    if path and os.path.realpath(path) == real:
                        kind = "program"
                        continue
                    kind = "other"
                    for name, marks in RESIDENT_KINDS[1:]:
                        if (name == "anonymous" and not path) or any(m and m in path for m in marks):
                            kind = name
                            break
                elif fields[0] == "Rss:":
                    sums[kind] += int(fields[1])
    except OSError:
        return {}
    return sums


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--before", action="append", default=[])
    ap.add_argument("--redraw", default="")
    ap.add_argument("--box", default="")
    ap.add_argument("--close", default="")
    ap.add_argument("--quit", default="")
    ap.add_argument("--idle", type=float, default=2.0)
    a = ap.parse_args()

    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", GFHIKE_WIPE="0")
    start = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execve(a.program, [a.program], env)
    data, first, last, quiet = read_until_quiet(fd)
    if first is None:
        print("error no output", file=sys.stderr)
        os.kill(pid, signal.SIGKILL)
        return 1
    print(f"first_byte_ms {1000 * (first - start):.1f}")
    if quiet:
        print(f"first_screen_ms {1000 * (last - start):.1f}")
    else:
        print("never_quiet 1")  # it animates: its first byte is all there is to time
    print(f"first_screen_bytes {len(data)}")

    for k in a.before:
        os.write(fd, keys(k))
        read_until_quiet(fd)
    idle = read_until_quiet(fd, a.idle, a.idle)[0]
    print(f"idle_bytes_{a.idle:g}s {len(idle)}")

    if a.redraw:
        os.write(fd, keys(a.redraw))
        out = read_until_quiet(fd)[0]
        print(f"full_repaint_bytes {len(out)}")
    if a.box:
        os.write(fd, keys(a.box))
        out = read_until_quiet(fd)[0]
        print(f"message_box_bytes {len(out)}")
        if a.close:
            os.write(fd, keys(a.close))
            out = read_until_quiet(fd)[0]
            print(f"box_closed_bytes {len(out)}")

    print(f"peak_memory_kb {vm_hwm_kb(pid)}")
    for kind, kb in resident_by_kind(pid).items():
        print(f"resident_{kind}_kb {kb}")
    print(f"libraries_loaded {libraries_loaded(pid)}")
    if a.quit:
        os.write(fd, keys(a.quit))
        read_until_quiet(fd, 2.0)
    else:
        os.kill(pid, signal.SIGTERM)
    for _ in range(50):
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        time.sleep(0.05)
    else:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
