// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Giving the terminal back however the game ends: a signal that ends a
// program by default (Ctrl-C, as the terminal runs in cbreak mode, SIGTERM,
// SIGHUP, SIGQUIT, a file size or CPU limit, a crash ...), exit() from
// anywhere, an uncaught exception, and a sanitizer's report. What runs then
// only writes a prepared byte string and puts back the saved terminal modes
// (both async-signal-safe). A signal then does what it would have done: the
// process ends with it, as it would without the game, and a crash still
// leaves its core.
#include <string>
#include <string_view>

#include <termios.h>

namespace gf::term {

// Removes terminfo padding ("$<5>", "$<2*/>") from a capability string.
std::string WithoutPadding(std::string_view capability);

// One at a time: the terminal the game has taken over.
class RestoreOnAnyExit {
 public:
  // `sequence` resets attributes, colours, cursor, keypad and the alternate
  // screen; `saved` are the modes from before curses started (nullptr: none).
  // A signal the game was started with ignored stays ignored.
  RestoreOnAnyExit(int fd, const termios* saved, std::string_view sequence);
  // The terminal has been given back the usual way: the previous signal
  // handlers are put back and the exit hooks do nothing any more.
  ~RestoreOnAnyExit();
  RestoreOnAnyExit(const RestoreOnAnyExit&) = delete;
  RestoreOnAnyExit& operator=(const RestoreOnAnyExit&) = delete;

  // Updates the byte string (e.g. once the palette has been changed).
  void SetSequence(std::string_view sequence);
};

}  // namespace gf::term
