#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The arcade in a real window under Xvfb: a game restored in the mall walks
# south into the Goofcade, plays Bouncebox without a key until "Death 'o'
# You" and comes back to the arcade's menu. Every screen on the way is
# compared pixel for pixel with the same road played headless with the same
# seed (arcade_expect); keys come from xdotool, each once its screen shows.
#
#   arcade_xvfb_test.sh GFHIKE2 ARCADE_EXPECT
#
# Nothing is timed: each check is retried until it holds, up to a deadline.
# Exit 0 passed, 1 failed, 77 a tool is missing.
set -u
GAME=${1:?usage: arcade_xvfb_test.sh GFHIKE2 ARCADE_EXPECT}
EXPECT=${2:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../window/xvfb_lib.sh"

mkdir "$WORK/expect" "$WORK/game"
"$EXPECT" "$WORK/expect" || fail "no expected screens"
cp "$WORK/expect/gfhike2.sgf" "$WORK/game/" || fail "no save to restore"

# The X11 and D-Bus libraries SDL loads keep memory to the end of the
# process, which a sanitizer build would report as leaks.
(cd "$WORK/game" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 GFHIKE_SEED=1 exec "$GAME" --window </dev/null >"$WORK/game.log" 2>&1) &
GAME_PID=$!

find_window() { WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1); [ -n "$WID" ]; }
retry 100 find_window || fail "no window named Goofhike II"
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"

# step N WHAT KEYS...: waits until the window shows step N, then types.
shows() { xwd -id "$WID" -silent >"$WORK/shot.xwd" 2>/dev/null && python3 "$HERE/window_shows.py" "$WORK/shot.xwd" "$1" >"$WORK/check.log"; }
step() {
  n=$1
  echo "== $2"
  shift 2
  retry 75 shows "$WORK/expect/step$n.rgb" || fail "step $n is not as drawn: $(cat "$WORK/check.log")"
  [ $# -gt 0 ] && xdotool key --clearmodifiers "$@"
  return 0
}

step 0 "the title menu" Down Return
step 1 "the slots, the mall game in slot 1" Return
step 2 "the in-game menu" Return
step 3 "mall3" s Return
step 4 "the Goofcade's menu" Down Return
step 5 "Bouncebox's instructions" space
step 6 "the game played without a key to its end: Death 'o' You" space
step 7 "the Goofcade's menu again"

kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
GAME_PID=
echo "passed"
