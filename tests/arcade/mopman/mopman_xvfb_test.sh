#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The platform game in a real window under Xvfb: the keys go in through
# xdotool, the picture is read back through xwd. It reaches the story's
# text screen, then level 1, where the mopman walks into the pit, and the
# level starts again with him back at his place.
#
#   mopman_xvfb_test.sh MOPMAN_PLAY MOPMAN_EXPECT X_CLOSE
#
# Nothing is timed: each check is retried until it holds, up to a deadline.
# Exit 0 passed, 1 failed, 77 a tool is missing.
set -u
PLAY=${1:?usage: mopman_xvfb_test.sh MOPMAN_PLAY MOPMAN_EXPECT X_CLOSE}
EXPECT=${2:?}
XCLOSE=${3:?}
HERE=$(cd "$(dirname "$0")" && pwd)
WINDOW_CHECKS="$HERE/../../window"
. "$WINDOW_CHECKS/xvfb_lib.sh"

for moment in background standing gone; do
  "$EXPECT" "$WORK/$moment.rgb" "$moment" || fail "no expected picture for $moment"
done

(cd "$WORK" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_SEED=1 exec "$PLAY" --window --speed 2000 </dev/null >"$WORK/game.log" 2>&1) &
GAME_PID=$!

find_window() { WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1); [ -n "$WID" ]; }
retry 100 find_window || fail "no window named Goofhike II"
shot() { xwd -id "$WID" -silent >"$WORK/shot.xwd" 2>/dev/null; }
text_shows() { shot && python3 "$WINDOW_CHECKS/xwd_check.py" "$WORK/shot.xwd" "$WORK/$1.rgb" >"$WORK/check.log"; }
# The bottom left of level 1: the ground's left slab and the mopman's start.
start_shows() { shot && python3 "$HERE/region_check.py" "$WORK/shot.xwd" "$WORK/$1.rgb" 320 200 0 150 60 199 >"$WORK/check.log"; }
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"

echo "== no sound, past the title and the story to the background text"
xdotool key --clearmodifiers n
xdotool key --clearmodifiers space
xdotool key --clearmodifiers space
retry 150 text_shows background || fail "the background text is not as drawn: $(cat "$WORK/check.log")"

echo "== level 1: a frame standing, then walking right into the pit"
# The first space begins, the second ends the level's start screen.
xdotool key --clearmodifiers space space 5 6
retry 150 start_shows gone || fail "the mopman never walked off: $(cat "$WORK/check.log")"
retry 300 start_shows standing || fail "level 1 did not start again after the death: $(cat "$WORK/check.log")"

close_window_ends_the_game "$XCLOSE"
echo "passed"
