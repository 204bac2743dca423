#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The arcade's frame pace from its frame trace.

Runs each game with the pace tool (tests/arcade/pace/pace_run) for a while,
headless on its virtual clock, for real in a terminal of 80 x 25 (a pty this
script reads) and, where $DISPLAY is set, in the window, and prints for each
run the frames shown, the mean period between them, its standard deviation
and the worst period, the frame rate, how long after its due time each
frame was on the screen (drawing and showing it), how many deadlines
slipped, and (for real) the CPU the run took.

    arcade_pace.py PACE_RUN DATA_FOLDER [SECONDS [BASELINE_PACE_RUN]]

With a baseline (the pace tool of another build, say the last release),
each run is made with both tools one after the other, so the two see the
same load, and the baseline's line is printed under this build's with the
ratio of their standard deviations.
"""
import fcntl
import os
import pty
import select
import statistics
import struct
import subprocess
import sys
import tempfile
import termios

RUNS = [("mopman", 0), ("mopman", 8000), ("mopman", 16000), ("bouncebox", 8000),
        ("meatzapper", 0), ("meatzapper", 8000), ("meatzapper", 16000)]


def read_trace(path):
    frames = []
    with open(path) as f:
        for line in f:
            game, shown, due = line.split()
            frames.append((game, float(shown), float(due)))
    return frames


def run(tool, data, game, speed, seconds, clock):
    with tempfile.NamedTemporaryFile(suffix=".trace") as trace:
        args = [tool, game, str(speed), str(seconds), trace.name, "--data", data]
        if clock != "virtual":
            args.append("--" + clock)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        if clock == "terminal":
            status, usage = in_terminal(args, dict(env, TERM="xterm-256color"))
        else:
            proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL)
            _, status, usage = os.wait4(proc.pid, 0)
        if status != 0:
            sys.exit(f"{game} at {speed} ({clock}): the pace tool failed ({status})")
        return read_trace(trace.name), usage.ru_utime + usage.ru_stime


def in_terminal(args, env):
    """Runs the tool on a pty of 80 x 25, reading what it writes as a terminal would."""
    leader, follower = pty.openpty()
    fcntl.ioctl(follower, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    proc = subprocess.Popen(args, env=env, stdin=follower, stdout=follower, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    os.close(follower)
    while True:
        ready, _, _ = select.select([leader], [], [], 1)
        if not ready:
            continue
        try:
            if not os.read(leader, 65536):
                break
        except OSError:  # the tool closed its end
            break
    _, status, usage = os.wait4(proc.pid, 0)
    os.close(leader)
    return status, usage


def report(game, speed, clock, frames, cpu_seconds, seconds, label=""):
    shown = [f[1] for f in frames]
    periods = [b - a for a, b in zip(shown, shown[1:])]
    # A new run of deadlines (the shooter's next game, say) is not a period.
    periods = [p for p in periods if p < 0.5]
    late = [f[1] - f[2] for f in frames]
    # A frame whose deadline is not the last one plus a period: the
    # schedule slipped (a frame took longer than its period).
    dues = [f[2] for f in frames]
    steps = [b - a for a, b in zip(dues, dues[1:]) if b - a < 0.5]
    usual = statistics.median(steps)
    missed = sum(1 for step in steps if abs(step - usual) > 1e-4)
    mean = statistics.mean(periods)
    sd = statistics.pstdev(periods)
    worst = max(periods, key=lambda p: abs(p - usual))
    cpu = f"  cpu {100 * cpu_seconds / seconds:5.1f} %" if clock != "virtual" else ""
    print(f"{label}{game:10} speed {speed:5}  {clock:8} frames {len(frames):4}  period {1000 * mean:7.2f} ms"
          f"  sd {1000 * sd:6.3f} ms  worst {1000 * worst:7.2f} ms  {1 / mean:6.2f} frames/s"
          f"  shown after due: mean {1000 * statistics.mean(late):6.3f} max {1000 * max(late):6.3f} ms"
          f"  missed {missed}{cpu}")
    return sd


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    tool, data = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    baseline = sys.argv[4] if len(sys.argv) > 4 else None
    clocks = ["virtual", "terminal"] + (["window"] if os.environ.get("DISPLAY") else [])
    for clock in clocks:
        for game, speed in RUNS:
            frames, cpu = run(tool, data, game, speed, seconds, clock)
            sd = report(game, speed, clock, frames, cpu, seconds, "       " if baseline else "")
            if baseline and clock != "virtual":
                frames, cpu = run(baseline, data, game, speed, seconds, clock)
                before = report(game, speed, clock, frames, cpu, seconds, "  base ")
                print(f"       standard deviation {sd / before:.2f} times the baseline's")


if __name__ == "__main__":
    main()
