#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Terminal benchmarks: idle CPU while waiting for a key, bytes written per
# screen update, time to the first screen, peak memory.
#
#   bench/run.sh [PROGRAM]
#
# PROGRAM defaults to the game (game/gfhike2), built first with `make game`
# on a fresh clone, else the terminal probe in $BUILD_DIR (default
# build/test) when only the tests have been built. The probe knows F3 (a
# repaint of every cell) and F2 (a message box); for the game only the
# start, idle and memory figures are taken unless GF_BENCH_BOX / GF_BENCH_CLOSE
# / GF_BENCH_REDRAW / GF_BENCH_QUIT give the keys (Python escapes) to use.
#
# Targets: idle CPU < 1 % of a core, a message box < 2 KB, nothing written
# while idle, first screen < 50 ms, peak memory < 20 MB.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
BUILD_DIR=${BUILD_DIR:-$ROOT/build/test}

PROGRAM=${1:-}
if [ -z "$PROGRAM" ]; then
  if [ ! -x "$ROOT/game/gfhike2" ] && [ ! -x "$BUILD_DIR/tests/terminal/term_probe" ]; then
    echo "Building the game first (make game)..." >&2
    make -C "$ROOT" game >&2
  fi
  if [ -x "$ROOT/game/gfhike2" ]; then PROGRAM=$ROOT/game/gfhike2
  else PROGRAM=$BUILD_DIR/tests/terminal/term_probe
  fi
fi
case $PROGRAM in /*) ;; *) PROGRAM=$(pwd)/$PROGRAM ;; esac
[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM (build it first)"; exit 1; }
command -v tmux >/dev/null || { echo "tmux is needed"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is needed"; exit 1; }

case $(basename "$PROGRAM") in
  term_probe)
    REDRAW=${GF_BENCH_REDRAW-'\x1bOR'}   # F3
    BOX=${GF_BENCH_BOX-'\x1bOQ'}         # F2
    CLOSE=${GF_BENCH_CLOSE-'x'}
    QUIT=${GF_BENCH_QUIT-'\x1b'} ;;
  *)
    REDRAW=${GF_BENCH_REDRAW-}
    BOX=${GF_BENCH_BOX-}
    CLOSE=${GF_BENCH_CLOSE-}
    QUIT=${GF_BENCH_QUIT-} ;;
esac

echo "program: $PROGRAM"

# --- idle CPU, in a real terminal (tmux 80 x 25) -----------------------------
SOCKET="gfbench-$$"
T="tmux -L $SOCKET -f /dev/null"
trap '$T kill-server >/dev/null 2>&1 || true' EXIT
# Run from the program's folder, as a player starts the game.
$T new-session -d -s bench -x 80 -y 25 -c "$(dirname "$PROGRAM")" \
  "env TERM=xterm-256color LANG=C.UTF-8 GFHIKE_WIPE=0 '$PROGRAM'; sleep 600"
pane=$($T display-message -p -t bench '#{pane_pid}')
pid=
for _ in $(seq 100); do
  pid=$(ps -o pid= --ppid "$pane" | head -n 1 | tr -d ' ')
  [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] && break
  sleep 0.05
done
[ -n "$pid" ] || { echo "the program did not start"; exit 1; }
sleep 1  # let the first screen settle
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks "$pid"); s0=$(date +%s.%N)
sleep 5
t1=$(ticks "$pid"); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" 'BEGIN {
  printf "idle_cpu_percent %.2f   (%d ticks of 1/%d s over %.1f s; target < 1)\n", 100 * (b - a) / hz / (s1 - s0), b - a, hz, s1 - s0 }'
$T kill-server >/dev/null 2>&1 || true

# --- bytes, start-up time, memory, in a pseudo-terminal ----------------------
cd "$(dirname "$PROGRAM")"
set -- "$PROGRAM"
[ -n "$REDRAW" ] && set -- "$@" --redraw "$REDRAW"
[ -n "$BOX" ] && set -- "$@" --box "$BOX"
[ -n "$CLOSE" ] && set -- "$@" --close "$CLOSE"
[ -n "$QUIT" ] && set -- "$@" --quit "$QUIT"
for run in 1 2 3 4 5; do
  python3 "$HERE/pty_bench.py" "$@" >"/tmp/gfbench-$$-$run" || exit 1
done
grep -v -e '^first_byte_ms' -e '^first_screen_ms' "/tmp/gfbench-$$-1" | while read -r name value; do
  case $name in
    message_box_bytes) echo "$name $value   (target < 2048)" ;;
    idle_bytes_*) echo "$name $value   (target 0)" ;;
    peak_memory_kb) echo "$name $value   (target < 20480)" ;;
    *) echo "$name $value" ;;
  esac
done
# Start-up time: the best of five runs (the first pays for a cold cache).
awk '$1 == "first_screen_ms" { n++; v[n] = $2 } $1 == "first_byte_ms" { f = (f == "" || $2 < f) ? $2 : f }
  END { b = v[1]; for (i = 2; i <= n; i++) if (v[i] < b) b = v[i];
        printf "first_screen_ms %s   (best of %d; first byte %s; target < 50)\n", b, n, f }' /tmp/gfbench-$$-*
rm -f /tmp/gfbench-$$-*
