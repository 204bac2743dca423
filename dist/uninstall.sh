#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what the last `make install` from this build folder wrote, as its
# list says, and the game's own folders once they are empty. Folders the
# system shares (bin, games, share, man6) stay.
#
#   uninstall.sh INSTALL_MANIFEST [DESTDIR]
set -u
MANIFEST=${1:?usage: uninstall.sh INSTALL_MANIFEST [DESTDIR]}
DESTDIR=${2:-}
if [ ! -f "$MANIFEST" ]; then
  echo "Nothing to uninstall: $MANIFEST is missing (it is written by 'make install')" >&2
  exit 1
fi
status=0
while IFS= read -r installed || [ -n "$installed" ]; do
  [ -n "$installed" ] || continue
  file="$DESTDIR$installed"
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f "$file" || status=1
    echo "-- Removed: $file"
  fi
  folder=$(dirname "$file")
  case "$folder" in
    */gfhike2 | */.build-id/??) rmdir "$folder" 2>/dev/null || true ;;
  esac
done <"$MANIFEST"
[ "$status" -eq 0 ] && rm -f "$MANIFEST"
exit "$status"
