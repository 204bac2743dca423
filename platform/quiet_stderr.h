// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one of these lives, the standard error goes nowhere. The sound and
// window libraries complain there while they look for a device or a display
// (ALSA without a sound card, Wayland without its runtime folder); in the
// terminal that would land on the game's screen, and a window that cannot
// open is said in one line of our own instead.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace gf {

class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
    if (devNull >= 0) close(devNull);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace gf
