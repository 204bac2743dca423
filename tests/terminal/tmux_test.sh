#!/bin/sh
# The terminal front end in a real terminal: a detached tmux pane of 80 x 25
# runs the program, keys go in with send-keys, and the pane is read back with
# capture-pane -e (characters and colours, cell by cell).
#
#   tmux_test.sh PROGRAM
#
# PROGRAM is the probe (tests/terminal/term_probe). Nothing is timed: every
# check waits for the screen to show what it should, up to a generous
# deadline. Exit 0 all passed, 1 a check failed, 77 tmux or python3 missing.
set -u

PROGRAM=${1:?usage: tmux_test.sh PROGRAM}
command -v tmux >/dev/null 2>&1 || { echo "SKIP: no tmux"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "SKIP: no python3"; exit 77; }
case $PROGRAM in /*) ;; *) PROGRAM=$(pwd)/$PROGRAM ;; esac

WORK=$(mktemp -d)
SOCKET="gfterm-$$"
T="tmux -L $SOCKET -f /dev/null"
DEADLINE=${GF_TMUX_DEADLINE:-10}
FAILURES=0
cleanup() { $T kill-server >/dev/null 2>&1; rm -rf "$WORK"; }
trap cleanup EXIT INT TERM

# --- reading the pane --------------------------------------------------------

cat >"$WORK/cells.py" <<'EOF'
# Reads `capture-pane -p -e` output on stdin and answers questions about it.
#   cells.py text ROW COL TEXT          the text starts at (ROW, COL)
#   cells.py cell ROW COL CH FG BG [bold]
# FG and BG: 0-255 palette numbers as tmux reports them, or "d" for the
# terminal's default; rows and columns count from 1.
import sys

def parse(lines):
    grid = []
    for line in lines:
        fg, bg, bold = "d", "d", False
        row, i = [], 0
        while i < len(line):
            ch = line[i]
            if ch == "\x1b" and i + 1 < len(line) and line[i + 1] == "[":
                j = i + 2
                while j < len(line) and not line[j].isalpha():
                    j += 1
                if j < len(line) and line[j] == "m":
                    p = [int(x) if x else 0 for x in line[i + 2:j].split(";")]
                    k = 0
                    while k < len(p):
                        v = p[k]
                        if v == 0: fg, bg, bold = "d", "d", False
                        elif v == 1: bold = True
                        elif v == 22: bold = False
                        elif 30 <= v <= 37: fg = str(v - 30)
                        elif 90 <= v <= 97: fg = str(v - 90 + 8)
                        elif 40 <= v <= 47: bg = str(v - 40)
                        elif 100 <= v <= 107: bg = str(v - 100 + 8)
                        elif v == 39: fg = "d"
                        elif v == 49: bg = "d"
                        elif v in (38, 48) and k + 2 < len(p) and p[k + 1] == 5:
                            if v == 38: fg = str(p[k + 2])
                            else: bg = str(p[k + 2])
                            k += 2
                        elif v in (38, 48) and k + 4 < len(p) and p[k + 1] == 2:
                            k += 4
                        k += 1
                i = j + 1
                continue
            row.append((ch, fg, bg, bold))
            i += 1
        grid.append(row)
    return grid

def main():
    text = sys.stdin.read()
    grid = parse(text.split("\n"))
    what, r, c = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    row = grid[r - 1] if r - 1 < len(grid) else []
    def at(col):
        return row[col - 1] if col - 1 < len(row) else (" ", "d", "d", False)
    if what == "text":
        want = sys.argv[4]
        got = "".join(at(c + k)[0] for k in range(len(want)))
        if got != want:
            print(f"row {r} col {c}: wanted {want!r}, got {got!r}")
            sys.exit(1)
    elif what == "cell":
        want = (sys.argv[4], sys.argv[5], sys.argv[6], len(sys.argv) > 7 and sys.argv[7] == "bold")
        got = at(c)
        if got != want:
            print(f"cell {r},{c}: wanted {want}, got {got}")
            sys.exit(1)
    sys.exit(0)

main()
EOF

capture() { $T capture-pane -p -e -t "$1"; }

# wait_text SESSION ROW COL TEXT: waits until the text shows there.
wait_text() {
  session=$1; shift
  end=$(( $(date +%s) + DEADLINE ))
  while :; do
    if capture "$session" | python3 "$WORK/cells.py" text "$@" >"$WORK/why" 2>&1; then return 0; fi
    if [ "$(date +%s)" -ge "$end" ]; then
      echo "FAIL: $(cat "$WORK/why")"
      echo "--- screen of $session:"; $T capture-pane -p -t "$session"; echo "---"
      FAILURES=$((FAILURES + 1))
      return 1
    fi
    sleep 0.05
  done
}

# cell SESSION ROW COL CH FG BG [bold]: checks one cell now.
cell() {
  session=$1; shift
  if ! capture "$session" | python3 "$WORK/cells.py" cell "$@" >"$WORK/why" 2>&1; then
    echo "FAIL: $(cat "$WORK/why")"
    FAILURES=$((FAILURES + 1))
  fi
}

# wait_format SESSION FORMAT VALUE: waits until a tmux format (pane state) has the value.
wait_format() {
  end=$(( $(date +%s) + DEADLINE ))
  while :; do
    got=$($T display-message -p -t "$1" "$2" 2>/dev/null)
    [ "$got" = "$3" ] && return 0
    if [ "$(date +%s)" -ge "$end" ]; then
      echo "FAIL: $2 is '$got', wanted '$3'"
      FAILURES=$((FAILURES + 1))
      return 1
    fi
    sleep 0.05
  done
}

keys() { session=$1; shift; $T send-keys -t "$session" "$@"; }

# The pane runs the program between two snapshots of the terminal modes and
# reports how it ended, then stays open to be read.
start() {
  session=$1 term=$2 locale=${3:-C.UTF-8}
  cat >"$WORK/$session.sh" <<EOF
ulimit -c 0
trap : INT
before=\$(stty -g)
env TERM=$term LANG=$locale LC_ALL=$locale GFHIKE_WIPE=0 "$PROGRAM"
rc=\$?
after=\$(stty -g)
if [ "\$before" = "\$after" ]; then modes=same; else modes=changed; fi
echo "ended rc=\$rc modes=\$modes"
exec sleep 600
EOF
  $T new-session -d -s "$session" -x 80 -y 25 "sh $WORK/$session.sh"
}

program_pid() {
  pane=$($T display-message -p -t "$1" '#{pane_pid}')
  ps -o pid= --ppid "$pane" | head -n 1 | tr -d ' '
}

check_restored() {
  session=$1 rc=$2
  wait_text "$session" "$3" 1 "ended rc=$rc modes=same"
  wait_format "$session" '#{alternate_on}' 0
  wait_format "$session" '#{cursor_flag}' 1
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

echo "== SIGSEGV"
start segv xterm-256color
wait_text segv 4 12 "Goofhike II terminal probe"
kill -SEGV "$(program_pid segv)"
check_restored segv 139 2    # after "Segmentation fault"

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

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed"
  exit 1
fi
echo "all terminal checks passed"
exit 0
