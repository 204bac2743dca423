#pragma once
// Giving the terminal back when the game dies: Ctrl-C (the terminal runs in
// cbreak mode, so Ctrl-C still raises SIGINT), SIGTERM, SIGHUP, SIGQUIT and
// crashes. The handler only writes a prepared byte string and puts back the
// saved terminal modes (both async-signal-safe), then lets the signal do what
// it would have done: the process ends with that signal, as it would without
// the game's handler, and a crash still leaves its core.
#include <string>
#include <string_view>

#include <termios.h>

namespace gf::term {

// Removes terminfo padding ("$<5>", "$<2*/>") from a capability string.
std::string WithoutPadding(std::string_view capability);

class RestoreOnSignal {
 public:
  // `sequence` resets attributes, colours, cursor, keypad and the alternate
  // screen; `saved` are the modes from before curses started (nullptr: none).
  RestoreOnSignal(int fd, const termios* saved, std::string_view sequence);
  // Puts the previous signal handlers back.
  ~RestoreOnSignal();
  RestoreOnSignal(const RestoreOnSignal&) = delete;
  RestoreOnSignal& operator=(const RestoreOnSignal&) = delete;

  // Updates the byte string (e.g. once the palette has been changed).
  void SetSequence(std::string_view sequence);
};

}  // namespace gf::term
