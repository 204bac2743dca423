#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The shooter in a real window under Xvfb: the arcade (gfar6.dat) starts
# with --window in a fresh folder with the sprite file, keys go in with
# xdotool, and xwd screenshots are read for their colours: the grey menu,
# the magenta and yellow instructions, the blue ship in play, and the menu
# again after "q".
#
#   shooter_window_test.sh GFHIKE2 MZ2_SPR X_CLOSE
#
# Nothing is timed: each check is retried until it holds, up to a deadline.
# Exit 0 passed, 1 failed, 77 a tool or the arcade missing.
set -u
GAME=${1:?usage: shooter_window_test.sh GFHIKE2 MZ2_SPR}
SPRITES=${2:?}
XCLOSE=${3:?}
HERE=$(cd "$(dirname "$0")" && pwd)
case $GAME in /*) ;; *) GAME=$(pwd)/$GAME ;; esac
# Until the arcade's menu is built into the game, there is nothing to test.
grep -q "The World's Cheapest Arcade!" "$GAME" || { echo "skipped: this build has no arcade menu"; exit 77; }
case $SPRITES in /*) ;; *) SPRITES=$(pwd)/$SPRITES ;; esac
. "$HERE/../../window/xvfb_lib.sh"

mkdir "$WORK/game"
ln -s "$GAME" "$WORK/game/gfar6.dat"
cp "$SPRITES" "$WORK/game/mz2.spr"
printf ' 4000 \r\n' >"$WORK/game/speed.gf2"
# SDL's X11 and D-Bus libraries keep memory to the end, which a sanitizer
# build would call leaks; the game's own memory is checked by the other tests.
(cd "$WORK/game" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 GFHIKE_SEED=1 exec ./gfar6.dat --window </dev/null >"$WORK/game.log" 2>&1) &
GAME_PID=$!

find_window() { WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1); [ -n "$WID" ]; }
retry 100 find_window || fail "no window named Goofhike II"
shows() { xwd -id "$WID" -silent >"$WORK/shot.xwd" 2>/dev/null && python3 "$HERE/xwd_colours.py" "$WORK/shot.xwd" "$@" >"$WORK/check.log"; }
press() { xdotool key --clearmodifiers "$@"; }

# The arcade menu: its grey window on the grey shaded backdrop, nothing magenta.
MENU='AAAAAA>20% FF55FF<1'
echo "== the arcade menu"
retry 50 shows $MENU || fail "no arcade menu: $(cat "$WORK/check.log")"
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"

echo "== the third item: the shooter's instructions, magenta title and yellow controls"
press Down Down Return
retry 50 shows 'FF55FF>100' 'FFFF55>1000' 'AAAAAA<1%' || fail "no instructions: $(cat "$WORK/check.log")"

echo "== the pictures, ATTACK!!!, then the ship in play"
press space
retry 50 shows '0000AA<1' 'FFFFFF>100' 'FF55FF<1' || fail "no ATTACK!!!: $(cat "$WORK/check.log")"
press space
retry 50 shows '0000AA>100' || fail "no ship: $(cat "$WORK/check.log")"
press Right space 0 space x

echo "== q leaves for the menu at once"
press q
retry 50 shows $MENU || fail "not back on the menu: $(cat "$WORK/check.log")"

close_window_ends_the_game "$XCLOSE"
echo "passed"
