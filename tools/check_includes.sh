#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the layers apart: the platform knows nothing of the game, the
# arcade nothing of the launcher, the file store neither of them; and the
# web build's compiler switch stays inside the web front end.
# Usage: check_includes.sh [SOURCE_DIR]. Names each line that breaks a
# rule and exits 1; exits 0 quietly when there is none.
root=${1:-.}

# A folder, then the folders its code may not include.
rules='platform app engine launcher state areas arcade files
arcade launcher app
files app engine launcher areas arcade'

sources() { find "$root/$1" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null; }

found=$(
  echo "$rules" | while read -r folder forbidden; do
    for other in $forbidden; do
      sources "$folder" | xargs -r grep -Hn "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$other/" |
        sed "s|^$root/||; s|\$|   <- $folder/ may not include $other/|"
    done
  done
  # Spelled in two halves so that this script does not name it itself.
  switch=__EMSCRI""PTEN__
  for folder in app arcade areas engine files launcher platform state; do sources "$folder"; done |
    grep -v "^$root/platform/web/" | xargs -r grep -Hn "$switch" |
    sed "s|^$root/||; s|\$|   <- only platform/web may test $switch|"
)

[ -z "$found" ] && exit 0
echo "$found"
exit 1
