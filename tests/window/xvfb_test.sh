#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in a real window under Xvfb: it starts with --window, shows the
# title menu in the VGA palette cell for cell as the window's raster draws
# it, takes a key sent with xdotool (Down moves the menu's mark), and ends
# in order, with status 0, when the window is asked to close or the process
# gets SIGTERM.
#
#   xvfb_test.sh GFHIKE2 X_CLOSE SCREEN_EXPECT
#
# Nothing is timed: each check is retried until it holds, up to a deadline.
# Exit 0 passed, 1 failed, 77 a tool is missing.
set -u
GAME=${1:?usage: xvfb_test.sh GFHIKE2 X_CLOSE SCREEN_EXPECT}
XCLOSE=${2:?}
EXPECT=${3:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_lib.sh"

"$EXPECT" "$WORK/menu.rgb" || fail "no expected menu"
"$EXPECT" "$WORK/down.rgb" down || fail "no expected menu after Down"

mkdir "$WORK/game"
# The X11 and D-Bus libraries SDL loads keep memory to the end of the
# process, which a sanitizer build would report as leaks; the game's own
# memory is checked by every other test.
(cd "$WORK/game" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 GFHIKE_SEED=1 exec "$GAME" --window </dev/null >"$WORK/game.log" 2>&1) &
GAME_PID=$!

echo "== the window opens with the title menu"
find_window() { WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1); [ -n "$WID" ]; }
retry 100 find_window || fail "no window named Goofhike II"
shows() { xwd -id "$WID" -silent >"$WORK/shot.xwd" 2>/dev/null && python3 "$HERE/xwd_check.py" "$WORK/shot.xwd" "$1" >"$WORK/check.log"; }
retry 50 shows "$WORK/menu.rgb" || fail "the menu is not as drawn: $(cat "$WORK/check.log")"

echo "== a key from xdotool moves the menu's mark"
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
xdotool key --clearmodifiers Down
retry 50 shows "$WORK/down.rgb" || fail "Down did not move the mark: $(cat "$WORK/check.log")"

close_window_ends_the_game "$XCLOSE"
[ -s "$WORK/game.log" ] && fail "the game wrote messages"

echo "== SIGTERM ends it in order too"
(cd "$WORK/game" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 \
  exec "$GAME" --window </dev/null >"$WORK/game.log" 2>&1) &
GAME_PID=$!
retry 100 find_window || fail "no window the second time"
retry 50 shows "$WORK/menu.rgb" || fail "the menu is not as drawn the second time: $(cat "$WORK/check.log")"
kill -TERM "$GAME_PID"
retry 100 gone || fail "the game is still running after SIGTERM"
wait "$GAME_PID"
status=$?
GAME_PID=
[ "$status" -eq 0 ] || fail "after SIGTERM the game ended with status $status"
echo "passed"
