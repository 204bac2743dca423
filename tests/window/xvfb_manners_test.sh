#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's manners under Xvfb, with no window manager and then with a
# small one (openbox): the window has its icon and a minimum size of one
# whole multiple, it draws without OpenGL in at most 4 threads, Alt+Enter
# fills the screen with the picture fitted to it and a second Alt+Enter
# brings the window back, and a resize below the minimum never draws the
# picture smaller (a window manager refuses it; without one the window
# shows the top left of the picture at 1 x).
#
#   xvfb_manners_test.sh GFHIKE2 SCREEN_EXPECT
#
# Nothing is timed: each check is retried until it holds, up to a deadline.
# Exit 0 passed, 1 failed, 77 a tool is missing.
set -u
GAME=${1:?usage: xvfb_manners_test.sh GFHIKE2 SCREEN_EXPECT}
EXPECT=${2:?}
HERE=$(cd "$(dirname "$0")" && pwd)
command -v xprop >/dev/null 2>&1 || { echo "skipped: xprop is not installed (make deps installs x11-utils)"; exit 77; }
. "$HERE/xvfb_lib.sh"
WM_PID=
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; cleanup' EXIT

"$EXPECT" "$WORK/menu.rgb" || fail "no expected menu"
mkdir "$WORK/game"

find_window() { WID=$(xdotool search --name '^Goofhike II$' 2>/dev/null | head -n 1); [ -n "$WID" ]; }
shows() { xwd -id "$WID" -silent >"$WORK/shot.xwd" 2>/dev/null && python3 "$HERE/xwd_check.py" "$WORK/shot.xwd" "$WORK/menu.rgb" >"$WORK/check.log"; }
size_is() { [ "$(xdotool getwindowgeometry --shell "$WID" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')" = "WIDTH=$1 HEIGHT=$2 " ]; }
size_now() { xdotool getwindowgeometry "$WID" 2>/dev/null | sed -n 's/ *Geometry: //p'; }
# shows_at W H WHAT: the window reaches that size and the menu is drawn fitted to it.
shows_at() {
  retry 50 size_is "$1" "$2" || fail "$3: the window is $(size_now), not $1x$2"
  retry 50 shows || fail "$3: the menu is not as drawn at $1x$2: $(cat "$WORK/check.log")"
}

manners() {  # manners WHAT
  (cd "$WORK/game" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy GFHIKE_WIPE=0 \
    GFHIKE_SEED=1 exec "$GAME" --window </dev/null >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
  echo "== $1: the window, its icon and its minimum size"
  retry 100 find_window || fail "$1: no window named Goofhike II"
  shows_at 640 480 "$1"
  xprop -id "$WID" _NET_WM_ICON | head -c 200 | grep -q 'Icon (32 x 32)' || fail "$1: the window has no icon"
  xprop -id "$WID" WM_NORMAL_HINTS | grep -q 'minimum size: 640 by 480' || fail "$1: no minimum size of 640 x 480"

  echo "== $1: drawn without OpenGL, in at most 4 threads"
  gl=$(grep -o -E '(libGL|libEGL|dri|llvmpipe|libLLVM)[^ /]*\.so[^ ]*' "/proc/$GAME_PID/maps" | sort -u | tr '\n' ' ')
  [ -z "$gl" ] || fail "$1: the window loaded $gl"
  threads=$(sed -n 's/^Threads:[[:space:]]*//p' "/proc/$GAME_PID/status")
  [ "$threads" -le 4 ] || fail "$1: the window runs $threads threads"

  echo "== $1: Alt+Enter fills the screen, the picture fitted to it; again, and the window is back"
  xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
  xdotool key --clearmodifiers alt+Return
  shows_at 1280 1024 "$1, full screen"
  xdotool key --clearmodifiers alt+Return
  shows_at 640 480 "$1, back from full screen"

  echo "== $1: a resize below the minimum"
  xdotool windowsize "$WID" 300 200
  if [ "$1" = "no window manager" ]; then
    shows_at 300 200 "$1, below the minimum"
  else
    sleep 0.5  # a refusal has nothing to wait for
    shows_at 640 480 "$1, refused below the minimum"
  fi
  kill "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
}

manners "no window manager"
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  retry 100 wm_runs || fail "openbox did not start: $(cat "$WORK/openbox.log")"
  manners "openbox"
else
  echo "skipped: openbox is not installed (make deps installs it); the part without a window manager passed"
  exit 77
fi
echo "passed"
