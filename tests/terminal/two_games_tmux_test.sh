#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the game in one folder, each in a real terminal (a tmux pane
# of 80 x 25): the first opens its save screen and is typing a name when the
# second saves into another slot; the first save must keep the second's.
#
#   two_games_tmux_test.sh GFHIKE2
#
# Nothing is timed: every check waits for the screen (or the file) to show
# what it should, up to a deadline. Exit 0 all passed, 1 a check failed, 77
# tmux or python3 missing.
set -u

GAME=${1:?usage: two_games_tmux_test.sh GFHIKE2}
TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gftwo 20
GAME=$(absolute "$GAME")
mkdir -p "$WORK/folder"

# start SESSION: the game in the shared folder, at its title menu.
start() {
  start_session "$1" <<EOF
cd "$WORK/folder" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=1 GFHIKE_DIR=. "$GAME"
EOF
  wait_text "$1" 10 29 "» Start New Game"
}

# into_save SESSION: a new game, the menu command, the save screen.
into_save() {
  keys "$1" Enter
  wait_text "$1" 20 34 "Press Any Key"
  keys "$1" Space
  wait_somewhere "$1" "Aboard Plane"
  keys "$1" m e n u Enter
  wait_text "$1" 10 29 "» Return to Game"
  keys "$1" Down Enter
  wait_text "$1" 17 29 "Select save game number"
}

# wait_line N TEXT: line N of the save file reads TEXT (its CR dropped).
wait_line() {
  end=$(( $(date +%s) + DEADLINE ))
  while :; do
    got=$(sed -n "$1{s/\r\$//;p;}" "$WORK/folder/gfhike2.sgf" 2>/dev/null)
    [ "$got" = "$2" ] && return 0
    if [ "$(date +%s)" -ge "$end" ]; then
      FAILURES=$((FAILURES + 1)); echo "FAIL: line $1 of gfhike2.sgf is '$got', wanted '$2'"; return 1
    fi
    sleep 0.05
  done
}

echo "== the first game opens its save screen and starts a name"
start first
into_save first
keys first Enter
wait_text first 17 17 "                Enter new name                "
keys first -l "first"

echo "== the second game saves into slot 2 meanwhile"
start second
into_save second
keys second Down Enter
wait_text second 17 17 "                Enter new name                "
keys second -l "second"
keys second Enter
wait_text second 10 29 "» Return to Game"
wait_line 2 "second"

echo "== the first game finishes its name and saves"
keys first -l " game"
keys first Enter
wait_text first 10 29 "» Return to Game"
wait_line 1 "first game"
wait_line 2 "second"

echo "== the second game's restore screen lists both"
keys second Down Down Down Enter
wait_text second 17 29 "Select load game number"
wait_text second 7 14 " 1 -first game"
wait_text second 8 14 " 2 -second"
keys second Down Enter
wait_text second 10 29 "» Return to Game"

finish "two games in one folder"
