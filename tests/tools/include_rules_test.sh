#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rules hold in the source tree, and the check does catch a
# break of each kind (a rule that never fires would pass anything).
# Usage: include_rules_test.sh SOURCE_DIR
src=$1
check="$src/tools/check_includes.sh"
if ! out=$(sh "$check" "$src"); then
  echo "$out"
  echo "FAIL: the source tree breaks the layer rules"
  exit 1
fi

bad=$(mktemp -d)
trap 'rm -rf "$bad"' EXIT
mkdir -p "$bad/platform/web" "$bad/arcade" "$bad/files" "$bad/engine"
echo '#include "engine/room.h"' >"$bad/platform/screen.h"
echo '  #include "launcher/file_store.h"' >"$bad/arcade/game.cpp"
echo '#include "arcade/games.h"' >"$bad/files/store.cpp"
printf '#ifdef __EMSCRIPTEN__\n#endif\n' >"$bad/engine/turn.cpp"
printf '#ifdef __EMSCRIPTEN__\n#endif\n' >"$bad/platform/web/page.cpp"  # allowed there
if out=$(sh "$check" "$bad"); then
  echo "FAIL: a tree that breaks every rule passed"
  exit 1
fi
status=0
for expected in "platform/screen.h:1:" "arcade/game.cpp:1:" "files/store.cpp:1:" "engine/turn.cpp:1:"; do
  case "$out" in
    *"$expected"*) ;;
    *) echo "FAIL: not named: $expected"; status=1 ;;
  esac
done
case "$out" in *"platform/web/page.cpp"*) echo "FAIL: the web front end was blamed"; status=1 ;; esac
[ $status -eq 0 ] || echo "$out"
exit $status
