#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as `make install` puts it on a player's system: `cmake --install`
# of this build into a fresh DESTDIR, stripped with its debug information
# kept apart; the installed game started from an empty folder with HOME
# (then the XDG folders, then GFHIKE_DIR) set to fresh folders, a game saved
# and an F-key set in plain mode, and each file looked for where it
# belongs; then `make uninstall`'s removal of every file the install wrote.
#
#   install_test.sh BUILD_DIR
set -u
BUILD=${1:?usage: install_test.sh BUILD_DIR}
DIST=$(cd "$(dirname "$0")/../../dist" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/gfinstall-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== cmake --install into a DESTDIR, stripped, the debug information apart"
MANIFEST="$WORK/install_manifest.txt"
DESTDIR="$WORK/root" cmake --install "$BUILD" --prefix /usr/local >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }
cp "$BUILD/install_manifest.txt" "$MANIFEST"
sh "$DIST/split_debug.sh" "$MANIFEST" /usr/local "$WORK/root" >>"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }
ROOT="$WORK/root/usr/local"
GAME="$ROOT/games/gfhike2"
[ -x "$GAME" ] || fail "no program at games/gfhike2"
for f in share/games/gfhike2/gfhike2.doc share/games/gfhike2/mz2.spr share/man/man6/gfhike2.6 \
         share/applications/gfhike2.desktop share/icons/hicolor/scalable/apps/gfhike2.svg \
         share/metainfo/com.nitwitware.gfhike2.metainfo.xml; do
  [ -f "$ROOT/$f" ] || fail "not installed: $f"
done
for n in 1 2 3 4 5 6; do
  [ "$(readlink "$ROOT/share/games/gfhike2/gfar$n.dat")" = "../../../games/gfhike2" ] || fail "gfar$n.dat is no link to the program"
done
readelf -S "$GAME" | grep -q '\.debug_info' && fail "the installed program still carries its debug information"
readelf -S "$GAME" | grep -q '\.gnu_debuglink' || fail "the installed program has no link to its debug file"
debug=$(grep '^/usr/local/lib/debug/\.build-id/../.*\.debug$' "$MANIFEST" | head -n 1)
[ -n "$debug" ] && readelf -S "$WORK/root$debug" | grep -q '\.debug_info' || fail "no debug file under lib/debug/.build-id: $debug"
grep -q '^Exec=gfhike2$' "$ROOT/share/applications/gfhike2.desktop" || fail "the desktop entry does not start gfhike2"
# The window module is found from the installed program (the display it
# then asks for does not exist, which is all it may say).
# Where it goes is the build's libdir (Debian's has the multiarch folder).
module=$(grep '/gfhike2/gfhike2-sdl\.so$' "$MANIFEST" | head -n 1)
[ -n "$module" ] && [ -f "$WORK/root$module" ] || fail "not installed: the window module, lib.../gfhike2/gfhike2-sdl.so"
DISPLAY=:987654 SDL_VIDEODRIVER=x11 "$GAME" --window </dev/null >/dev/null 2>"$WORK/err.txt"
grep -q "window module" "$WORK/err.txt" && fail "the installed game does not find its window module: $(cat "$WORK/err.txt")"

# A new game, "menu", Save Game, slot 1, a name, Set Up F-Keys, F1 as
# "get seat" with Enter, then Quit, Yes.
printf '1\nmenu\n2\n1\nhiker\n5\n[f1]\nget seat\ny\n[esc]\n7\ny\n' >"$WORK/save.lines"
play() {  # play FOLDER ENV... : runs the installed game in FOLDER with only ENV set
  folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} GFHIKE_SEED=1 "$@" \
    "$GAME" --plain <"$WORK/save.lines" >"$WORK/out.txt" 2>"$WORK/err.txt") || fail "the game ended with status $?: $(cat "$WORK/err.txt")"
}
saved_in() {  # saved_in SAVES SETTINGS WHAT
  head -n 1 "$1/gfhike2.sgf" 2>/dev/null | grep -q '^hiker' || fail "$3: no save of 'hiker' in $1"
  head -n 1 "$2/fkeys.gf2" 2>/dev/null | grep -q '^get seat' || fail "$3: no F-keys in $2"
  [ -z "$(ls -A "$WORK/here")" ] || fail "$3: the game wrote into the folder it started in: $(ls -A "$WORK/here")"
  rm -rf "$WORK/here"
}

