#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the Debian packages the build needs that are not installed, and
# of those named as arguments (the web page's: emscripten, chromium).
# console-setup-linux: the VGA console fonts the game's fonts are made from;
# libsdl2-dev: the window and the speaker; xvfb, xdotool, x11-apps and
# x11-utils: the real-window tests, and openbox the window manager some of
# them run under; libpng-dev: the README's pictures; libspeechd-dev and
# speech-dispatcher: --speak (its library's header to build, the service to
# speak; the tests speak to a stand-in); debhelper, dpkg-dev, fakeroot,
# lintian and appstream: `make package` and its checks; lld: the link that
# lays out the code a start runs side by side.
needed="cmake ninja-build g++ make lld libgtest-dev libgmock-dev libncurses-dev tmux console-setup-linux libsdl2-dev xvfb xdotool x11-apps x11-utils openbox libpng-dev libspeechd-dev speech-dispatcher debhelper dpkg-dev fakeroot lintian appstream $*"
missing=""
for p in $needed; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done
echo $missing
