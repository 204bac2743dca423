# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window tests: the tools they need, a work folder and
# its cleanup, fail and retry, and an Xvfb display of their own. Source it
# after setting GAME; it exports DISPLAY. Nothing is timed: every check is
# retried until it holds, up to a deadline.
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (make deps installs it)"; exit 77; }
done

WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$WORK/game.log" ] && { echo "--- the game said:"; cat "$WORK/game.log"; }
  exit 1
}
# Retries a command up to N times, a fifth of a second apart.
retry() {
  tries=$1
  shift
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    tries=$((tries - 1))
    sleep 0.2
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
retry 100 test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
DISPLAY=:$(cat "$WORK/display")
export DISPLAY

# Asks the game's window ($WID) to close with X_CLOSE and checks the game
# (GAME_PID) ends in order, with status 0.
close_window_ends_the_game() {
  echo "== closing the window ends the game in order"
  "$1" "$WID" || fail "could not ask the window to close"
  gone() { ! kill -0 "$GAME_PID" 2>/dev/null; }
  retry 100 gone || fail "the game is still running after its window closed"
  wait "$GAME_PID"
  status=$?
  GAME_PID=
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
