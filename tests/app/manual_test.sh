#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page names everything `gfhike2 --help` names: each option
# (--word) and each setting (a NAME=... or a $NAME), and it reads as it is
# from the source tree, with the sections a player looks for.
#
#   manual_test.sh GAME MAN_PAGE
set -u
GAME=${1:?usage: manual_test.sh GAME MAN_PAGE}
PAGE=${2:?usage: manual_test.sh GAME MAN_PAGE}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help=$("$GAME" --help) || fail "--help failed"
# The page as words: groff's \- is a plain hyphen.
text=$(sed 's/\\-/-/g' "$PAGE")
named=$(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z-]*|[A-Z][A-Z_]*[A-Z]=|\$[A-Z][A-Z_]*[A-Z]|[A-Z]+_[A-Z_]*[A-Z]' |
  sed 's/=$//; s/^\$//' | sort -u)
[ -n "$named" ] || fail "found nothing named in --help"
for word in $named; do
  printf '%s\n' "$text" | grep -qF -- "$word" || fail "the man page does not name $word"
done
for section in NAME SYNOPSIS OPTIONS ENVIRONMENT FILES BUGS "SEE ALSO"; do
  grep -q "^\.SH \"\{0,1\}$section" "$PAGE" || fail "the man page has no $section"
done
grep -q '@[A-Z_]*@' "$PAGE" && fail "the man page has an unfilled @NAME@"
printf '%s\n' "$text" | grep -q '/usr/games/gfhike2' || fail "FILES does not give the program's path"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the man page names all $(echo $named | wc -w) options and settings of --help"
