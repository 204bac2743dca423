#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# This game beside the classic terminal games, side by side in one run on
# the same pseudo-terminal harness: nethack, bsdgames' adventure,
# moon-buggy and ninvaders, those of them that are installed (it installs
# none). Prints, for each, the time from start to the first full screen,
# the peak memory there and the idle CPU; this game's bytes for a message
# box; the arcade (Meatzapper) beside ninvaders and moon-buggy at 80 x 25
# and 160 x 50: CPU, bytes a second and a frame; the window's memory and
# threads at the title menu and in Meatzapper (under Xvfb, where it is
# installed); and the frame period's mean and standard deviation from the
# arcade's frame trace (GFHIKE_FRAME_TRACE), where the game writes one.
# Ratios are this game's figure over the peer's.
#
#   bench/compare.sh
#
# Uses game/gfhike2 (`make game` builds it first when missing) and the
# terminal probe of $BUILD_DIR (default build/release-test, then build/test)
# for the message box. ARCADE_SECONDS (default 10) sets each arcade spell.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
GAME=${GAME:-$ROOT/game/gfhike2}
SECONDS_EACH=${ARCADE_SECONDS:-10}
if [ ! -x "$GAME" ]; then
  echo "Building the game first (make game)..." >&2
  make -C "$ROOT" game >&2
fi
PROBE=
for dir in ${BUILD_DIR:-} "$ROOT/build/release-test" "$ROOT/build/test"; do
  [ -x "$dir/tests/terminal/term_probe" ] && { PROBE=$dir/tests/terminal/term_probe; break; }
done
command -v python3 >/dev/null || { echo "python3 is needed"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=
WINDOW_PID=
cleanup() {
  [ -n "$WINDOW_PID" ] && kill "$WINDOW_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# The game plays in a folder of its own, as installed, with the sprite
# file and a speed of 4000. Its frames a second come from the frame trace;
# a build without one is counted at 50 (the old counting loop's 20 ms).
mkdir -p "$WORK/game"
ln -s "$GAME" "$WORK/game/gfhike2"
ln -s "$GAME" "$WORK/game/gfar6.dat"
cp "$ROOT/data/mz2.spr" "$WORK/game/"
printf ' 4000 \r\n' >"$WORK/game/speed.gf2"
MZ_FRAMES=50

echo "game: $GAME ($(cd "$ROOT" && git log -1 --format='%h %s' 2>/dev/null | cut -c1-70))"
echo

# Peers, by name and command line; "key" is what gets each one's game going.
peer_command() {
  case $1 in
    nethack) echo /usr/games/nethack ;;
    adventure) echo /usr/games/adventure ;;
    moon-buggy) echo /usr/games/moon-buggy ;;
    ninvaders) echo /usr/games/ninvaders ;;
  esac
}
PEERS=
for p in nethack adventure moon-buggy ninvaders; do
  [ -x "$(peer_command "$p")" ] && PEERS="$PEERS $p"
done
echo "peers installed:${PEERS:- none}"
echo

