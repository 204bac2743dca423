#!/bin/sh
# The launcher in a real terminal: the built game runs in a detached tmux
# pane of 80 x 25, in a fresh folder; keys go in with send-keys and the pane
# is read back with capture-pane.
#
#   launcher_tmux_test.sh GFHIKE2
#
# Nothing is timed: every check waits for the screen to show what it should,
# up to a generous deadline. Exit 0 all passed, 1 a check failed, 77 tmux or
# python3 missing.
set -u

GAME=${1:?usage: launcher_tmux_test.sh GFHIKE2}
command -v tmux >/dev/null 2>&1 || { echo "SKIP: no tmux"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "SKIP: no python3"; exit 77; }
case $GAME in /*) ;; *) GAME=$(pwd)/$GAME ;; esac

WORK=$(mktemp -d)
SOCKET="gflaunch-$$"
T="tmux -L $SOCKET -f /dev/null"
DEADLINE=${GF_TMUX_DEADLINE:-20}
FAILURES=0
cleanup() { $T kill-server >/dev/null 2>&1; rm -rf "$WORK"; }
trap cleanup EXIT
trap 'exit 1' INT TERM

screen() { $T capture-pane -p -t "$1"; }

fail() {
  echo "FAIL: $2"
  echo "--- screen of $1:"; screen "$1"; echo "---"
  FAILURES=$((FAILURES + 1))
}

# row_has SESSION ROW COL TEXT: the text starts at (ROW, COL) now. Columns
# count characters, not bytes, so the shading and boxes take one each.
row_has() {
  screen "$1" | LC_ALL=C.UTF-8 PYTHONIOENCODING=utf-8 python3 -c '
import sys
r, c, want = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rows = sys.stdin.read().split("\n")
row = rows[r - 1] if r - 1 < len(rows) else ""
sys.exit(0 if row[c - 1:c - 1 + len(want)] == want else 1)' "$2" "$3" "$4"
}

# wait_at SESSION ROW COL TEXT
wait_at() {
  end=$(( $(date +%s) + DEADLINE ))
  until row_has "$@"; do
    if [ "$(date +%s)" -ge "$end" ]; then fail "$1" "row $2 col $3: wanted '$4'"; return 1; fi
    sleep 0.05
  done
}

# wait_somewhere SESSION TEXT: the text shows anywhere on the screen.
wait_somewhere() {
  end=$(( $(date +%s) + DEADLINE ))
  until screen "$1" | grep -qF -- "$2"; do
    if [ "$(date +%s)" -ge "$end" ]; then fail "$1" "wanted '$2' on the screen"; return 1; fi
    sleep 0.05
  done
}

wait_format() {
  end=$(( $(date +%s) + DEADLINE ))
  while :; do
    got=$($T display-message -p -t "$1" "$2" 2>/dev/null)
    [ "$got" = "$3" ] && return 0
    if [ "$(date +%s)" -ge "$end" ]; then fail "$1" "$2 is '$got', wanted '$3'"; return 1; fi
    sleep 0.05
  done
}

keys() { session=$1; shift; $T send-keys -t "$session" "$@"; }

# Each session plays in a folder of its own, between two snapshots of the
# terminal modes, and says how the game ended; the pane then stays to be read.
start() {
  session=$1
  mkdir -p "$WORK/$session"
  cat >"$WORK/$session.sh" <<EOF
cd "$WORK/$session" || exit 1
before=\$(stty -g)
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 "$GAME"
rc=\$?
after=\$(stty -g)
if [ "\$before" = "\$after" ]; then modes=same; else modes=changed; fi
echo "ended rc=\$rc modes=\$modes"
exec sleep 600
EOF
  $T new-session -d -s "$session" -x 80 -y 25 "sh $WORK/$session.sh"
}

wait_menu() {
  wait_at "$1" 8 30 "Beyond Hamletopolis!"
  wait_at "$1" 10 29 "» Start New Game"
}

# --- 1. a new game, a save from the game's menu and back ---------------------

echo "== title menu, new game, the plane"
start play
wait_menu play
wait_at play 16 35 "Nitwitware"
wait_at play 7 34 "[Goofhike II]"
keys play Enter
wait_at play 4 34 "[Introduction]"
wait_at play 6 6 "     You board the plane and sit back in your chair."
wait_at play 20 34 "Press Any Key"
keys play Space
# The backdrop's score bar comes first, then the plane's window.
wait_at play 24 64 "Score: 0"
wait_somewhere play "Aboard Plane"
wait_at play 25 1 "1look"   # the F-key line is on while a game runs

echo "== the menu command, saving into slot 1, back to the game"
keys play m e n u Enter
wait_at play 10 29 "» Return to Game"
keys play Down Enter
wait_at play 17 29 "Select save game number"
keys play Enter
wait_at play 17 17 "                Enter new name                "
keys play -l "tmux, the game"
keys play Enter
wait_at play 10 29 "» Return to Game"
if [ "$(head -n 1 "$WORK/play/gfhike2.sgf" 2>/dev/null)" != "$(printf 'tmux, the game\r')" ]; then
  FAILURES=$((FAILURES + 1)); echo "FAIL: gfhike2.sgf does not start with the slot's name"
fi
keys play Enter
wait_somewhere play "Aboard Plane"

# --- 2. quitting leaves the goodbye and a sane terminal -----------------------

echo "== quit"
start quit
wait_menu quit
keys quit Escape
wait_at quit 12 22 "Are you sure you want to quit? (Y/N)"
keys quit x
wait_at quit 12 22 "Are you sure you want to quit? (Y/N)"
keys quit y
wait_somewhere quit "ended rc=0 modes=same"
wait_at quit 1 1 "Buh-bye."
wait_format quit '#{alternate_on}' 0
wait_format quit '#{cursor_flag}' 1

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed"
  exit 1
fi
echo "all launcher terminal checks passed"
exit 0
