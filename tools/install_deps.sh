#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the missing Debian packages, with sudo when not root.
missing=$(sh "$(dirname "$0")/missing_packages.sh" "$@")
[ -z "$missing" ] && exit 0
if ! command -v apt-get >/dev/null 2>&1; then
  echo "Please install these packages yourself: $missing" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo="sudo -n"
else
  echo "Cannot install packages without root; please run: sudo apt-get install$missing" >&2
  exit 1
fi
echo "Installing:$missing"
$sudo apt-get update -qq >/dev/null 2>&1 || true
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null || {
  echo "Could not install:$missing (try: sudo apt-get install$missing)" >&2
  exit 1
}
