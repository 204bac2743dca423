// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/speaker.h"

#include "platform/quiet_stderr.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gf {

namespace {
constexpr int kRate = 44100;
constexpr std::int16_t kLoudness = 4000;  // a speaker, not a siren
}  // namespace

bool Speaker::Available() {
  // Only the first call tries to open; after a failure device_ stays 0 and later tones are
  // dropped.
  if (!tried_) Open();
  return device_ != 0;
}

void Speaker::Open() {
  tried_ = true;
  QuietStandardError quiet;
  OpenDevice();
}

void Speaker::OpenDevice() {
  // Must come before SDL starts, or SDL would catch SIGINT and SIGTERM itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  // No callback is set, so samples go in through SDL_QueueAudio. The last 0 allows no format
  // changes: SDL converts if the hardware differs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // The destructor returns early when device_ is 0, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = have.freq;
  buffer_ = have.samples;
  // SDL opens devices paused; queued tones would never sound without this.
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ == 0) return;
  // What is queued still sounds out (five seconds at most), and the
  // device's own buffer after it, so the last note of a tune is heard.
  const double queued = SDL_GetQueuedAudioSize(device_) / (2.0 * rate_);
  // One queued second at 44100 Hz with a 1024-sample buffer waits 1000 + 46 + 20 ms.
  SDL_Delay(static_cast<Uint32>(std::min(queued, 5.0) * 1000 + 2000.0 * buffer_ / rate_ + 20));
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Tone(double hertz, double seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!Available() || !(seconds > 0)) return;
  const auto n = static_cast<std::size_t>(std::llround(seconds * rate_));
  std::vector<std::int16_t> samples(n, 0);
  if (hertz > 0) {
    const double step = hertz / rate_;
    for (auto& s : samples) {
      s = phase_ < 0.5 ? kLoudness : static_cast<std::int16_t>(-kLoudness);
      phase_ += step;
      // Keeps the phase in 0 to 1. At 441 Hz the step is 0.01, giving 50 samples high, then 50
      // low.
      phase_ -= std::floor(phase_);
    }
  }
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(n * sizeof(std::int16_t)));
}

std::unique_ptr<FrontEnd> WithSpeaker(std::unique_ptr<FrontEnd> inner) {
  return WithSpeaker(std::move(inner), [] { return std::make_unique<Speaker>(); });
}

}  // namespace gf
