#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The arcade's frame trace (GFHIKE_FRAME_TRACE: a line per frame shown,
the game's name, when the frame was shown and when it was due, in seconds
of the steady clock) as figures: frames a second and the frame period's
mean, standard deviation and worst. Used by bench/arcade_bench.py and
bench/compare.sh.

  frame_trace.py FILE [SECONDS]     the figures of the last SECONDS (default 10)
"""
import statistics
import sys


def shown_times(path):
    out = []
    try:
        with open(path) as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 3:
                    try:
                        out.append(float(fields[1]))
                    except ValueError:
                        pass
    except OSError:
        pass
    return out


def figures(shown, seconds):
    """"name value" lines for frames shown at the times `shown` over `seconds`."""
    if len(shown) < 3:
        return []
    periods = [1000 * (b - a) for a, b in zip(shown, shown[1:])]
    return [
        f"frames_per_second {len(shown) / seconds:.2f}   (from the frame trace)",
        f"frame_period_ms_mean {statistics.mean(periods):.3f}",
        f"frame_period_ms_sd {statistics.pstdev(periods):.3f}",
        f"frame_period_ms_worst {max(periods):.3f}",
    ]


def main():
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    shown = shown_times(sys.argv[1])
    if shown:
        shown = [t for t in shown if t >= shown[-1] - seconds]
    lines = figures(shown, seconds)
    print("\n".join(lines) if lines else "frame_trace none")


if __name__ == "__main__":
    main()
