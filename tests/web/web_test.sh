#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser test: builds the page with `make web` (into build/web-test,
# cached between runs and shared by both suites), fetches puppeteer-core
# from npm once, and plays the page in Debian's chromium, on a desktop
# (browser_test.mjs), on an emulated phone (phone_test.mjs) and for a player
# who cannot see it (screen_reader_test.mjs). Skips (77) where
# chromium, Emscripten, node or npm are missing, or npm cannot be reached.
# The game built for this machine plays the same keys as plain text, for
# the page's live region to be read against.
#   web_test.sh SOURCE_DIR PLAIN_GAME
SRC=$1
GAME=$2
CHROMIUM=${GF_CHROMIUM:-/usr/bin/chromium}
[ -x "$CHROMIUM" ] || { echo "SKIP: no chromium at $CHROMIUM (make deps installs it)"; exit 77; }
command -v emcc >/dev/null 2>&1 || { echo "SKIP: no Emscripten to build the page (make deps installs it)"; exit 77; }
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || { echo "SKIP: no node and npm"; exit 77; }

CACHE=$SRC/build/web-test
mkdir -p "$CACHE"
# Both suites may run this at once: one of them builds, the other waits.
exec 9>"$CACHE/lock"
flock 9
if [ ! -f "$CACHE/node_modules/puppeteer-core/package.json" ]; then
  echo '{"private": true}' > "$CACHE/package.json"
  # puppeteer-core never downloads a browser; it is given the system's.
  (cd "$CACHE" && npm install --no-audit --no-fund --silent puppeteer-core@24.10.0 >"$CACHE/npm.log" 2>&1) || {
    echo "SKIP: puppeteer-core could not be installed from npm (see $CACHE/npm.log)"; exit 77; }
fi
make -s -C "$SRC" web JOBS=${GF_WEB_JOBS:-4} WEB_OUT="$CACHE/page" WEB_DIR=build/web-test/build >"$CACHE/build.log" 2>&1 || {
  cat "$CACHE/build.log"; echo "FAIL: make web"; exit 1; }
flock -u 9
status=0
for test in browser_test phone_test screen_reader_test; do
  node "$SRC/tests/web/$test.mjs" "$CACHE/page" "$CACHE/node_modules" "$CHROMIUM" "$GAME" || status=1
done
exit $status
