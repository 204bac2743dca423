#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages with dpkg-buildpackage from a fresh copy of the
# source in PACKAGE_DIR/src, so that the worktree stays clean and the
# packages land in PACKAGE_DIR.
#
#   build_package.sh PACKAGE_DIR [JOBS]
set -eu
OUT=${1:?usage: build_package.sh PACKAGE_DIR [JOBS]}
JOBS=${2:-2}
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$OUT"
mkdir -p "$OUT/src"
OUT=$(cd "$OUT" && pwd)
(cd "$SOURCE" && tar --exclude=./build --exclude=./game --exclude=./web --exclude=./.git --exclude=./build-\* \
  --exclude=./obj-\* -cf - .) | tar -C "$OUT/src" -xf -
cd "$OUT/src"
if ! dpkg-buildpackage -b -us -uc -J"$JOBS" >"$OUT/build.log" 2>&1; then
  tail -n 40 "$OUT/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $OUT/build.log" >&2
  exit 1
fi
rm -rf "$OUT/src"
ls "$OUT"/*.deb
