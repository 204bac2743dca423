#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher in a real terminal: the built game runs in a detached tmux
# pane of 80 x 25, in a fresh folder; keys go in with send-keys and the pane
# is read back with capture-pane -e, characters and colours (the helpers are
# in tmux_lib.sh and cells.py beside this file).
#
#   launcher_tmux_test.sh GFHIKE2
#
# Nothing is timed: every check waits for the screen to show what it should,
# up to a generous deadline. Exit 0 all passed, 1 a check failed, 77 tmux or
# python3 missing.
set -u

GAME=${1:?usage: launcher_tmux_test.sh GFHIKE2}
TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gflaunch 20
GAME=$(absolute "$GAME")

# Each session plays in a folder of its own (GFHIKE_DIR keeps its saves
# there), with the dice fixed, and says
# how the game ended; the pane then stays to be read.
start() {
  mkdir -p "$WORK/$1"
  start_session "$1" <<EOF
cd "$WORK/$1" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=1 GFHIKE_DIR=. "$GAME"
EOF
}

wait_menu() {
  wait_text "$1" 8 30 "Beyond Hamletopolis!"
  wait_text "$1" 10 29 "» Start New Game"
}

# --- 1. a new game, a save from the game's menu and back ---------------------

echo "== title menu, new game, the plane"
start play
wait_menu play
wait_text play 16 35 "Nitwitware"
wait_text play 7 34 "[Goofhike II]"
keys play Enter
wait_text play 4 34 "[Introduction]"
wait_text play 6 6 "     You board the plane and sit back in your chair."
wait_text play 20 34 "Press Any Key"
keys play Space
# The backdrop's score bar comes first, then the plane's window.
wait_text play 24 64 "Score: 0"
wait_somewhere play "Aboard Plane"
wait_text play 25 1 "1look"   # the F-key line is on while a game runs

echo "== the menu command, saving into slot 1, back to the game"
keys play m e n u Enter
wait_text play 10 29 "» Return to Game"
keys play Down Enter
wait_text play 17 29 "Select save game number"
keys play Enter
wait_text play 17 17 "                Enter new name                "
keys play -l "tmux, the game"
keys play Enter
wait_text play 10 29 "» Return to Game"
if [ "$(head -n 1 "$WORK/play/gfhike2.sgf" 2>/dev/null)" != "$(printf 'tmux, the game\r')" ]; then
  FAILURES=$((FAILURES + 1)); echo "FAIL: gfhike2.sgf does not start with the slot's name"
fi
keys play Enter
wait_somewhere play "Aboard Plane"

# --- 2. a walk on the plane: test mode, an unknown command, a step, an F-key --

# The boxes the game answers in are white (15) on green (2); the command box
# is white on red (DOS 4, ANSI 1), the room's window white on light cyan
# (DOS 11, ANSI 14), the inventory white on magenta (5).
echo "== test mode on, a command nobody knows, test mode off"
start walk
wait_menu walk
keys walk Enter
wait_text walk 20 34 "Press Any Key"
keys walk Space
wait_text walk 8 34 "[Aboard Plane]" 15 14
wait_text walk 10 4 "│      You are sitting in your window seat" 15 14
wait_text walk 25 1 "1look←  2invent 3get    4n←     5s←     6e←     7w←     8look a 9give   0menu←"
cell walk 25 1 "1" 7 0       # the key's number plain, its text reversed
wait_text walk 25 2 "look← " 0 7
cell walk 25 8 " " 7 0
keys walk -l "zomp on"
wait_text walk 10 36 "[Command]" 15 1
wait_text walk 12 9 ">zomp on"
cell walk 12 9 ">" 15 0      # typed on black
keys walk Enter
wait_text walk 12 31 "│  Test mode ON.  │" 15 2
cell walk 10 31 "╒" 15 2
cell walk 14 49 "╛" 15 2
wait_text walk 12 9 ">zomp on"  # the command stays in its box behind
keys walk Space
wait_text walk 10 4 "│      You are sitting in your window seat" 15 14
# In test mode every word shows in a box of its own with its length, before
# the room answers.
keys walk -l "frob it"
keys walk Enter
wait_text walk 12 34 "│ frob  4  │" 15 2
wait_text walk 12 9 ">frob it"
keys walk Space
wait_text walk 12 36 "│ it  2  │" 15 2
keys walk Space
wait_text walk 12 29 "│ You can't do that!  │" 15 2
keys walk Space
wait_text walk 10 4 "│      You are sitting in your window seat" 15 14
keys walk -l "zomp off"
keys walk Enter
wait_text walk 12 31 "│ Test mode OFF.  │" 15 2
keys walk Space
wait_text walk 10 4 "│      You are sitting in your window seat" 15 14

echo "== north, the mountains, F2 for the inventory"
keys walk n Enter
wait_text walk 8 33 "[Front of Plane]" 15 14
# The fifth drawing pass aboard brings the warning, over the new room.
wait_text walk 12 9 "│ Hey...are those mountains outside coming TOWARD the plane?  │" 15 2
keys walk Space
wait_text walk 10 4 "│      You are at the front of the plane, beside the open exit." 15 14
keys walk F2
wait_text walk 8 28 "╒══════[Inventory]══════╕" 15 5
wait_text walk 12 9 ">inventory"   # typed by the key
wait_text walk 10 28 "│   You are carrying:   │" 15 5
wait_text walk 12 34 "An umbrella" 15 5
wait_text walk 24 64 "Score: 0"
keys walk Space
wait_text walk 10 4 "│      You are at the front of the plane, beside the open exit." 15 14

# --- 3. quitting leaves the goodbye and a sane terminal -----------------------

echo "== quit"
start quit
wait_menu quit
keys quit Escape
wait_text quit 12 22 "Are you sure you want to quit? (Y/N)"
keys quit x
wait_text quit 12 22 "Are you sure you want to quit? (Y/N)"
keys quit y
wait_somewhere quit "ended rc=0 modes=same"
wait_text quit 1 1 "Buh-bye."
terminal_given_back quit

# --- 4. a terminal the game cannot draw on -----------------------------------

# One line says what the game needs, the status is 1, and nothing else is
# left on the screen (-J joins the message's wrapped rows back into one).
echo "== TERM=dumb and a terminal type nobody knows"
for term in dumb no-such-terminal; do
  mkdir -p "$WORK/$term"
  start_session "$term" <<EOF
cd "$WORK/$term" || exit 1
env TERM=$term LANG=C.UTF-8 LC_ALL=C.UTF-8 "$GAME"
EOF
  wait_somewhere "$term" "ended rc="
  if [ "$term" = dumb ]; then why="TERM=dumb cannot place the cursor"; else why="TERM=$term is a terminal type unknown here"; fi
  want="gfhike2: $why; the game needs a terminal that can place the cursor, at least 80 x 25 (or play it as plain text: gfhike2 --plain)
ended rc=1 modes=same"
  got=$($T capture-pane -p -J -t "$term" | grep -v '^ *$')
  [ "$got" = "$want" ] || fail "$term" "wanted only:
$want"
done

finish "launcher terminal"
