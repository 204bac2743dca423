// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a front end (terminal, headless, window) gives the machine: a way
// to show the cell buffer (and, where it can, a graphics screen), blocking
// key input, sleeping, a clock and, where it can, the speaker.
// Every wait here blocks; nothing spins.
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/graphics_screen.h"
#include "platform/keys.h"
#include "platform/meaning.h"
#include "platform/text_screen.h"

namespace gf {

// What a front end can do beyond the text screen; the game asks instead of
// guessing (an arcade without pixels says so, one without sound stays quiet).
struct Capabilities {
  bool pixels = false;  // shows the graphics screens
  bool sound = false;   // plays tones
};

// The keyboard has gone for good (the window was closed, the terminal hung
// up, standard input or a test script ran out). Thrown from a wait for a
// key; the runner lets it through and the process ends in order, the
// display given back.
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

  // Seconds on a clock that only ever moves forward at an even pace (no
  // midnight, no clock steps), for frame deadlines. A scripted front end
  // gives its virtual clock.
  virtual double SteadyNow() { return SteadySeconds(); }

  // Shown while a line is typed, hidden otherwise.
  virtual void SetCursorVisible(bool /*visible*/) {}

  // The line editor's finished line (a command, a save name), for front
  // ends that keep a record of what was typed.
  virtual void LineEntered(const std::string& /*line*/) {}

  // What it can do: the arcade asks before a graphics game, and a front
  // end that does not say it can, cannot (the plain one never will).
  virtual Capabilities Abilities() const { return {}; }

  // Shows a graphics screen instead of the text screen (only asked of a
  // front end with pixels); like Present, called when the game waits.
  virtual void PresentGraphics(const GraphicsScreen& /*screen*/) {}

  // Starts a tone on the speaker and returns at once; the machine keeps the
  // time by sleeping for its length. 0 Hz is silence.
  virtual void Tone(double /*hertz*/, double /*seconds*/) {}

  // What the screen just drawn means (see meaning.h). Front ends that show
  // the cells need nothing more and ignore it.
  virtual void Tell(const Meaning& /*meaning*/) {}
};

}  // namespace gf
