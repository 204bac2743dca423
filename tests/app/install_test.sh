#!/bin/sh
# The game as a player's system gets it: `cmake --install` of this build
# into a fresh DESTDIR, the installed game started from an empty folder with
# HOME (then XDG_DATA_HOME, then GFHIKE_DIR) set to fresh folders, a game
# saved in plain mode, and the save looked for where it belongs; then the
# Debian package of the same build and its file list.
#
#   install_test.sh BUILD_DIR
set -u
BUILD=${1:?usage: install_test.sh BUILD_DIR}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/gfinstall-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== cmake --install into a DESTDIR"
DESTDIR="$WORK/root" cmake --install "$BUILD" --prefix /usr/local >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }
ROOT="$WORK/root/usr/local"
GAME="$ROOT/bin/gfhike2"
[ -x "$GAME" ] || fail "no program at bin/gfhike2"
for f in share/gfhike2/gfhike2.doc share/man/man6/gfhike2.6 share/applications/gfhike2.desktop \
         share/icons/hicolor/scalable/apps/gfhike2.svg; do
  [ -f "$ROOT/$f" ] || fail "not installed: $f"
done
for n in 1 2 3 4 5 6; do
  [ "$(readlink "$ROOT/share/gfhike2/gfar$n.dat")" = "../../bin/gfhike2" ] || fail "gfar$n.dat is no link to the program"
done
grep -q '^Exec=gfhike2$' "$ROOT/share/applications/gfhike2.desktop" || fail "the desktop entry does not start gfhike2"
grep -q '^\.TH GFHIKE2 6 ' "$ROOT/share/man/man6/gfhike2.6" || fail "the man page is not in section 6"
grep -q '@' "$ROOT/share/man/man6/gfhike2.6" && fail "the man page has an unfilled @name@"
# The window module is found from the installed program (the display it
# then asks for does not exist, which is all it may say).
[ -f "$ROOT/lib/gfhike2/gfhike2-sdl.so" ] || fail "not installed: lib/gfhike2/gfhike2-sdl.so"
DISPLAY=:987654 SDL_VIDEODRIVER=x11 "$GAME" --window </dev/null >/dev/null 2>"$WORK/err.txt"
grep -q "window module" "$WORK/err.txt" && fail "the installed game does not find its window module: $(cat "$WORK/err.txt")"

# A new game, "menu", Save Game, slot 1, a name, then Quit, Yes.
printf '1\nmenu\n2\n1\nhiker\n7\ny\n' >"$WORK/save.lines"
play() {  # play FOLDER ENV... : runs the installed game in FOLDER with only ENV set
  folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} GFHIKE_SEED=1 "$@" \
    "$GAME" --plain <"$WORK/save.lines" >"$WORK/out.txt" 2>"$WORK/err.txt") || fail "the game ended with status $?: $(cat "$WORK/err.txt")"
}
saved_in() {  # saved_in FOLDER WHAT
  head -n 1 "$1/gfhike2.sgf" 2>/dev/null | grep -q '^hiker' || fail "$2: no save of 'hiker' in $1"
  [ -z "$(ls -A "$WORK/here")" ] || fail "$2: the game wrote into the folder it started in: $(ls -A "$WORK/here")"
  rm -rf "$WORK/here"
}

echo "== a save with only HOME set goes to ~/.local/share/gfhike2, made on the way"
play "$WORK/here" HOME="$WORK/home"
saved_in "$WORK/home/.local/share/gfhike2" "HOME"
grep -q 'Buh-bye.' "$WORK/out.txt" || fail "HOME: the game did not end by its quit"

echo "== XDG_DATA_HOME and GFHIKE_DIR win over it"
play "$WORK/here" HOME="$WORK/home2" XDG_DATA_HOME="$WORK/xdg"
saved_in "$WORK/xdg/gfhike2" "XDG_DATA_HOME"
[ -e "$WORK/home2/.local" ] && fail "XDG_DATA_HOME: something went to HOME too"
play "$WORK/here" HOME="$WORK/home3" XDG_DATA_HOME="$WORK/xdg3" GFHIKE_DIR="$WORK/mine"
saved_in "$WORK/mine" "GFHIKE_DIR"

echo "== a game folder keeps its own saves, the DOS way"
mkdir -p "$WORK/here"
cp "$ROOT/share/gfhike2/gfhike2.doc" "$WORK/here/"
(cd "$WORK/here" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} GFHIKE_SEED=1 HOME="$WORK/home4" \
  "$GAME" --plain <"$WORK/save.lines" >/dev/null 2>&1)
head -n 1 "$WORK/here/gfhike2.sgf" 2>/dev/null | grep -q '^hiker' || fail "game folder: no save in it"
[ -e "$WORK/home4/.local" ] && fail "game folder: something went to HOME"

echo "== the installed game finds its instructions from anywhere"
rm -rf "$WORK/here" && mkdir -p "$WORK/here"
printf '4\n' >"$WORK/doc.lines"
(cd "$WORK/here" && env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} HOME="$WORK/home5" \
  "$GAME" --plain <"$WORK/doc.lines" >"$WORK/out.txt" 2>&1)
grep -q "Can't find gfhike2.doc" "$WORK/out.txt" && fail "the installed game does not find gfhike2.doc"
grep -q "That's it.  Go away and play." "$WORK/out.txt" || fail "the instructions were not printed to their end"

echo "== the Debian package and its file list"
if cpack -G DEB -B "$WORK/package" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1; then
  deb=$(ls "$WORK"/package/*.deb 2>/dev/null | head -n 1)
  if [ -z "$deb" ]; then
    fail "cpack made no .deb"
  else
    dpkg-deb -c "$deb" >"$WORK/files.txt"
    for f in bin/gfhike2 share/gfhike2/gfhike2.doc share/man/man6/gfhike2.6 share/applications/gfhike2.desktop \
             share/icons/hicolor/scalable/apps/gfhike2.svg; do
      grep -q "/$f\$" "$WORK/files.txt" || fail "the package lacks $f"
    done
    for n in 1 2 3 4 5 6; do
      grep -q "/share/gfhike2/gfar$n.dat -> ../../bin/gfhike2\$" "$WORK/files.txt" || fail "the package lacks the link gfar$n.dat"
    done
    dpkg-deb -f "$deb" Package | grep -q '^gfhike2$' || fail "the package is not named gfhike2"
    dpkg-deb -f "$deb" Section | grep -q '^games$' || fail "the package is not in section games"
  fi
else
  cat "$WORK/cpack.log"
  fail "cpack failed"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all install checks passed"
