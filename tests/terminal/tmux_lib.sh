# SPDX-License-Identifier: GPL-3.0-or-later
# What the real-terminal tests share: a tmux server of their own, panes of
# 80 x 25 to run a program in, keys sent in, and checks that read the pane
# back with capture-pane -e (characters and colours, cell by cell, through
# cells.py). POSIX sh, sourced:
#
#   TMUX_LIB_DIR=$(cd "$(dirname "$0")" && pwd)
#   . "$TMUX_LIB_DIR/tmux_lib.sh"
#   tmux_setup NAME SECONDS
#
# Nothing is timed: every wait_* check polls the pane until it shows what it
# should, up to a deadline of SECONDS (GF_TMUX_DEADLINE overrides it), and
# counts a failure only then. finish ends the script: exit 0 all passed,
# 1 a check failed; tmux_setup exits 77 when tmux or python3 is missing.

CELLS="$TMUX_LIB_DIR/cells.py"

# tmux_setup NAME SECONDS: a scratch folder $WORK, a tmux server of its own
# on a socket in there (NAME.sock, no configuration read), the deadline, and
# a trap that takes server and folder away however the script ends.
tmux_setup() {
  command -v tmux >/dev/null 2>&1 || { echo "SKIP: no tmux"; exit 77; }
  command -v python3 >/dev/null 2>&1 || { echo "SKIP: no python3"; exit 77; }
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  T="tmux -S $WORK/$1.sock -f /dev/null"
  DEADLINE=${GF_TMUX_DEADLINE:-$2}
  FAILURES=0
  trap tmux_cleanup EXIT
  trap 'exit 1' INT TERM
}

tmux_cleanup() { $T kill-server >/dev/null 2>&1; rm -rf "$WORK"; }

# absolute PATH: the path from the root, as the panes start elsewhere.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$(pwd)/$1" ;; esac; }

# start_session SESSION: a new detached 80 x 25 session running the shell
# lines read from stdin (the last one runs the program) between two
# snapshots of the terminal modes; then the pane says "ended rc=N
# modes=same" (or "changed") and stays open to be read.
start_session() {
  {
    # shellcheck disable=SC2016  # written for the pane, not expanded here
    echo 'before=$(stty -g)'
    cat
    cat <<'EOF'
rc=$?
after=$(stty -g)
if [ "$before" = "$after" ]; then modes=same; else modes=changed; fi
echo "ended rc=$rc modes=$modes"
exec sleep 600
EOF
  } >"$WORK/$1.sh"
  $T new-session -d -s "$1" -x 80 -y 25 "sh $WORK/$1.sh"
}

keys() { session=$1; shift; $T send-keys -t "$session" "$@"; }

# The pane as text, and with its colours.
screen() { $T capture-pane -p -t "$1"; }
capture() { $T capture-pane -p -e -t "$1"; }

# fail SESSION MESSAGE: counts a failure and shows the screen.
fail() {
  echo "FAIL: $2"
  echo "--- screen of $1:"; screen "$1"; echo "---"
  FAILURES=$((FAILURES + 1))
}

# ask SESSION QUESTION...: asks cells.py about the pane now; the reason of a
# no is left in $WORK/why. (-S: no site packages, a quicker start.)
ask() {
  session=$1; shift
  capture "$session" | python3 -S "$CELLS" "$@" >"$WORK/why" 2>&1
}

# check SESSION QUESTION...: the answer now must be yes.
check() { ask "$@" || fail "$1" "$(cat "$WORK/why")"; }

# wait_for SESSION QUESTION...: waits until the answer is yes.
wait_for() {
  end=$(( $(date +%s) + DEADLINE ))
  until ask "$@"; do
    if [ "$(date +%s)" -ge "$end" ]; then fail "$1" "$(cat "$WORK/why")"; return 1; fi
    sleep 0.05
  done
}

# wait_text SESSION ROW COL TEXT [FG BG [bold]]: the text shows at (ROW,
# COL), in those colours if given.
wait_text() { session=$1; shift; wait_for "$session" text "$@"; }

# wait_somewhere SESSION TEXT: the text shows on some row.
wait_somewhere() { wait_for "$1" find "$2"; }

# cell SESSION ROW COL CH FG BG [bold]: one cell, now.
cell() { session=$1; shift; check "$session" cell "$@"; }

# wait_format SESSION FORMAT VALUE: waits until a tmux format (the pane's
# state) has the value.
wait_format() {
  end=$(( $(date +%s) + DEADLINE ))
  while :; do
    got=$($T display-message -p -t "$1" "$2" 2>/dev/null)
    [ "$got" = "$3" ] && return 0
    if [ "$(date +%s)" -ge "$end" ]; then fail "$1" "$2 is '$got', wanted '$3'"; return 1; fi
    sleep 0.05
  done
}

# terminal_given_back SESSION: the normal screen is back and the cursor shows.
terminal_given_back() {
  wait_format "$1" '#{alternate_on}' 0
  wait_format "$1" '#{cursor_flag}' 1
}

# finish WHAT: the verdict and the exit status.
finish() {
  if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES check(s) failed"
    exit 1
  fi
  echo "all $1 checks passed"
  exit 0
}
