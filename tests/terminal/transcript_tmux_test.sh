#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A transcript of a game in a real terminal: the built game runs in a tmux
# pane of 80 x 25 with --transcript; the file must hold each screen's text
# and each command while the game still runs (it is written as it goes),
# and the goodbye once the game has ended; then the transcript, replayed
# in plain mode, must play the same game to the same transcript.
#
#   transcript_tmux_test.sh GFHIKE2
#
# Nothing is timed: the checks poll the pane and the file up to a deadline.
set -u

GAME=${1:?usage: transcript_tmux_test.sh GFHIKE2}
TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gftranscript 20
GAME=$(absolute "$GAME")
FILE="$WORK/play/game.txt"

# wait_file TEXT: the transcript gets a line that is exactly TEXT.
wait_file() {
  end=$(( $(date +%s) + DEADLINE ))
  until grep -qxF -- "$1" "$FILE" 2>/dev/null; do
    if [ "$(date +%s)" -ge "$end" ]; then
      echo "FAIL: the transcript has no line '$1'"; echo "--- $FILE:"; cat "$FILE" 2>/dev/null; echo "---"
      FAILURES=$((FAILURES + 1))
      return 1
    fi
    sleep 0.05
  done
}
nope() { echo "FAIL: $1"; FAILURES=$((FAILURES + 1)); }

mkdir -p "$WORK/play"
start_session play <<EOF
cd "$WORK/play" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=7 GFHIKE_DIR=. "$GAME" --transcript "$FILE"
EOF

echo "== the title menu and a new game, told as they come"
wait_text play 10 29 "» Start New Game"
wait_file "* 1. Start New Game"
head -n 1 "$FILE" | grep -q '^=== Goofhike II transcript, 20[0-9-]* [0-9:]* .*, seed 7 ' || nope "header: $(head -n 1 "$FILE")"
keys play Enter
wait_text play 4 34 "[Introduction]"
wait_file "> [enter]"
wait_file "[Introduction]"
keys play Space
wait_somewhere play "Aboard Plane"
wait_file "[Aboard Plane]"

echo "== a command and its answer, while the game waits at the box"
keys play -l "get seat"
keys play Enter
wait_somewhere play "Got it!"
wait_file "> get seat"
wait_file "Got it!"
grep -qxF "> g" "$FILE" && nope "the command's first key is told on its own"
grep -qxF "[Command]" "$FILE" && nope "the command window is told"

echo "== the menu, quit, and the goodbye at the end"
keys play Enter
wait_text play 24 64 "Score: 5"
keys play -l "menu"
keys play Enter
wait_text play 10 29 "» Return to Game"
keys play Escape
wait_text play 12 22 "Are you sure you want to quit? (Y/N)"
keys play y
wait_somewhere play "ended rc=0 modes=same"
wait_file "Buh-bye."
wait_file "> [esc]"
wait_file "> y"
[ "$(tail -n 1 "$FILE")" = "Buh-bye." ] || nope "the transcript does not end with the goodbye"
grep -qxF "> [space]" "$FILE" && nope "the key that closed a box is told as input"

echo "== the transcript replays to the same transcript"
(cd "$WORK/play" && GFHIKE_DIR=. "$GAME" --replay "$FILE" --transcript "$WORK/play/again.txt" >"$WORK/replay.out" 2>&1) ||
  nope "the replay ended with status $?: $(cat "$WORK/replay.out")"
head -n 1 "$WORK/play/again.txt" | grep -q ', seed 7 ' || nope "the replay's header: $(head -n 1 "$WORK/play/again.txt")"
tail -n +2 "$FILE" >"$WORK/first.body"
tail -n +2 "$WORK/play/again.txt" >"$WORK/again.body"
diff "$WORK/first.body" "$WORK/again.body" >"$WORK/replay.diff" || nope "the replay's transcript differs: $(cat "$WORK/replay.diff")"
cmp -s "$WORK/again.body" "$WORK/replay.out" || nope "the replay printed other lines than its transcript holds"

finish "transcript terminal"
