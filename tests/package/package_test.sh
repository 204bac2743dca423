#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages `make package` built, as Debian and a player get
# them: lintian with no error or warning, the hardening flags, the debug
# information in the -dbgsym package, an honest Installed-Size, the
# AppStream data, SDL needed by gfhike2-sdl alone, speech suggested and not
# needed; then the packages unpacked into a scratch root (dpkg -x) and a
# short game played from its /usr/games/gfhike2 with HOME in a fresh
# folder, the save and the F-keys looked for in the XDG folders.
#
#   package_test.sh PACKAGE_DIR
set -u
OUT=${1:?usage: package_test.sh PACKAGE_DIR}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/gfpackage-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
deb=$(ls "$OUT"/gfhike2_*.deb 2>/dev/null | head -n 1)
dbgsym=$(ls "$OUT"/gfhike2-dbgsym_*.deb 2>/dev/null | head -n 1)
sdl=$(ls "$OUT"/gfhike2-sdl_*.deb 2>/dev/null | head -n 1)
changes=$(ls "$OUT"/gfhike2_*.changes 2>/dev/null | head -n 1)
[ -n "$deb" ] && [ -n "$sdl" ] && [ -n "$changes" ] || { echo "FAIL: no package in $OUT (make package builds it)"; exit 1; }

echo "== lintian: no errors, no warnings"
lintian --fail-on error,warning "$changes" >"$WORK/lintian.txt" 2>&1 || fail "lintian: $(grep -v '^running with root' "$WORK/lintian.txt")"

echo "== the program: hardened, stripped, its debug information in $(basename "${dbgsym:-the -dbgsym package}")"
ROOT="$WORK/root"
dpkg -x "$deb" "$ROOT"
dpkg -x "$sdl" "$WORK/sdl-root"
GAME="$ROOT/usr/games/gfhike2"
[ -x "$GAME" ] || fail "no program at /usr/games/gfhike2"
readelf -h "$GAME" | grep -q 'Type: *DYN' || fail "the program is no PIE"
readelf -d "$GAME" | grep -q 'BIND_NOW' || fail "the program is not linked with bindnow"
readelf -lW "$GAME" | grep -q 'GNU_RELRO' || fail "the program has no RELRO"
readelf -sW --dyn-syms "$GAME" | grep -q '__[a-z_]*_chk@' || fail "the program calls no fortified functions"
readelf -S "$GAME" | grep -q '\.debug_info' && fail "the program is not stripped"
if [ -z "$dbgsym" ]; then
  fail "no -dbgsym package"
else
  id=$(readelf -n "$GAME" | sed -n 's/^.*Build ID: *\([0-9a-f]*\).*$/\1/p' | head -n 1)
  dpkg-deb -c "$dbgsym" >"$WORK/dbgsym.txt"
  grep -q "/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug\$" "$WORK/dbgsym.txt" ||
    fail "the -dbgsym package has no debug file for build id $id"
fi

echo "== the files where Debian puts a game's, Installed-Size as they are"
for f in usr/share/games/gfhike2/gfhike2.doc usr/share/games/gfhike2/mz2.spr usr/share/man/man6/gfhike2.6.gz \
         usr/share/doc/gfhike2/copyright usr/share/doc/gfhike2/changelog.gz usr/share/applications/gfhike2.desktop \
         usr/share/icons/hicolor/scalable/apps/gfhike2.svg usr/share/metainfo/com.nitwitware.gfhike2.metainfo.xml; do
  [ -f "$ROOT/$f" ] || fail "the package lacks /$f"
done
for n in 1 2 3 4 5 6; do
  [ "$(readlink -f "$ROOT/usr/share/games/gfhike2/gfar$n.dat")" = "$(readlink -f "$GAME")" ] || fail "gfar$n.dat is no link to the program"
done
zcat "$ROOT/usr/share/man/man6/gfhike2.6.gz" | grep -q '@[A-Z_]*@' && fail "the man page has an unfilled @name@"
# dpkg's measure: each file's and link's size in whole KiB, rounded up,
# and one KiB a folder, the package's top folder and its control folder too.
kib=$(find "$ROOT" \( -type f -printf '%s\n' -o -type l -printf '%s\n' -o -printf '1024\n' \) |
  awk '{ k += int(($1 + 1023) / 1024) } END { print k + 1 }')
