#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a system without the window library gets it. The program is
# copied alone into a scratch folder (no gfhike2-sdl.so beside it or in its
# lib folder): plain play works and says nothing; --window says in one line
# that the module is missing; in a real terminal it plays the arcade in
# half blocks, silent, and says once at the end that there was no sound.
# Where a mount namespace can be made (root), the built game beside its
# module runs with SDL2 itself hidden and says that in one line. And the
# built game in the terminal has mapped no window or sound library.
#
#   module_absent_test.sh GFHIKE2
#
# Exit 0 passed, 1 failed, 77 tmux or python3 is missing.
set -u
BUILT=${1:?usage: module_absent_test.sh GFHIKE2}
TMUX_LIB_DIR=$(cd "$(dirname "$0")/../terminal" && pwd)
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfnosdl 30
BUILT=$(absolute "$BUILT")
mkdir -p "$WORK/bin" "$WORK/plain" "$WORK/arcade"
cp "$BUILT" "$WORK/bin/gfhike2"
ln -s gfhike2 "$WORK/bin/gfar6.dat"
LONE="$WORK/bin/gfhike2"
# The one line the game gives without its module.
MISSING="the window module gfhike2-sdl.so is not installed beside the game"
said_once() {  # said_once FILE LINE WHAT
  [ "$(cat "$1")" = "$2" ] || { echo "FAIL: $3: said '$(cat "$1")', not '$2'"; FAILURES=$((FAILURES + 1)); }
}

echo "== plain play without the module"
(cd "$WORK/plain" && env GFHIKE_SEED=1 "$LONE" --plain </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt")
[ $? -eq 0 ] || { echo "FAIL: plain play ended with status $?"; FAILURES=$((FAILURES + 1)); }
grep -q "Start New Game" "$WORK/out.txt" || { echo "FAIL: plain play showed no title menu"; FAILURES=$((FAILURES + 1)); }
said_once "$WORK/err.txt" "" "plain play"

echo "== --window without the module: one line, status 1"
(cd "$WORK/plain" && "$LONE" --window </dev/null >/dev/null 2>"$WORK/err.txt")
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: --window ended with status $status"; FAILURES=$((FAILURES + 1)); }
said_once "$WORK/err.txt" "gfhike2: no window: $MISSING" "--window"

SDL=$(ldd "$(dirname "$BUILT")/gfhike2-sdl.so" 2>/dev/null | awk '/libSDL2/ {print $3}')
if [ -n "$SDL" ] && unshare -m true 2>/dev/null; then
  echo "== SDL2 itself hidden: one line naming it, and plain play goes on"
  unshare -m sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' sh "$SDL" "$BUILT" --window \
    </dev/null >/dev/null 2>"$WORK/err.txt"
  [ "$(wc -l <"$WORK/err.txt")" -eq 1 ] && grep -q "^gfhike2: no window: SDL2 is not installed (" "$WORK/err.txt" ||
    { echo "FAIL: with SDL2 hidden --window said: $(cat "$WORK/err.txt")"; FAILURES=$((FAILURES + 1)); }
  (cd "$WORK/plain" && unshare -m sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' sh "$SDL" "$BUILT" --plain \
    </dev/null >"$WORK/out.txt" 2>"$WORK/err.txt") || { echo "FAIL: plain play with SDL2 hidden failed"; FAILURES=$((FAILURES + 1)); }
  said_once "$WORK/err.txt" "" "plain play with SDL2 hidden"
else
  echo "-- (no mount namespace here: SDL2 is not hidden)"
fi

# The libraries a process has mapped that a terminal game has no use for
# (speech too: only --speak opens it).
window_libraries() { grep -o -E 'lib(SDL2|X11|xcb|wayland|pulse|asound|GL|speechd)[^ /]*\.so[^ ]*' "/proc/$1/maps" | sort -u | tr '\n' ' '; }

echo "== the built game in the terminal loads no window, sound or speech library"
start_session built <<SH
cd "$WORK/plain" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 GFHIKE_WIPE=0 "$BUILT" --terminal
SH
wait_somewhere built "Beyond Hamletopolis!"
PID=$(pgrep -f -n "^$BUILT --terminal")
[ -n "$PID" ] && LOADED=$(window_libraries "$PID") && [ -z "$LOADED" ] ||
  { echo "FAIL: at the title menu the game has loaded: ${LOADED:-(no process found)}"; FAILURES=$((FAILURES + 1)); }

echo "== the arcade in the terminal without the module: silent, and said once at the end"
start_session arcade <<SH
cd "$WORK/arcade" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=1 "$WORK/bin/gfar6.dat" --terminal 2>"$WORK/arcade.err"
SH
wait_text arcade 10 29 "» Mopman - The Lost Levels"
keys arcade Down Enter
wait_somewhere arcade "Press a key to like start or something."
keys arcade Space
wait_text arcade 12 34 "Death 'o' You"
keys arcade Space
wait_text arcade 8 26 "The World's Cheapest Arcade!"
keys arcade Escape
# The mall, from a fresh game, waits for a key once the arcade's menu is gone.
tries=200
while ask arcade find "The World's Cheapest Arcade!" && [ "$tries" -gt 0 ]; do tries=$((tries - 1)); sleep 0.05; done
keys arcade Enter
wait_somewhere arcade "[Command]"
keys arcade q u i t Enter
wait_somewhere arcade "Are you sure you want to quit? (Y/N)"
keys arcade y
wait_somewhere arcade "Beyond Hamletopolis!"
keys arcade Escape
wait_somewhere arcade "[Quit Game]"
keys arcade y
wait_somewhere arcade "ended rc=0"
said_once "$WORK/arcade.err" "gfhike2: no sound: $MISSING" "the arcade in the terminal"
finish "the game without its window module"
