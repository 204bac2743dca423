#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The arcade in a real terminal: a game restored in the mall walks south
# into the Goofcade, plays Bouncebox without a key until "Death 'o' You",
# comes back to the arcade's menu, and Esc is the mall again with the F-key
# line. A terminal front end that shows no pictures says so in one box
# instead; the test then checks that way back and is skipped (77).
#
#   arcade_tmux_test.sh GFHIKE2 MALL_SAVE
#
# Nothing is timed: every check waits for the screen to show what it should,
# up to a generous deadline. Exit 0 passed, 1 a check failed, 77 skipped.
set -u

GAME=${1:?usage: arcade_tmux_test.sh GFHIKE2 MALL_SAVE}
MALL_SAVE=${2:?}
TMUX_LIB_DIR=$(cd "$(dirname "$0")/../terminal" && pwd)
# shellcheck source=../terminal/tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfarcade 30
GAME=$(absolute "$GAME")

mkdir -p "$WORK/play"
"$MALL_SAVE" "$WORK/play" || { echo "FAIL: could not write the save"; exit 1; }
start_session play <<EOF
cd "$WORK/play" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=1 "$GAME" --terminal
EOF

# wait_either SESSION TEXT1 TEXT2: waits until one of the texts shows on
# some row; FOUND is then 1 or 2.
wait_either() {
  end=$(( $(date +%s) + DEADLINE ))
  FOUND=0
  while :; do
    if ask "$1" find "$2"; then FOUND=1; return 0; fi
    if ask "$1" find "$3"; then FOUND=2; return 0; fi
    if [ "$(date +%s)" -ge "$end" ]; then fail "$1" "neither '$2' nor '$3'"; return 1; fi
    sleep 0.05
  done
}

echo "== the saved game in the mall"
wait_text play 10 29 "» Start New Game"
keys play Down Enter
wait_somewhere play "Arcade run"
keys play Enter
wait_text play 10 29 "» Return to Game"
keys play Enter
wait_somewhere play "[Mall]"
wait_text play 25 1 "1look"

# DOS colours as the terminal has them: red 4 is ANSI 1, blue 1 is ANSI 4.
echo "== south into the Goofcade"
keys play s Enter
wait_text play 8 26 "The World's Cheapest Arcade!" 1 7
wait_text play 10 29 "» Mopman - The Lost Levels"
check play text 14 31 "RETURN TO MALL" 4 7
check play text 16 22 "SOME GAMES MAY NOT WORK WITH WIN '95!" 0 7
check play text 25 1 "                                                                                "
keys play Down Enter

SKIPPED=0
wait_either play "Press a key to like start or something." "Bouncebox needs pictures"
if [ "$FOUND" -eq 2 ]; then
  echo "== no pictures in this terminal: one box, and back to the menu"
  keys play Space
  wait_text play 8 26 "The World's Cheapest Arcade!" 1 7
  wait_text play 10 29 "» Mopman - The Lost Levels"
  SKIPPED=1
elif [ "$FOUND" -eq 1 ]; then
  echo "== Bouncebox: the instructions, a game without a key, its end"
  check play text 13 1 "Any other key will stop your stupid-looking square."
  keys play Space
  wait_text play 12 34 "Death 'o' You"
  keys play Space
  wait_text play 8 26 "The World's Cheapest Arcade!" 1 7
  wait_text play 10 29 "» Mopman - The Lost Levels"
fi

echo "== Esc: the mall again, its F-key line shown"
keys play Escape
wait_somewhere play "[Mall]"
wait_text play 25 1 "1look"

if [ "$FAILURES" -eq 0 ] && [ "$SKIPPED" -eq 1 ]; then
  echo "SKIP: the terminal front end shows no pictures yet; the way there and back passed"
  exit 77
fi
finish arcade
