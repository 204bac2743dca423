#pragma once
// What a front end (terminal, headless, later a window) gives the machine:
// a way to show the cell buffer, blocking key input, sleeping and a clock.
// Every wait here blocks; nothing spins.
#include <optional>

#include "platform/keys.h"
#include "platform/text_screen.h"

namespace gf {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Shows the buffer. Called whenever the game waits or sleeps and during
  // long drawing runs; a front end may skip work when nothing changed.
  virtual void Present(const TextScreen& screen) = 0;

  // Waits up to `timeoutSeconds` (0: do not wait; nullopt: wait for ever)
  // for one raw key. Returns nullopt when none came in time.
  virtual std::optional<Key> NextKey(std::optional<double> timeoutSeconds) = 0;

  virtual void Sleep(double seconds) = 0;

  // Time of day in seconds since midnight.
  virtual double Now() = 0;

  // Shown while a line is typed, hidden otherwise.
  virtual void SetCursorVisible(bool /*visible*/) {}

  // Graphics screens and the speaker come here later, for the arcade.
};

}  // namespace gf
