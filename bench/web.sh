#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's figures: the size of web/ (target: under 1 MB compressed),
# load to the title menu (desktop, phone, offline from the service worker),
# CPU of an idle tab. Builds the page (make web)
# and uses the browser test's puppeteer-core (build/web-test, fetched from
# npm by `make test` or here) with Debian's chromium.
#   bench/web.sh
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CHROMIUM=${GF_CHROMIUM:-/usr/bin/chromium}
CACHE=$ROOT/build/web-test
make -s -C "$ROOT" web >/dev/null
echo "web/ folder:"
total=0; packed=0
for f in "$ROOT"/web/*; do
  raw=$(wc -c < "$f"); gz=$(gzip -9c "$f" | wc -c)
  printf '  %-20s %9d bytes, %9d gzipped\n' "$(basename "$f")" "$raw" "$gz"
  total=$((total + raw)); packed=$((packed + gz))
done
verdict=$([ "$packed" -lt 1048576 ] && echo "under 1 MB: ok" || echo "OVER 1 MB")
printf '  %-20s %9d bytes, %9d gzipped (%s)\n' "all" "$total" "$packed" "$verdict"
if [ ! -f "$CACHE/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$CACHE" && echo '{"private": true}' > "$CACHE/package.json"
  (cd "$CACHE" && npm install --no-audit --no-fund --silent puppeteer-core@24.10.0 >/dev/null)
fi
node "$ROOT/bench/web_bench.mjs" "$ROOT/web" "$CACHE/node_modules" "$CHROMIUM"
