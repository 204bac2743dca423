#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The terminal front end in a real terminal: a detached tmux pane of 80 x 25
# runs the program, keys go in with send-keys, and the pane is read back with
# capture-pane -e (characters and colours, cell by cell); the helpers are in
# tmux_lib.sh and cells.py beside this file.
#
#   tmux_test.sh PROGRAM
#
# PROGRAM is the probe (tests/terminal/term_probe). Nothing is timed: every
# check waits for the screen to show what it should, up to a generous
# deadline. Exit 0 all passed, 1 a check failed, 77 tmux or python3 missing.
set -u

PROGRAM=${1:?usage: tmux_test.sh PROGRAM}
TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfterm 10
PROGRAM=$(absolute "$PROGRAM")

# The pane runs the program and reports how it ended, then stays open.
start() {
  session=$1 term=$2 locale=${3:-C.UTF-8}
  start_session "$session" <<EOF
ulimit -c 0
trap : INT
env TERM=$term LANG=$locale LC_ALL=$locale GFHIKE_WIPE=0 "$PROGRAM"
EOF
}

program_pid() {
  pane=$($T display-message -p -t "$1" '#{pane_pid}')
  ps -o pid= --ppid "$pane" | head -n 1 | tr -d ' '
}

# check_restored SESSION RC ROW: the program ended with RC, said so on ROW,
# and left the terminal as it found it.
check_restored() {
  wait_text "$1" "$3" 1 "ended rc=$2 modes=same"
  terminal_given_back "$1"
}

# --- 1. a full session in a 256-colour terminal that can set the palette ----

echo "== 16 colours with the VGA palette (TERM=xterm-256color)"
start main xterm-256color
wait_text main 4 12 "Goofhike II terminal probe"
wait_format main '#{alternate_on}' 1
# Code page 437 boxes and DOS colours in ANSI order: 15 on 1 is 15 on 4.
cell main 3 10 "╒" 15 4
cell main 3 11 "═" 15 4
cell main 9 51 "╛" 15 4
cell main 4 12 "G" 11 4         # yellow (14) on blue (1)
cell main 5 12 "B" 0 14         # black on bright cyan (11)
cell main 6 12 "L" 9 8          # light red (12) on dark grey (8)
wait_text main 6 35 "» ≈ ñ"
cell main 7 12 "G" 2 0          # green on black
cell main 1 1 "▒" 4 2           # backdrop: blue (1) on green (2)
cell main 24 80 "░" 8 4         # the bottom-right cell: dark grey on blue

