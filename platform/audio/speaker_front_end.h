// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound added to any front end by wrapping it: the speaker device is opened
// the first time a tone or the question whether there is sound comes, so a
// text game, which never asks, never loads a sound library at all.
#include <functional>
#include <memory>

#include "platform/front_end.h"

namespace gf {

// Where the tones go: SDL audio's square wave, from the window module.
class SpeakerDevice {
 public:
  virtual ~SpeakerDevice() = default;
  virtual bool Available() = 0;
  // Queues a tone (0 Hz: silence) behind what is still playing.
  virtual void Tone(double hertz, double seconds) = 0;
};

// Gives the device, or nullptr when there is none to be had.
using SpeakerOpener = std::function<std::unique_ptr<SpeakerDevice>()>;

// `inner` with the speaker added: it has sound when `open` gives a device
// that is available, and its tones go to that device.
std::unique_ptr<FrontEnd> WithSpeaker(std::unique_ptr<FrontEnd> inner, SpeakerOpener open);

}  // namespace gf
