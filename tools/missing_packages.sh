#!/bin/sh
# Prints the Debian packages the build needs that are not installed.
needed="cmake ninja-build g++ make libgtest-dev libgmock-dev libncurses-dev tmux"
missing=""
for p in $needed; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done
echo $missing
