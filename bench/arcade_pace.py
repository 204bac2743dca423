#!/usr/bin/env python3
"""The arcade's frame pace from its frame trace.

Runs each game with the pace tool (tests/arcade/pace/pace_run) for a while,
headless on its virtual clock and, where $DISPLAY is set, for real in the
window, and prints for each run the frames shown, the mean period between
them and its standard deviation, the frame rate, how long after its due
time each frame was on the screen (drawing and showing it), how many
deadlines slipped, and (in the window) the CPU the run took.

    arcade_pace.py PACE_RUN DATA_FOLDER [SECONDS]
"""
import os
import statistics
import subprocess
import sys
import tempfile

RUNS = [("mopman", 0), ("mopman", 8000), ("mopman", 16000), ("bouncebox", 8000),
        ("meatzapper", 0), ("meatzapper", 8000), ("meatzapper", 16000)]


def read_trace(path):
    frames = []
    with open(path) as f:
        for line in f:
            game, shown, due = line.split()
            frames.append((game, float(shown), float(due)))
    return frames


def run(tool, data, game, speed, seconds, window):
    with tempfile.NamedTemporaryFile(suffix=".trace") as trace:
        args = [tool, game, str(speed), str(seconds), trace.name, "--data", data]
        if window:
            args.append("--window")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        if status != 0:
            sys.exit(f"{game} at {speed}: the pace tool failed ({status})")
        return read_trace(trace.name), usage.ru_utime + usage.ru_stime


def report(game, speed, clock, frames, cpu_seconds, seconds):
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
    cpu = f"  cpu {100 * cpu_seconds / seconds:5.1f} %" if clock == "window" else ""
    print(f"{game:10} speed {speed:5}  {clock:7} frames {len(frames):4}  period {1000 * mean:7.2f} ms"
          f"  sd {1000 * sd:6.3f} ms  {1 / mean:6.2f} frames/s"
          f"  shown after due: mean {1000 * statistics.mean(late):6.3f} max {1000 * max(late):6.3f} ms"
          f"  missed {missed}{cpu}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    tool, data = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    clocks = ["virtual"] + (["window"] if os.environ.get("DISPLAY") else [])
    for clock in clocks:
        for game, speed in RUNS:
            frames, cpu = run(tool, data, game, speed, seconds, clock == "window")
            report(game, speed, clock, frames, cpu, seconds)


if __name__ == "__main__":
    main()
