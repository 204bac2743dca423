// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PC speaker through SDL audio: a square wave at the tone's frequency.
// It needs no window, so the terminal has it too. With no audio device it
// is silent, never an error. The device is opened when a tone or the
// question whether there is sound first comes, so the text game, which
// never asks, starts without waiting for the sound system.
#include <memory>

#include "platform/audio/speaker_front_end.h"

namespace gf {

class Speaker final : public SpeakerDevice {
 public:
  Speaker() = default;
  ~Speaker() override;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  bool Available() override;
  void Tone(double hertz, double seconds) override;

 private:
  void Open();
  void OpenDevice();

  bool tried_ = false;
  unsigned device_ = 0;
  int rate_ = 0;
  int buffer_ = 0;  // samples the device takes at a time
  double phase_ = 0;  // carried from tone to tone, so a legato tune has no clicks
};

// `inner` with SDL's speaker added, linked in (the game itself loads it
// with the window module instead).
std::unique_ptr<FrontEnd> WithSpeaker(std::unique_ptr<FrontEnd> inner);

}  // namespace gf
