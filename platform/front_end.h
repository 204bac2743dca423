#pragma once
// What a front end (terminal, headless, later a window) gives the machine:
// a way to show the cell buffer, blocking key input, sleeping and a clock.
// Every wait here blocks; nothing spins.
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/text_screen.h"

namespace gf {

// Thrown by a front end from a wait for a key when no key can ever come
// (the end of a script or of standard input): the game ends in order, as
// main catches it after every program has unwound.
struct InputEnded {};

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

  // The line editor's finished line (a command, a save name), for front
  // ends that keep a record of what was typed.
  virtual void LineEntered(const std::string& /*line*/) {}

  // Whether the graphics screens can be shown: the arcade asks before a
  // graphics game, and a front end that does not say it can, cannot (the
  // plain one never will).
  virtual bool ShowsPixels() const { return false; }

  // Graphics screens and the speaker come here later, for the arcade.
};

}  // namespace gf
