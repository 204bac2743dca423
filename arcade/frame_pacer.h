// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one clock of the arcade's games. A frame is shown once, at the start
// of its wait, and the wait lasts until the frame's deadline on the steady
// clock: each deadline is the last one plus the frame's length, so frames
// come at an even pace however long the drawing took, and nothing drifts.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/keys.h"

namespace gf {
class Machine;
}

namespace gf::arcade {

// A display shows at most this many pictures a second, so no frame is
// shorter: one picture shown per frame, never two.
inline constexpr double kShortestFrameSeconds = 1.0 / 60;

// A game's frame rates at the fastest (0), the middle (8000) and the
// slowest speed (16000). In between, each step of the speed bar makes a
// frame the same share longer, so every step is slower than the one before.
struct FramePace {
  double fastest, middle, slowest;  // frames a second
};
double FrameSeconds(const FramePace& pace, double speedDelay);

class FramePacer {
 public:
  // `trace`, when given, gets a line for each frame shown: the game's name,
  // when it was shown and when it was due, in seconds of the steady clock.
  FramePacer(Machine& m, std::ostream* trace, std::string game);

  // Shows the frame, runs `during` (the frame's note, say), then waits for
  // the frame's deadline, `seconds` after the last one. The keys typed in
  // the wait stay typed, for the game's next read. A frame called long
  // after the last deadline (a screen came between) begins a new run of
  // deadlines from now.
  void Frame(double seconds, const std::function<void()>& during = {});
  // The same, handing each key to `onKey` as it comes in the wait.
  void FrameReadingKeys(double seconds, const std::function<void(const Key&)>& onKey);

 private:
  // Shows the frame and says when it is over.
  double Show(double seconds, const std::function<void()>& during);

  Machine& m_;
  std::ostream* trace_;
  std::string game_;
  std::optional<double> due_;  // when the next frame should be shown
};

}  // namespace gf::arcade
