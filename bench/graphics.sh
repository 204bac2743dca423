#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Graphics benchmarks: the bytes and CPU of a picture scrolling every frame
# at 30 frames a second in an 80 x 25 terminal; the idle CPU of the game's
# window and the time to present one frame, in a real window under Xvfb.
#
#   bench/graphics.sh
#
# Uses the programs in $BUILD_DIR (default build/release, where
# `cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build
# build/release` puts them). Targets: window idle CPU < 1 % of a core.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
BUILD_DIR=${BUILD_DIR:-$ROOT/build/release}
PROBE=$BUILD_DIR/tests/terminal/graphics_probe
WINDOW_BENCH=$BUILD_DIR/tests/window/window_bench
GAME=$BUILD_DIR/app/gfhike2
for p in "$PROBE" "$WINDOW_BENCH" "$GAME"; do
  [ -x "$p" ] || { echo "no program at $p (build it first)"; exit 1; }
done
command -v python3 >/dev/null || { echo "python3 is needed"; exit 1; }

echo "== terminal: a picture scrolling every frame"
python3 "$HERE/graphics_bench.py" "$PROBE"

command -v Xvfb >/dev/null || { echo "Xvfb is needed for the window's figures (make deps)"; exit 1; }
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY

echo "== window: time to present one frame"
SDL_AUDIODRIVER=dummy "$WINDOW_BENCH"

echo "== window: idle CPU at the title menu"
mkdir "$WORK/game"
(cd "$WORK/game" && SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 exec "$GAME" --window </dev/null >/dev/null 2>&1) &
GAME_PID=$!
sleep 2  # let the first screen settle
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks "$GAME_PID"); s0=$(date +%s.%N)
sleep 5
t1=$(ticks "$GAME_PID"); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" 'BEGIN {
  printf "window_idle_cpu_percent %.2f   (%d ticks of 1/%d s over %.1f s; target < 1)\n", 100 * (b - a) / hz / (s1 - s0), b - a, hz, s1 - s0 }'
