#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the game in a real terminal: from the title menu a restored
# slot stands before the villain with the flotation seat hidden among his
# cushions; the last fight is played out, then the epilogue, the score with
# its praise, the nineteen credit lines (a key ends each pause but the last,
# which waits its four seconds), and the shell prompt with the terminal
# given back.
#
#   ending_tmux_test.sh GFHIKE2 SAVE_AT_THE_VILLAIN
#
# Nothing is timed: every check waits for the screen to show what it should,
# up to a generous deadline. Exit 0 all passed, 1 a check failed, 77 tmux or
# python3 missing.
set -u

GAME=${1:?usage: ending_tmux_test.sh GFHIKE2 SAVE_AT_THE_VILLAIN}
MAKE_SAVE=${2:?usage: ending_tmux_test.sh GFHIKE2 SAVE_AT_THE_VILLAIN}
TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
. "$TMUX_LIB_DIR/tmux_lib.sh"
tmux_setup gfending 20
GAME=$(absolute "$GAME")
MAKE_SAVE=$(absolute "$MAKE_SAVE")

mkdir -p "$WORK/end"
(cd "$WORK/end" && "$MAKE_SAVE") || { echo "FAIL: no save file"; exit 1; }
start_session end <<EOF
cd "$WORK/end" || exit 1
env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 GFHIKE_WIPE=0 GFHIKE_SEED=1 "$GAME"
EOF

# press KEY...: sends the keys and waits until the screen has changed.
press() {
  before=$(screen end)
  keys end "$@"
  until_time=$(( $(date +%s) + DEADLINE ))
  while [ "$(screen end)" = "$before" ]; do
    if [ "$(date +%s)" -ge "$until_time" ]; then fail end "the screen did not change after: $*"; return 1; fi
    sleep 0.05
  done
}

# row N: row N of the pane as text.
row() { screen end | sed -n "$1p"; }

# restore: from the title menu, slot 1 restored and the game resumed.
restore() {
  wait_text end 10 29 "» Start New Game" || return 1
  keys end Down Enter
  wait_somewhere end "at the villain" || return 1
  keys end Enter
  wait_text end 10 29 "» Return to Game" || return 1
  keys end Enter
  wait_text end 9 29 "[Room With A Couch In It]" 15 14 || return 1
  wait_text end 24 64 "Score: 224"
}

# fight: "kill lance" and every blow with the salmon, until the epilogue
# (0) or a lost fight (1). The menus are told by their headings;
# everything else on screen is a message box.
fight() {
  keys end -l "kill lance"
  press Enter || return 2
  steps=0
  until screen end | grep -q "\[Epilogue\]"; do
    screen end | grep -q "You Suck At This" && return 1
    steps=$((steps + 1))
    [ "$steps" -gt 400 ] && return 2
    case "$(row 10)$(row 11)" in
      *"ATTACK WITH:"*) press Down Down Enter ;;   # Punch, Bite, Salmon, Cushion
      *"ATTACK:"*) press Enter ;;                  # aim high
      *"CHOOSE:"*) press Enter ;;                  # attack
      *) press Space ;;                            # a message box
    esac || return 2
  done
}

# The dice are fixed (GFHIKE_SEED), but every start of the area draws anew:
# a lost fight goes back to the title menu and the slot is restored again.
echo "== the title menu, the slot restored, the last fight until it is won"
attempts=0
while :; do
  attempts=$((attempts + 1))
  restore || break
  fight
  case $? in
    0) echo "   won at attempt $attempts"; break ;;
    1) [ "$attempts" -ge 20 ] && { fail end "lost the last fight 20 times"; break; }
       keys end Space ;;
    *) fail end "the fight went astray"; break ;;
  esac
done

echo "== the epilogue, the score and the praise"
wait_text end 4 36 "[Epilogue]" 15 4
wait_text end 17 37 "THE END"
press Space
wait_somewhere end "Your Score: 300 out of a possible 300."
press Space
wait_somewhere end "Whoah!  You don't suck at this game, do you?"
keys end Space

echo "== the credits: white in the middle of row 12 while they wait"
n=0
while IFS= read -r line; do
  n=$((n + 1))
  col=$(python3 -S -c 'import os, sys; print(40 - len(os.fsencode(sys.argv[1]).decode("utf-8")) // 2)' "$line")
  wait_text end 12 "$col" "$line" 15 0 || break
  [ "$n" -lt 19 ] && keys end Space   # the last one waits its four seconds
done <<'EOF'
-Cast of Characters-
Ascii Characters 65-122 as The Alphabet
Ascii Characters 48-57 as The Numbers
Characters 184 (╕), 190(╛), 212(╘), and 213(╒) as The Border
Featuring Character 176 (░) as The Background
And Introducing Characters 48h and 50h as the Keypad Scan Codes
-Credits-
Everything by The Chief Nitwit, Because Nobody Else Would Touch It
The Name `Hamletopolis' Borrowed From a Friend, Who Still Wants It Back
The World's Largest Nun Was Lifted From a Stand-Up Act.  She Forgives Us.
Lance Sparkwood Was Created by His Parents, Who Have Asked Not to Be Credited
God appears courtesy of The Almighty Enterprises, inc.
No ABC sitcom actors were harmed in the making of this game.
Neither were any animals, monsters, or fast food restaurant employees.
Sadly, the Pop Star in the Ambulance Is Expected to Make a Full Recovery.
R.I.P. Atari
Special Thanks to Lance Sparkwood's Eleven Lawyers for Not Suing.  Yet.
A Nitwitware Production
Now go find something else to do.
EOF

echo "== the game ends to the shell with the terminal as it was"
wait_somewhere end "ended rc=0 modes=same"
terminal_given_back end

finish "ending terminal"