size=$(dpkg-deb -f "$deb" Installed-Size)
[ "$size" = "$kib" ] || fail "Installed-Size $size for $kib KiB of files"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/com.nitwitware.gfhike2.metainfo.xml" >"$WORK/appstream.txt" 2>&1 ||
  fail "appstreamcli: $(cat "$WORK/appstream.txt")"

echo "== the window and the sound are gfhike2-sdl's, which alone needs SDL"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2' && fail "gfhike2 depends on SDL: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Recommends | grep -q '^gfhike2-sdl ' || fail "gfhike2 does not recommend gfhike2-sdl"
dpkg-deb -f "$sdl" Depends | grep -q 'libsdl2' || fail "gfhike2-sdl does not depend on SDL"
# Speech is opened only when asked for, so its library is no dependency.
dpkg-deb -f "$deb" Depends | grep -q 'libspeechd' && fail "gfhike2 depends on the speech library: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Suggests | grep -q 'speech-dispatcher' || fail "gfhike2 does not suggest speech-dispatcher"
module=$(cd "$WORK/sdl-root" && find usr -name gfhike2-sdl.so | head -n 1)
[ -n "$module" ] || fail "gfhike2-sdl has no gfhike2-sdl.so"
DISPLAY=:987654 SDL_VIDEODRIVER=x11 "$GAME" --window </dev/null >/dev/null 2>"$WORK/err.txt"
grep -q "window module" "$WORK/err.txt" || fail "without gfhike2-sdl, --window does not say the module is missing"
dpkg -x "$sdl" "$ROOT"
DISPLAY=:987654 SDL_VIDEODRIVER=x11 "$GAME" --window </dev/null >/dev/null 2>"$WORK/err.txt"
grep -q "window module" "$WORK/err.txt" && fail "the game does not find the module gfhike2-sdl installs: $(cat "$WORK/err.txt")"

echo "== a short game from /usr/games/gfhike2: the save 0600 in the XDG data folder, the F-keys in the config folder"
# A new game, "get seat", "menu", Save Game, slot 1, a name, Set Up F-Keys,
# F1 as "look" with Enter, then Quit, Yes.
printf '1\nget seat\nmenu\n2\n1\nhiker\n5\n[f1]\nlook\ny\n[esc]\n7\ny\n' >"$WORK/game.lines"
mkdir -p "$WORK/here"
(cd "$WORK/here" && env -i PATH=/usr/bin:/bin HOME="$WORK/home" GFHIKE_SEED=1 "$GAME" --plain <"$WORK/game.lines" \
  >"$WORK/out.txt" 2>"$WORK/err.txt") || fail "the game ended with status $?: $(cat "$WORK/err.txt")"
grep -q 'Buh-bye.' "$WORK/out.txt" || fail "the game did not end by its quit"
SAVES="$WORK/home/.local/share/gfhike2"
head -n 1 "$SAVES/gfhike2.sgf" 2>/dev/null | grep -q '^hiker' || fail "no save of 'hiker' in $SAVES"
[ "$(stat -c %a "$SAVES/gfhike2.sgf" 2>/dev/null)" = 600 ] || fail "the save is not 0600"
[ "$(stat -c %a "$SAVES")" = 700 ] || fail "the saves' folder is not 0700"
head -n 1 "$WORK/home/.config/gfhike2/fkeys.gf2" 2>/dev/null | grep -q '^look' || fail "no F-keys in ~/.config/gfhike2"
[ -z "$(ls -A "$WORK/here")" ] || fail "the game wrote into the folder it started in: $(ls -A "$WORK/here")"
printf '4\n' | (cd "$WORK/here" && env -i PATH=/usr/bin:/bin HOME="$WORK/home" "$GAME" --plain >"$WORK/doc.txt" 2>&1)
grep -q "That's it.  Go away and play." "$WORK/doc.txt" || fail "the game does not find its instructions in /usr/share/games/gfhike2"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all package checks passed"
