#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the functions of the program that a start runs up to its first
screen, in the terminal (80 x 25) and in plain text, one linker symbol a
line: the order file the link lays the program's code out by, so that a
start maps a few neighbouring pages of code instead of pages all over the
program. Run under valgrind's callgrind; the game plays in a folder of its
own and nothing of the player's is read or written.

  tools/startup_functions.py PROGRAM OUTPUT
  tools/startup_functions.py --check PROGRAM LIST

A symbol the program no longer has is skipped by the link, so an old list
only lays out less well; run this again after changing what a start does.
--check writes nothing: it names the functions a start runs that LIST
lacks, and fails when there are any.
"""
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

QUIET = 3.0  # seconds without output under valgrind that end the first screen


def run_to_first_screen(command, env):
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execvpe(command[0], command, env)
    started = time.monotonic()
    seen = False
    while time.monotonic() - started < 120:
        ready, _, _ = select.select([fd], [], [], QUIET)
        if not ready:
            if seen:
                break
            continue
        try:
            if not os.read(fd, 65536):
                break
        except OSError:
            break
        seen = True
    os.kill(pid, signal.SIGTERM)  # the game ends in order, and callgrind writes its file
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        try:
            if select.select([fd], [], [], 0.2)[0]:
                os.read(fd, 65536)
        except OSError:
            pass
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            return
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)


def functions_run(profile, program_name):
    """The program's own functions in a callgrind profile, first seen first."""
    objects, names, order, seen = {}, {}, [], set()
    current = None
    for line in open(profile, errors="replace"):
        line = line.rstrip("\n")
        m = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line)
        if m:
            kind, ident, name = m.groups()
            if name:
                objects[ident] = name
            if kind == "ob":
                current = objects.get(ident, "")
            continue
        m = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line)
        if m:
            kind, ident, name = m.groups()
            if name:
                names[ident] = name
            if kind == "fn" and current and os.path.basename(current) == program_name:
                symbol = names[ident]
                if symbol not in seen and re.match(r"^[A-Za-z_][\w.$]*$", symbol):
                    seen.add(symbol)
                    order.append(symbol)
    return order


def main():
    args = sys.argv[1:]
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program, output = os.path.abspath(args[0]), args[1]
    if not shutil.which("valgrind"):
        print("valgrind is needed (apt-get install valgrind)", file=sys.stderr)
        return 1
    symbols = []
    here = os.getcwd()
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        base = {k: v for k, v in os.environ.items() if not k.startswith(("GFHIKE_", "XDG_"))}
        base.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", GFHIKE_WIPE="0", HOME=folder)
        # A player's start (the folder found as the game finds it), one in a
        # folder named by GFHIKE_DIR, and plain text.
        starts = [("--terminal", {}), ("--terminal", {"GFHIKE_DIR": folder}), ("--plain", {})]
        for mode, settings in starts:
            profile = os.path.join(folder, "profile")
            run_to_first_screen(["valgrind", "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + profile,
                                 program, mode], dict(base, **settings))
            if not os.path.exists(profile):
                print(f"no profile of {mode}: did the program start?", file=sys.stderr)
                return 1
            for symbol in functions_run(profile, os.path.basename(program)):
                if symbol not in symbols:
                    symbols.append(symbol)
            os.remove(profile)
        os.chdir(here)
    if check:
        listed = set(open(output).read().split())
        missing = [s for s in symbols if s not in listed]
        for s in missing:
            print(s)
        print(f"{len(missing)} of the {len(symbols)} functions a start runs are not in {output}", file=sys.stderr)
        return 1 if missing else 0
    with open(output, "w") as f:
        f.write("".join(s + "\n" for s in symbols))
    print(f"{len(symbols)} functions written to {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