# The cursor is hidden while no line is read ...
wait_format main '#{cursor_flag}' 0
# ... and shown where the line editor types.
keys main a b d
wait_text main 11 1 "> abd "
wait_format main '#{cursor_flag} #{cursor_x},#{cursor_y}' "1 5,10"
keys main Left Left
wait_format main '#{cursor_flag} #{cursor_x},#{cursor_y}' "1 3,10"
keys main Right Right
# The line editor: typing, Left, Backspace, Enter.
keys main BSpace c Left Left X Enter
wait_text main 12 1 "You typed: aXbc "
cell main 12 1 "Y" 11 0
# Extended keys decoded through terminfo, as code 0 + scan code.
for pair in "F1:0 59" "F10:0 68" "Up:0 72" "Down:0 80" "Left:0 75" "Right:0 77" \
            "Home:0 71" "End:0 79" "PPage:0 73" "NPage:0 81" "IC:0 82" "DC:0 83"; do
  key=${pair%%:*} want=${pair#*:}
  keys main "$key"
  wait_text main 13 1 "Key: $want "
done
# Tab is a key of its own too.
keys main Tab
wait_text main 13 1 "Key: 9 "

# Bytes that are no character here are dropped and the keyboard goes on: a
# stray 0x80, a Latin-1 "e acute", a lead byte cut short by a plain letter.
keys main -H 80
keys main -H e9
keys main -H e2 41
keys main o k Enter
wait_text main 12 1 "You typed: Aok "
# Escape sequences the game has no use for are swallowed whole, never typed:
# Ctrl+Up, one cut short, and the markers of a bracketed paste around "pq".
keys main -H 1b 5b 31 3b 35 41
keys main -H 1b 5b 31 3b 35
keys main -H 1b 5b 32 30 30 7e 70 71 1b 5b 32 30 31 7e
keys main x Enter
wait_text main 12 1 "You typed: pqx "
# A key's sequence split over two reads is still that key.
keys main -H 1b 5b
keys main -H 41
wait_text main 13 1 "Key: 0 72 "

# Too small: a message, keys dropped; large again: everything redrawn.
$T resize-window -t main -x 60 -y 20
wait_text main 1 1 "Goofhike II needs a terminal of at least 80 x 25;"
wait_text main 2 1 "this one is 60 x 20. Please make it larger."
keys main z z
$T resize-window -t main -x 80 -y 25
wait_text main 4 12 "Goofhike II terminal probe"
cell main 3 10 "╒" 15 4
cell main 24 80 "░" 8 4
keys main q Enter
wait_text main 12 1 "You typed: q "

# Esc ends it at once; the goodbye stays on the normal screen.
keys main Escape
check_restored main 0 2
wait_text main 1 1 "Buh-bye."

# --- 2. Ctrl-C, SIGTERM and a crash give the terminal back ---------------------

echo "== Ctrl-C"
start intr xterm-256color
wait_text intr 4 12 "Goofhike II terminal probe"
keys intr C-c
check_restored intr 130 1

echo "== SIGTERM"
start term xterm-256color
wait_text term 4 12 "Goofhike II terminal probe"
kill -TERM "$(program_pid term)"
check_restored term 143 2    # after the shell's "Terminated"

# Every signal that ends a program by default gives the terminal back first
# and still ends it with that signal (the status the shell sees is 128 + it).
for pair in SEGV:11 QUIT:3 ILL:4 TRAP:5 ABRT:6 BUS:7 FPE:8 USR1:10 USR2:12 PIPE:13 \
            ALRM:14 XCPU:24 XFSZ:25 VTALRM:26 PROF:27 SYS:31; do
  sig=${pair%%:*} number=${pair#*:}
  echo "== SIG$sig"
  start "sig$sig" xterm-256color
  wait_text "sig$sig" 4 12 "Goofhike II terminal probe"
  kill "-$sig" "$(program_pid "sig$sig")"
  wait_somewhere "sig$sig" "ended rc=$((128 + number)) modes=same"
  terminal_given_back "sig$sig"
done

# Other ways out: exit() from deep inside, an uncaught exception, and a
# sanitizer's report (where the probe was built with one).
echo "== exit, terminate, a sanitizer's report"
for pair in F9:3 F8:134 F7:sanitizer; do
  key=${pair%%:*} rc=${pair#*:}
  start "out$key" xterm-256color
  wait_text "out$key" 4 12 "Goofhike II terminal probe"
  keys "out$key" "$key"
  if [ "$rc" = sanitizer ]; then
    wait_somewhere "out$key" "ended rc="
    if ask "out$key" find "ended rc=77"; then echo "(no sanitizer in this build: skipped)"; continue; fi
    wait_somewhere "out$key" "ended rc=1 modes=same"
  else
    wait_somewhere "out$key" "ended rc=$rc modes=same"
  fi
  terminal_given_back "out$key"
done

# --- 3. other terminals -------------------------------------------------------

echo "== 256 fixed colours (TERM=tmux-256color): nearest VGA colours"
start cube tmux-256color
wait_text cube 4 12 "Goofhike II terminal probe"
cell cube 3 10 "╒" 231 19        # white on VGA blue 0000AA ~ 0000AF
cell cube 6 12 "L" 203 240       # FF5555 ~ FF5F5F on 555555 ~ grey 585858
# tmux's own key sequences, as its terminal description says.
for pair in "Home:0 71" "End:0 79" "F1:0 59" "F5:0 63" "Up:0 72" "DC:0 83"; do
  key=${pair%%:*} want=${pair#*:}
  keys cube "$key"
  wait_text cube 13 1 "Key: $want "
done
keys cube Escape
check_restored cube 0 2

echo "== a terminal that is not UTF-8 (LANG=C): look-alike characters"
start ascii xterm-256color C
wait_text ascii 4 12 "Goofhike II terminal probe"
cell ascii 3 10 "+" 15 4
cell ascii 3 11 "=" 15 4
wait_text ascii 6 35 "> ~ n"
# A Latin-1 "e acute" is no character in this locale: dropped, and the
# keyboard goes on.
keys ascii -H e9
keys ascii o k Enter
wait_text ascii 12 1 "You typed: ok "
keys ascii Escape
check_restored ascii 0 2

echo "== 8 colours (TERM=xterm): bright by bold, readable"
start eight xterm
wait_text eight 4 12 "Goofhike II terminal probe"
cell eight 4 12 "G" 3 4 bold     # yellow = bold brown
cell eight 5 12 "B" 0 6          # bright cyan background as cyan
cell eight 3 10 "╒" 7 4 bold
keys eight Escape
check_restored eight 0 2

finish terminal
