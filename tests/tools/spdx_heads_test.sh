#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence, and the check does catch one that
# does not; --add puts the line where each kind of file can hold it.
# Usage: spdx_heads_test.sh SOURCE_DIR
src=$1
check="$src/tools/spdx_heads.sh"
if ! out=$(sh "$check" "$src"); then
  echo "$out"
  echo "FAIL: a source file lacks its licence line (tools/spdx_heads.sh --add writes it)"
  exit 1
fi

bad=$(mktemp -d)
trap 'rm -rf "$bad"' EXIT
mkdir -p "$bad/engine" "$bad/tools" "$bad/platform/web" "$bad/data"
printf '#pragma once\n' >"$bad/engine/turn.h"
printf '#!/bin/sh\necho hi\n' >"$bad/tools/run.sh"
chmod 755 "$bad/tools/run.sh"
printf '<!doctype html>\n<html></html>\n' >"$bad/platform/web/index.html"
printf 'plane\n' >"$bad/data/rooms.txt"  # data keeps its format
if out=$(sh "$check" "$bad"); then
  echo "FAIL: files without the line passed"
  exit 1
fi
status=0
for expected in engine/turn.h tools/run.sh platform/web/index.html; do
  case "$out" in *"$expected"*) ;; *) echo "FAIL: not named: $expected"; status=1 ;; esac
done
case "$out" in *rooms.txt*) echo "FAIL: a data file was blamed"; status=1 ;; esac

sh "$check" --add "$bad" && sh "$check" "$bad" || { echo "FAIL: --add left files without the line"; status=1; }
line='SPDX-License-Identifier: GPL-3.0-or-later'
[ "$(head -n 1 "$bad/engine/turn.h")" = "// $line" ] || { echo "FAIL: a header's line"; status=1; }
[ "$(head -n 2 "$bad/tools/run.sh")" = "$(printf '#!/bin/sh\n# %s' "$line")" ] || { echo "FAIL: a script's #! moved"; status=1; }
[ -x "$bad/tools/run.sh" ] || { echo "FAIL: a script lost its mode"; status=1; }
[ "$(sed -n 2p "$bad/platform/web/index.html")" = "<!-- $line -->" ] || { echo "FAIL: the page's line"; status=1; }
[ "$(cat "$bad/data/rooms.txt")" = plane ] || { echo "FAIL: a data file was changed"; status=1; }
exit $status