# field NAME FILE: the value of a "name value" line.
field() { awk -v n="$1" '$1 == n { print $2; exit }' "$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print "-"; else printf "%.2f", a / b }'; }

# --- start-up, memory, idle CPU ----------------------------------------------
# Best of five starts to the first full screen; peak memory there; CPU
# over five seconds left alone.
startup() {  # NAME PROGRAM...: prints "first_screen_ms peak_kb idle_cpu libraries"
  name=$1; shift
  best=; peak=; libs=
  for run in 1 2 3 4 5; do
    (cd "$WORK/game" && GFHIKE_DIR="$WORK/game" python3 "$HERE/pty_bench.py" "$@") >"$WORK/start-$name-$run" 2>/dev/null || true
    ms=$(field first_screen_ms "$WORK/start-$name-$run")
    # A game that animates from its first screen on is never quiet: its first byte is timed.
    [ -z "$ms" ] && ms=$(field first_byte_ms "$WORK/start-$name-$run") && [ -n "$ms" ] && ms="$ms*"
    kb=$(field peak_memory_kb "$WORK/start-$name-$run")
    best=$(awk -v a="$best" -v b="$ms" 'BEGIN { print (a == "" || (b != "" && b + 0 < a + 0)) ? b : a }')
    peak=$(awk -v a="$peak" -v b="$kb" 'BEGIN { print (a == "" || (b != "" && b + 0 > a + 0)) ? b : a }')
    libs=$(field libraries_loaded "$WORK/start-$name-$run")
  done
  idle=$(cd "$WORK/game" && GFHIKE_DIR="$WORK/game" python3 "$HERE/arcade_bench.py" --seconds 5 --env GFHIKE_WIPE=0 -- "$@" |
         awk '$1 == "cpu_percent" { print $2 }')
  echo "${best:--} ${peak:--} ${idle:--} ${libs:--}"
}

echo "== start to the first full screen (best of 5), peak memory there, idle CPU (5 s), terminal 80 x 25"
printf '%-12s %10s %8s %10s %8s %9s %8s %6s\n' program first_ms ratio peak_kB ratio idle_cpu% ratio libs
set -- $(startup game "$WORK/game/gfhike2")
G_MS=$1 G_KB=$2 G_IDLE=$3
printf '%-12s %10s %8s %10s %8s %9s %8s %6s\n' gfhike2 "$G_MS" - "$G_KB" - "$G_IDLE" - "$4"
for p in $PEERS; do
  set -- $(startup "$p" "$(peer_command "$p")")
  printf '%-12s %10s %8s %10s %8s %9s %8s %6s\n' "$p" "$1" "$(ratio "$G_MS" "$1")" "$2" "$(ratio "$G_KB" "$2")" "$3" \
    "$(ratio "$G_IDLE" "$3")" "$4"
done
echo "(ratio: gfhike2's figure over the peer's; libs: shared libraries mapped at the first screen;"
echo " *: the program animates from its start and is never quiet, so its first byte is timed)"
echo

# Where those pages lie, from each program's last start above: its own
# file, the C++ runtime (libstdc++, libm, libgcc_s, which a C program does
# not map), the C runtime and loader, curses, the locale's files, heap,
# stack and other written memory.
KINDS="program cxx_runtime c_runtime curses locale heap stack anonymous other"
echo "== resident kB at the first screen, by what maps them (the last of the five starts)"
printf '%-12s' program; for k in $KINDS; do printf ' %11s' "$k"; done; printf ' %11s\n' "without_c++"
for p in game $PEERS; do
  f="$WORK/start-$p-5"
  printf '%-12s' "$([ "$p" = game ] && echo gfhike2 || echo "$p")"
  for k in $KINDS; do printf ' %11s' "$(field "resident_${k}_kb" "$f")"; done
  awk '$1 ~ /^resident_.*_kb$/ { all += $2 } $1 == "resident_cxx_runtime_kb" { cxx = $2 }
       END { printf " %11s\n", all - cxx }' "$f"
done
echo "(without_c++: everything but the C++ runtime's pages)"
echo

# --- bytes of a message box --------------------------------------------------
echo "== bytes written for a message box over an unchanged screen, 80 x 25"
if [ -n "$PROBE" ]; then
  python3 "$HERE/pty_bench.py" "$PROBE" --box '\x1bOQ' --close x --quit '\x1b' >"$WORK/box"
  echo "gfhike2 (terminal probe: the game's own box)  $(field message_box_bytes "$WORK/box") B, box closed $(field box_closed_bytes "$WORK/box") B"
else
  echo "no terminal probe built (cmake --build build/release-test): skipped"
fi
echo "(the peers' answers are a line each; their games have no box to compare)"
echo

# --- the arcade beside the terminal arcade games ------------------------------
arcade() {  # SIZE NAME: this game's Meatzapper, or a peer, playing for a spell
  size=$1 name=$2
  case $name in
    gfhike2)
      rm -f "$WORK/trace"
      (cd "$WORK/game" && python3 "$HERE/arcade_bench.py" --size "$size" --seconds "$SECONDS_EACH" --env GFHIKE_WIPE=0 \
        --env GFHIKE_DIR="$WORK/game" --trace "$WORK/trace" --frames-per-second $MZ_FRAMES \
        --keys '\x1b[B\x1b[B\r' --keys ' ' --keys ' ' -- ./gfar6.dat --terminal) ;;
    ninvaders)
      python3 "$HERE/arcade_bench.py" --size "$size" --seconds "$SECONDS_EACH" --frames-per-second 50 --keys ' ' \
        -- "$(peer_command ninvaders)" ;;
    moon-buggy)
      python3 "$HERE/arcade_bench.py" --size "$size" --seconds "$SECONDS_EACH" --keys ' ' -- "$(peer_command moon-buggy)" ;;
  esac
}

