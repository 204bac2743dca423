#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in a real window under Xvfb with --speak, speaking to the
# stand-in speech service: the title menu is said, Enter cuts it short, the
# introduction's box goes on by itself into the plane, and a command's
# first key cuts the room short before "Got it!" is said.
#
#   window_speech_test.sh GFHIKE2 SSIP_LISTEN X_CLOSE
#
# Nothing is timed: each check is retried until it holds, up to a deadline.
# Exit 0 passed, 1 failed, 77 a tool is missing.
set -u
GAME=${1:?usage: window_speech_test.sh GFHIKE2 SSIP_LISTEN X_CLOSE}
LISTEN=${2:?}
XCLOSE=${3:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../window/xvfb_lib.sh"

"$LISTEN" >"$WORK/heard.txt" &
LISTEN_PID=$!
trap 'kill "$LISTEN_PID" 2>/dev/null; cleanup' EXIT
retry 50 test -s "$WORK/heard.txt" || fail "the stand-in speech service did not start"
ADDRESS=$(head -n 1 "$WORK/heard.txt")

mkdir "$WORK/game"
# As in the window's own tests: SDL's X11 libraries keep memory to the end.
(cd "$WORK/game" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 \
  GFHIKE_SEED=1 SPEECHD_ADDRESS="$ADDRESS" exec "$GAME" --window --speak </dev/null >"$WORK/game.log" 2>&1) &
GAME_PID=$!

# What was asked after the address, in order, one thing a line.
asked() { tail -n +2 "$WORK/heard.txt"; }
heard() { asked | grep -q -x -F "$1"; }
# The things asked, from the first that is $1 on, are exactly $1 $2 ... (a line each).
heard_in_order() {
  asked | sed -n "\\|^$1\$|,\$p" | head -n $# >"$WORK/got.txt"
  printf '%s\n' "$@" | cmp -s - "$WORK/got.txt"
}

echo "== the title menu is said"
retry 100 heard "say   5. Quit" || fail "the menu was not said: $(asked)"
find_window() { WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1); [ -n "$WID" ]; }
retry 100 find_window || fail "no window named Goofhike II"
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"

echo "== Enter cuts it short; the introduction goes on by itself into the plane"
xdotool key --clearmodifiers Return
retry 100 heard "say The front of the plane is north; the back of the plane is south." ||
  fail "the plane was not reached without a key for the introduction: $(asked)"
retry 50 heard_in_order "say   5. Quit" "cancel" "say [Introduction]" ||
  fail "the menu was not cut short before the introduction: $(cat "$WORK/got.txt")"

echo "== a command's first key cuts the room short; Got it! is said and goes on"
# The room is cut short by the "g", before the line is ended.
xdotool type "g"
retry 100 heard_in_order "say The front of the plane is north; the back of the plane is south." "cancel" ||
  fail "the first key of a command did not cut the room short: $(cat "$WORK/got.txt")"
xdotool type --delay 20 "et seat"
xdotool key --clearmodifiers Return
retry 100 heard "say Got it!" || fail "Got it! was not said: $(asked)"
retry 50 heard_in_order "say The front of the plane is north; the back of the plane is south." "cancel" "say Got it!" "say Score: 5" \
  "say [Aboard Plane]" || fail "not cut short once before Got it!, or not on into the room: $(cat "$WORK/got.txt")"

close_window_ends_the_game "$XCLOSE"
[ -s "$WORK/game.log" ] && fail "the game wrote messages"
echo "passed"
