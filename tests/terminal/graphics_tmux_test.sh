#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Graphics screens in a real terminal: the graphics probe in a tmux pane of
# 80 x 25, read back with capture-pane -e. Pixels show as upper half blocks
# in their two colours, text printed on the picture as text, a scroll moves
# it all up one row, a larger terminal shows finer blocks, the 320 x 200
# screen fills the terminal (its text spread out), the text screen comes back whole, and quitting gives
# the terminal back. Frames scrolled and drawn one by one end on the very
# picture drawn whole, which comes back whole after a stop.
#
#   graphics_tmux_test.sh GRAPHICS_PROBE
#
# Exit 0 all passed, 1 a check failed, 77 tmux or python3 missing.
set -u

PROBE=${1:?usage: graphics_tmux_test.sh GRAPHICS_PROBE}
TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfgraph 20
PROBE=$(absolute "$PROBE")

start_session pic <<EOF
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROBE"
EOF

echo "== half blocks in their colours, text as text"
# The blanks between the words are black blocks; the letters are yellow.
wait_text pic 12 34 "Death 'o' You"
cell pic 12 34 D 11 0
cell pic 12 46 u 11 0
cell pic 1 1 "▀" 1 0     # red over black
cell pic 1 10 "▀" 1 0
cell pic 2 11 "▀" 4 0    # blue over black
cell pic 2 20 "▀" 4 0
check pic text 2 1 "          ▀"

echo "== a scroll moves the picture up one text row"
keys pic s
wait_text pic 11 34 "Death 'o' You"
cell pic 11 40 "'" 11 0
cell pic 1 11 "▀" 4 0
check pic text 12 34 "             "

echo "== a terminal twice as large shows finer blocks"
$T resize-window -t pic -x 160 -y 50
# Two cells across and down for each text cell: the letters spread out.
wait_text pic 21 67 "D e a t h"
cell pic 21 67 D 11 0
cell pic 21 69 e 11 0
check pic text 22 67 "         "
$T resize-window -t pic -x 80 -y 25
wait_text pic 11 34 "Death 'o' You"

echo "== the 320 x 200 screen fills the terminal as the text screen does"
keys pic l
wait_text pic 12 29 "G A M E   O V E R !"
cell pic 12 29 G 15 0

echo "== back to the text screen, nothing of the picture left"
keys pic t
wait_text pic 1 1 "Text again"
check pic text 1 11 "                    "
check pic text 12 29 "                   "

echo "== the terminal given back"
keys pic q
wait_somewhere pic "ended rc=0 modes=same"
terminal_given_back pic
echo "== frames scrolled and drawn one by one leave the picture drawn whole"
# The same seed, the same thirty frames: one pane shows each (the terminal
# scrolls and only the changed cells are sent), the other only the last.
for how in framed whole; do
  start_session "$how" <<EOF
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_SEED=7 "$PROBE"
EOF
  wait_text "$how" 12 34 "Death 'o' You"
done
keys framed f
keys whole w
wait_text framed 25 1 "frames done"
wait_text whole 25 1 "frames done"
capture whole >"$WORK/whole.txt"
check framed same "$WORK/whole.txt"
grep -q "▀" "$WORK/whole.txt" || fail whole "the frames drew no blocks"

echo "== back from a stop (Ctrl-Z, then fg), the picture is drawn whole again"
# What the terminal showed meanwhile is not the picture; SIGCONT says the game is back.
printf '\033[H\033[2Jwritten over while stopped' >"$($T display-message -p -t framed '#{pane_tty}')"
wait_somewhere framed "written over while stopped"
kill -CONT "$(pgrep -P "$($T display-message -p -t framed '#{pane_pid}')" -x graphics_probe)"
wait_for framed same "$WORK/whole.txt"

echo "== a block style nobody knows is named and refused before the terminal is taken"
start_session blocks <<EOF
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_BLOCKS=tiny "$PROBE"
EOF
wait_somewhere blocks "ended rc=1 modes=same"
wait_somewhere blocks 'graphics_probe: GFHIKE_BLOCKS is "tiny"; it may be "half", "quadrants", "sextant'
finish "graphics in the terminal"
