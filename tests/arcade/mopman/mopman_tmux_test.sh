#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The platform game in a real terminal: mopman_play runs in a detached tmux
# pane of 80 x 25; keys go in with send-keys and the pane is read back with
# capture-pane (through the terminal tests' tmux_lib.sh and cells.py). It
# reaches the story's text screen, then level 1, where the mopman walks into
# the pit and the level's start screen comes back with a mopman less.
#
#   mopman_tmux_test.sh MOPMAN_PLAY
#
# A terminal front end that cannot show pictures gets the game's one-line
# refusal; the test is then skipped. Exit 0 passed, 1 failed, 77 skipped.
set -u

PLAY=${1:?usage: mopman_tmux_test.sh MOPMAN_PLAY}
TMUX_LIB_DIR=$(cd "$(dirname "$0")/../../terminal" && pwd)
# shellcheck source=../../terminal/tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfmopman 30
PLAY=$(absolute "$PLAY")

start_session play <<EOF
cd "$WORK" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy GFHIKE_SEED=1 "$PLAY" --speed 2000
EOF

echo "== the introduction asks for sound (or the terminal cannot show the game)"
end=$(( $(date +%s) + DEADLINE ))
until ask play find "Do you want sound? (Y/N)"; do
  if ask play find "Mopman needs the window or a terminal that shows pictures."; then
    echo "SKIP: this terminal front end shows no pictures"
    exit 77
  fi
  if [ "$(date +%s)" -ge "$end" ]; then fail play "no sound question"; finish mopman; fi
  sleep 0.05
done

echo "== no sound, past the title and the story to the background text"
keys play n
keys play Space
keys play Space
wait_somewhere play "Background information for Mopman III"
wait_somewhere play "Press any key to begin..."

echo "== level 1: a frame standing, then walking right into the pit"
# The first space begins, the second ends the level's start screen.
keys play Space Space 5 6
# The 320 x 200 screen fills the terminal, its text spread over two cells each.
wait_somewhere play "2     m o p m a n s   r e m a i n"
finish mopman