for size in 80x25 160x50; do
  echo "== the arcade at $size, $SECONDS_EACH s of play: Meatzapper beside ninvaders and moon-buggy"
  printf '%-12s %8s %8s %10s %10s %8s\n' program cpu% ratio bytes/s bytes/frame ratio
  arcade "$size" gfhike2 >"$WORK/arc-game"
  G_CPU=$(field cpu_percent "$WORK/arc-game") G_BPF=$(field bytes_per_frame "$WORK/arc-game")
  printf '%-12s %8s %8s %10s %10s %8s\n' gfhike2 "$G_CPU" - "$(field bytes_per_second "$WORK/arc-game")" "$G_BPF" -
  for p in ninvaders moon-buggy; do
    case " $PEERS " in *" $p "*) ;; *) continue ;; esac
    arcade "$size" "$p" >"$WORK/arc-$p"
    bpf=$(field bytes_per_frame "$WORK/arc-$p")
    printf '%-12s %8s %8s %10s %10s %8s\n' "$p" "$(field cpu_percent "$WORK/arc-$p")" \
      "$(ratio "$G_CPU" "$(field cpu_percent "$WORK/arc-$p")")" "$(field bytes_per_second "$WORK/arc-$p")" "${bpf:--}" \
      "$(ratio "$G_BPF" "$bpf")"
  done
  echo "frames: $(grep '^frames_per_second' "$WORK/arc-game" | cut -d' ' -f2-) (ninvaders at its 50 a second; moon-buggy has no fixed frame rate)"
  if grep -q '^frame_period_ms_mean' "$WORK/arc-game"; then
    echo "Meatzapper's frame period in the terminal: mean $(field frame_period_ms_mean "$WORK/arc-game") ms," \
      "standard deviation $(field frame_period_ms_sd "$WORK/arc-game") ms, worst $(field frame_period_ms_worst "$WORK/arc-game") ms"
  else
    echo "no frame trace written (this build has no GFHIKE_FRAME_TRACE)"
  fi
  echo
done

# --- the window: memory and threads, frame period -----------------------------
echo "== the window under Xvfb (no GPU): peak memory and threads"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb and xdotool are needed (make deps): skipped"
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY
memory_and_threads() {  # PID
  awk '$1 == "VmHWM:" { kb = $2 } $1 == "Threads:" { t = $2 } END { printf "%.1f MB peak, %d threads", kb / 1024, t }' \
    "/proc/$1/status"
}
window() {  # PROGRAM WHAT KEYS...: starts it in a window, types the keys, reports
  program=$1 what=$2; shift 2
  rm -f "$WORK/trace"
  (cd "$WORK/game" && SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 GFHIKE_DIR="$WORK/game" GFHIKE_FRAME_TRACE="$WORK/trace" \
    exec "$program" --window </dev/null >/dev/null 2>&1) &
  WINDOW_PID=$!
  sleep 2
  wid=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && { xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null || true; }
  for k in "$@"; do
    xdotool key --clearmodifiers "$k" 2>/dev/null || true
    sleep 1
  done
  if [ -r "/proc/$WINDOW_PID/status" ]; then
    echo "$what: $(memory_and_threads "$WINDOW_PID")"
  else
    echo "$what: the window did not stay open (no display, or no window library)"
  fi
  if [ "$#" -gt 0 ]; then
    sleep "$SECONDS_EACH"
    echo "  frame trace, last $SECONDS_EACH s: $(python3 "$HERE/frame_trace.py" "$WORK/trace" "$SECONDS_EACH" | tr '\n' ' ')"
    echo "  then: $(memory_and_threads "$WINDOW_PID" 2>/dev/null || echo gone)"
  fi
  kill "$WINDOW_PID" 2>/dev/null || true
  wait "$WINDOW_PID" 2>/dev/null || true
  WINDOW_PID=
}
window "$WORK/game/gfhike2" "title menu"
window "$WORK/game/gfar6.dat" "Meatzapper" Down Down Return space space
