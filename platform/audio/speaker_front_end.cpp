// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/speaker_front_end.h"

#include "platform/forwarding_front_end.h"

namespace gf {
namespace {

class SpeakerFrontEnd final : public OwningForwardingFrontEnd {
 public:
  SpeakerFrontEnd(std::unique_ptr<FrontEnd> inner, SpeakerOpener open)
      : OwningForwardingFrontEnd(std::move(inner)), open_(std::move(open)) {}
  Capabilities Abilities() const override {
    Capabilities c = Inner().Abilities();
    c.sound = Device() != nullptr && Device()->Available();
    return c;
  }
  void Tone(double hertz, double seconds) override {
    if (SpeakerDevice* d = Device()) d->Tone(hertz, seconds);
  }

 private:
  SpeakerDevice* Device() const {
    if (open_) {
      speaker_ = open_();
      open_ = nullptr;
    }
    return speaker_.get();
  }

  // The base owns the display and lets it go after this speaker, so the
  // last tones sound out while the screen is still there.
  mutable SpeakerOpener open_;  // used once, when sound is first asked about
  mutable std::unique_ptr<SpeakerDevice> speaker_;
};

}  // namespace

std::unique_ptr<FrontEnd> WithSpeaker(std::unique_ptr<FrontEnd> inner, SpeakerOpener open) {
  return std::make_unique<SpeakerFrontEnd>(std::move(inner), std::move(open));
}

}  // namespace gf
