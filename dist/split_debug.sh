#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Strips the installed programs and keeps their debug information apart,
# as Debian does: PREFIX/lib/debug/.build-id/ab/cdef....debug, found by gdb
# through the build id and named in the program by a debug link. The
# debug files join the install's list, so `make uninstall` removes them.
# The list names the files as installed; a DESTDIR stages them elsewhere.
#
#   split_debug.sh INSTALL_MANIFEST PREFIX [DESTDIR]
set -eu
MANIFEST=${1:?usage: split_debug.sh INSTALL_MANIFEST PREFIX [DESTDIR]}
PREFIX=${2:?usage: split_debug.sh INSTALL_MANIFEST PREFIX [DESTDIR]}
DESTDIR=${3:-}
added=$(mktemp)
trap 'rm -f "$added"' EXIT
while IFS= read -r installed || [ -n "$installed" ]; do
  file="$DESTDIR$installed"
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  # Only ELF files: the first four bytes are 7f 'E' 'L' 'F'.
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  id=$(readelf -n "$file" | sed -n 's/^.*Build ID: *\([0-9a-f]*\).*$/\1/p' | head -n 1)
  if [ -z "$id" ]; then
    echo "split_debug.sh: $file has no build id; left as it is" >&2
    continue
  fi
  debug="$PREFIX/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug"
  mkdir -p "$(dirname "$DESTDIR$debug")"
  objcopy --only-keep-debug --compress-debug-sections "$file" "$DESTDIR$debug"
  chmod 0644 "$DESTDIR$debug"
  strip --strip-unneeded --remove-section=.comment --remove-section=.note "$file"
  objcopy --add-gnu-debuglink="$DESTDIR$debug" "$file"
  echo "-- Kept apart: $DESTDIR$debug"
  echo "$debug" >>"$added"
done <"$MANIFEST"
# The list cmake writes has no line end after its last file.
[ -z "$(tail -c 1 "$MANIFEST")" ] || echo >>"$MANIFEST"
cat "$added" >>"$MANIFEST"
