#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the game says its licence in its head, in the form
# tools read (SPDX), so a file copied out of the tree still carries it.
# Usage: spdx_heads.sh [--add] [SOURCE_DIR]. Without --add, names each file
# that lacks the line and exits 1; with --add, writes the line into them.
licence='SPDX-License-Identifier: GPL-3.0-or-later'
add=false
[ "$1" = --add ] && { add=true; shift; }
root=${1:-.}

# The folders our own code lives in; data files keep the formats the game
# reads, and debian/copyright speaks for them.
folders='app arcade areas bench dist engine files launcher platform state tests tools debian .ci'

sources() {
  for f in CMakeLists.txt Makefile; do [ -f "$root/$f" ] && echo "$root/$f"; done
  for folder in $folders; do
    [ -d "$root/$folder" ] || continue
    find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.mjs' \
      -o -name '*.js.in' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' -o -name CMakeLists.txt \
      -o -name '*.html' -o -name rules -o -name run \) -not -path '*/node_modules/*'
  done
}

# The comment that holds the line, by the file's kind.
comment() {
  case "$1" in
    *.cpp | *.h | *.js | *.mjs | *.js.in) echo "// $licence" ;;
    *.html) echo "<!-- $licence -->" ;;
    *) echo "# $licence" ;;
  esac
}

# Below a first line that must stay first (#!, <!DOCTYPE>); else at the top.
add_line() {
  line=$(comment "$1")
  first=$(head -n 1 "$1")
  case "$first" in
    '#!'* | '<!DOCTYPE'* | '<!doctype'*) { echo "$first"; echo "$line"; tail -n +2 "$1"; } >"$1.spdx" ;;
    *) { echo "$line"; cat "$1"; } >"$1.spdx" ;;
  esac
  cat "$1.spdx" >"$1" && rm -f "$1.spdx"  # cat keeps the file's mode
}

missing=$(sources | while read -r f; do head -n 3 "$f" | grep -q "$licence" || echo "$f"; done)
[ -z "$missing" ] && exit 0
if $add; then
  echo "$missing" | while read -r f; do add_line "$f"; done
  exit 0
fi
echo "$missing" | sed "s|^$root/||; s|\$|   <- no '$licence' in its first lines|"
exit 1
