#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The arcade's frame pace: each game's frame trace over ten seconds at the
# speeds 0, 8000 and 16000 (Bouncebox has one pace), headless on the virtual
# clock and for real in a terminal of 80 x 25 and in a window under Xvfb:
# frames, mean period, standard deviation, the worst period, frame rate,
# lateness against the deadlines, CPU in the terminal and the window.
#
#   bench/arcade_pace.sh [SECONDS]
#
# Uses pace_run in $BUILD_DIR (default build/release-test, which `make
# test-release` builds); with $BASELINE_BUILD_DIR, the pace_run there runs
# beside it, each game in turn, for a side-by-side figure. Targets: Mopman about 25 and Meatzapper about 30
# frames a second at 8000, never above 60 at 0, a mean within 1 % of the
# frame time and a standard deviation under a millisecond, for real too.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
BUILD_DIR=${BUILD_DIR:-$ROOT/build/release-test}
PACE_RUN=$BUILD_DIR/tests/arcade/pace/pace_run
[ -x "$PACE_RUN" ] || { echo "no program at $PACE_RUN (make test-release builds it)"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is needed"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  DISPLAY=:$(cat "$WORK/display")
  export DISPLAY
else
  echo "(no Xvfb: the virtual clock only; make deps installs it)"
  unset DISPLAY
fi

BASELINE=
if [ -n "${BASELINE_BUILD_DIR:-}" ]; then
  BASELINE=$BASELINE_BUILD_DIR/tests/arcade/pace/pace_run
  [ -x "$BASELINE" ] || { echo "no program at $BASELINE"; exit 1; }
fi
python3 "$HERE/arcade_pace.py" "$PACE_RUN" "$ROOT/data" "${1:-10}" $BASELINE
