#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's weight under Xvfb (an X server with no GPU): peak memory,
# threads, libraries mapped (and of those OpenGL's), and CPU over 5 seconds,
# at the title menu, the arcade's menu and in each arcade game.
#
#   bench/window_weight.sh [GFHIKE2]
#
# GFHIKE2 defaults to game/gfhike2 (`make game`); give another build's
# program to compare, e.g. one built from an older commit. Targets: at most
# 40 MB and 4 threads everywhere, no OpenGL library without a GPU.
# Keys are sent on a schedule: this measures, it does not test.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
GAME=$(readlink -f "${1:-$HERE/../game/gfhike2}")
[ -x "$GAME" ] || { echo "no program at $GAME (make game first)"; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (make deps)"; exit 1; }
done
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
trap '[ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null; [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
while [ ! -s "$WORK/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY
mkdir "$WORK/game"
ln -s "$GAME" "$WORK/game/gfar6.dat"
cp "$HERE/../data/"* "$WORK/game/"

# screen NAME PROGRAM KEYS...: starts the program, types the keys, waits,
# and prints the figures.
screen() {
  name=$1 program=$2
  shift 2
  (cd "$WORK/game" && SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 GFHIKE_SEED=1 exec "$program" --window </dev/null >/dev/null 2>&1) &
  GAME_PID=$!
  tries=100
  until WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1) && [ -n "$WID" ]; do
    tries=$((tries - 1)); [ "$tries" -gt 0 ] || { echo "$name: no window"; return; }
    sleep 0.1
  done
  sleep 1.5
  for k in "$@"; do xdotool key --window "$WID" "$k"; sleep 0.6; done
  sleep 2
  t0=$(awk '{print $14 + $15}' "/proc/$GAME_PID/stat")
  sleep 5
  t1=$(awk '{print $14 + $15}' "/proc/$GAME_PID/stat")
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$GAME_PID/status")
  threads=$(awk '/^Threads/ {print $2}' "/proc/$GAME_PID/status")
  libs=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$GAME_PID/maps" | sort -u | wc -l)
  gl=$(awk '$6 ~ /(libGL|libEGL|_dri\.so|libLLVM)/ {print $6}' "/proc/$GAME_PID/maps" | sort -u | wc -l)
  printf '%-12s peak %6.1f MB  threads %2d  libraries %3d  OpenGL %2d  CPU %3d %% of a core\n' \
    "$name" "$(echo "$peak" | awk '{print $1 / 1024}')" "$threads" "$libs" "$gl" $(( (t1 - t0) * 100 / (5 * $(getconf CLK_TCK)) ))
  kill "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}

echo "== $GAME in a window under Xvfb (no GPU)"
screen title "$GAME"
screen arcade ./gfar6.dat
screen mopman ./gfar6.dat Return space space space y space space
screen bouncebox ./gfar6.dat Down Return space
screen meatzapper ./gfar6.dat Down Down Return space space Left
