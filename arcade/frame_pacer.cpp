// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arcade/speed_range.h"
#include "platform/machine.h"

namespace gf::arcade {

// Turns the speed setting into a frame length and holds frames to deadlines on the machine's
// steady clock. Both public frame calls go through Show, which presents the picture and fixes the
// next deadline; one then sleeps out the time left, the other spends it handing over keys.
double FrameSeconds(const FramePace& pace, double speedDelay) {
  const double speed = std::clamp(speedDelay, double{kFastestSpeed}, double{kSlowestSpeed});
  const bool slowHalf = speed > kMiddleSpeed;
  const double from = slowHalf ? pace.middle : pace.fastest;
  const double to = slowHalf ? pace.slowest : pace.middle;
  // Rates blend by ratio: at speed 12000 the share is 0.5, so a middle of 30 and a slowest of 10
  // frames a second give about 17.3, not 20.
  const double share = (slowHalf ? speed - kMiddleSpeed : speed) / kMiddleSpeed;
  const double rate = from * std::pow(to / from, share);
  return std::max(1 / rate, kShortestFrameSeconds);
}

FramePacer::FramePacer(Machine& m, std::ostream* trace, std::string game)
    : m_(m), trace_(trace), game_(std::move(game)) {}

double FramePacer::Show(double seconds, const std::function<void()>& during) {
  seconds = std::max(seconds, kShortestFrameSeconds);
  const double now = m_.SteadyTime();
  // A frame less than its own length late keeps the old deadline, so the lateness is made up; the
  // first frame, or a later one, starts from now.
  const double due = due_ && now - *due_ < seconds ? *due_ : now;
  m_.Present();
  if (trace_) {
    char line[64];
    std::snprintf(line, sizeof line, " %.6f %.6f\n", m_.SteadyTime(), due);
    *trace_ << game_ << line << std::flush;
  }
  if (during) during();
  // A note longer than the frame sets the pace: the next frame follows it
  // at once instead of hurrying to catch up.
  due_ = std::max(due + seconds, m_.SteadyTime());
  return *due_;
}

void FramePacer::Frame(double seconds, const std::function<void()>& during) {
  const double deadline = Show(seconds, during);
  const double left = deadline - m_.SteadyTime();
  if (left > 0) m_.Sleep(left);
}

void FramePacer::FrameReadingKeys(double seconds, const std::function<void(const Key&)>& onKey) {
  const double deadline = Show(seconds, {});
  for (;;) {
    const double left = deadline - m_.SteadyTime();
    if (left <= 0) return;
    const std::optional<Key> k = m_.WaitKeyFor(left);
    if (k) onKey(*k);
  }
}

}  // namespace gf::arcade
