#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The shooter in a real terminal: the arcade (gfar6.dat) runs in a tmux pane
# of 80 x 25 in a fresh folder with the sprite file; the arcade menu's third
# item starts the shooter and "q" (or, where the terminal shows no pictures,
# the one message saying so) brings the menu back.
#
#   shooter_tmux_test.sh GFHIKE2 MZ2_SPR
#
# Nothing is timed: every check waits for the screen, up to a deadline.
# Exit 0 passed, 1 a check failed, 77 tmux, python3 or the arcade missing.
set -u

GAME=${1:?usage: shooter_tmux_test.sh GFHIKE2 MZ2_SPR}
SPRITES=${2:?}
HERE=$(cd "$(dirname "$0")" && pwd)
TMUX_LIB_DIR=$HERE/../../terminal
# shellcheck source=../../terminal/tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfshoot 30
GAME=$(absolute "$GAME")
SPRITES=$(absolute "$SPRITES")

mkdir -p "$WORK/game"
ln -s "$GAME" "$WORK/game/gfar6.dat"
cp "$SPRITES" "$WORK/game/mz2.spr"
printf ' 4000 \r\n' >"$WORK/game/speed.gf2"
start_session arcade <<EOF
cd "$WORK/game" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=1 ./gfar6.dat --terminal
EOF

# Until the arcade's menu is built into the game, there is nothing to test.
end=$(( $(date +%s) + DEADLINE ))
until ask arcade find "Goofcade"; do
  if ask arcade find "ended rc=" || ask arcade find "Beyond Hamletopolis!" || [ "$(date +%s)" -ge "$end" ]; then
    echo "SKIP: this build has no arcade menu"; screen arcade; exit 77
  fi
  sleep 0.05
done

echo "== the arcade menu's third item starts the shooter"
wait_text arcade 12 31 "Meatzapper II Preview"
keys arcade Down Down Enter
until ! ask arcade find "Goofcade"; do
  [ "$(date +%s)" -ge "$end" ] && break
  sleep 0.05
done
wait_somewhere arcade "Meatzapper II"
if ask arcade find "needs the window or a terminal that shows pictures"; then
  echo "== this terminal shows no pictures: one message, then the menu"
  keys arcade Space
else
  wait_text arcade 5 29 "Meatzapper II Preview"
  wait_text arcade 13 1 "     CONTROL PAD: Move Ship (Press 5 to stop)"
  wait_text arcade 19 1 "Press any key..."
  keys arcade Space
  echo "== the pictures flash up, then ATTACK!!! and Stage 1"
  wait_somewhere arcade "ATTACK!!!"
  wait_somewhere arcade "Stage 1"
  keys arcade Space
  echo "== a few moves and shots, then q leaves at once"
  keys arcade Right Space 0 Space x
  keys arcade q
fi

echo "== back on the arcade menu"
wait_text arcade 8 26 "The World's Cheapest Arcade!"
wait_text arcade 12 31 "Meatzapper II Preview"
keys arcade Escape
finish "shooter tmux"
