#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages with dpkg-buildpackage from a fresh copy of the
# source in PACKAGE_DIR/src, so that the worktree stays clean and the
# packages land in PACKAGE_DIR. With --check the build runs the test suite
# on the programs it packages, as a Debian build does; without it the
# tests are neither built nor run (the nocheck profile).
#
#   build_package.sh [--check] PACKAGE_DIR [JOBS]
set -eu
CHECK=no
[ "${1:-}" = --check ] && { CHECK=yes; shift; }
OUT=${1:?usage: build_package.sh [--check] PACKAGE_DIR [JOBS]}
JOBS=${2:-2}
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$OUT"
mkdir -p "$OUT/src"
OUT=$(cd "$OUT" && pwd)
(cd "$SOURCE" && tar --exclude=./build --exclude=./game --exclude=./web --exclude=./.git --exclude=./build-\* \
  --exclude=./obj-\* -cf - .) | tar -C "$OUT/src" -xf -
cd "$OUT/src"
if [ "$CHECK" = yes ]; then
  export DEB_BUILD_OPTIONS="parallel=$JOBS"
  set --
else
  export DEB_BUILD_OPTIONS="nocheck parallel=$JOBS"
  set -- -Pnocheck
fi
if ! dpkg-buildpackage -b -us -uc "$@" >"$OUT/build.log" 2>&1; then
  # A failed test names itself in ctest's summary, above the last lines.
  sed -n '/The following tests FAILED/,/Errors while running CTest/p' "$OUT/build.log" >&2
  tail -n 40 "$OUT/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $OUT/build.log" >&2
  exit 1
fi
rm -rf "$OUT/src"
ls "$OUT"/*.deb