echo "== only HOME set: saves in ~/.local/share/gfhike2, F-keys in ~/.config/gfhike2, for the player alone"
play "$WORK/here" HOME="$WORK/home"
saved_in "$WORK/home/.local/share/gfhike2" "$WORK/home/.config/gfhike2" "HOME"
grep -q 'Buh-bye.' "$WORK/out.txt" || fail "HOME: the game did not end by its quit"
[ "$(stat -c %a "$WORK/home/.local/share/gfhike2")" = 700 ] || fail "the saves' folder is not 0700"
[ "$(stat -c %a "$WORK/home/.local/share/gfhike2/gfhike2.sgf")" = 600 ] || fail "the save is not 0600"

echo "== the XDG folders and GFHIKE_DIR win over it"
play "$WORK/here" HOME="$WORK/home2" XDG_DATA_HOME="$WORK/xdg" XDG_CONFIG_HOME="$WORK/config"
saved_in "$WORK/xdg/gfhike2" "$WORK/config/gfhike2" "XDG_DATA_HOME"
[ -e "$WORK/home2" ] && fail "XDG_DATA_HOME: something went to HOME too"
play "$WORK/here" HOME="$WORK/home3" XDG_DATA_HOME="$WORK/xdg3" GFHIKE_DIR="$WORK/mine"
saved_in "$WORK/mine" "$WORK/mine" "GFHIKE_DIR"

echo "== F-keys an older copy kept with the saves move to the config folder"
mkdir -p "$WORK/home6/.local/share/gfhike2"
printf 'old look\001\r\n' >"$WORK/home6/.local/share/gfhike2/fkeys.gf2"
printf '5\ny\n' | (cd "$WORK" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} HOME="$WORK/home6" \
  "$GAME" --plain >/dev/null 2>&1)
head -n 1 "$WORK/home6/.config/gfhike2/fkeys.gf2" 2>/dev/null | grep -q '^old look' || fail "the old F-keys did not move"
[ -e "$WORK/home6/.local/share/gfhike2/fkeys.gf2" ] && fail "the old F-keys are still in the saves' folder"

echo "== a game folder keeps all its own files, the DOS way"
mkdir -p "$WORK/here"
cp "$ROOT/share/games/gfhike2/gfhike2.doc" "$WORK/here/"
(cd "$WORK/here" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} GFHIKE_SEED=1 HOME="$WORK/home4" \
  "$GAME" --plain <"$WORK/save.lines" >/dev/null 2>&1)
head -n 1 "$WORK/here/gfhike2.sgf" 2>/dev/null | grep -q '^hiker' || fail "game folder: no save in it"
head -n 1 "$WORK/here/fkeys.gf2" 2>/dev/null | grep -q '^get seat' || fail "game folder: no F-keys in it"
[ -e "$WORK/home4" ] && fail "game folder: something went to HOME"

echo "== the installed game finds its instructions from anywhere"
rm -rf "$WORK/here" && mkdir -p "$WORK/here"
printf '4\n' >"$WORK/doc.lines"
(cd "$WORK/here" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} HOME="$WORK/home5" \
  "$GAME" --plain <"$WORK/doc.lines" >"$WORK/out.txt" 2>&1)
grep -q "Can't find gfhike2.doc" "$WORK/out.txt" && fail "the installed game does not find gfhike2.doc"
grep -q "That's it.  Go away and play." "$WORK/out.txt" || fail "the instructions were not printed to their end"

echo "== uninstall removes every file the install wrote, and the game's own folders"
sh "$DIST/uninstall.sh" "$MANIFEST" "$WORK/root" >"$WORK/uninstall.log" 2>&1 || { cat "$WORK/uninstall.log"; fail "uninstall failed"; }
left=$(find "$WORK/root" \( -type f -o -type l \) | head -n 5)
[ -z "$left" ] || fail "uninstall left files: $left"
[ -e "$ROOT/share/games/gfhike2" ] && fail "uninstall left the data folder"
[ -d "$ROOT/share/man/man6" ] || fail "uninstall removed a folder the system shares"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all install checks passed"
