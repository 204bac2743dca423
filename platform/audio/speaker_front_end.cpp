#include "platform/audio/speaker_front_end.h"

namespace gf {
namespace {

class SpeakerFrontEnd final : public FrontEnd {
 public:
  SpeakerFrontEnd(std::unique_ptr<FrontEnd> inner, SpeakerOpener open)
      : inner_(std::move(inner)), open_(std::move(open)) {}
  void Present(const TextScreen& screen) override { inner_->Present(screen); }
  std::optional<Key> NextKey(std::optional<double> timeout) override { return inner_->NextKey(timeout); }
  void Sleep(double seconds) override { inner_->Sleep(seconds); }
  double Now() override { return inner_->Now(); }
  void SetCursorVisible(bool visible) override { inner_->SetCursorVisible(visible); }
  Capabilities Abilities() const override {
    Capabilities c = inner_->Abilities();
    c.sound = Device() != nullptr && Device()->Available();
    return c;
  }
  void PresentGraphics(const GraphicsScreen& screen) override { inner_->PresentGraphics(screen); }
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

  // The speaker goes first and the display after it, so the last tones
  // sound out while the screen is still there.
  std::unique_ptr<FrontEnd> inner_;
  mutable SpeakerOpener open_;  // used once, when sound is first asked about
  mutable std::unique_ptr<SpeakerDevice> speaker_;
};

}  // namespace

std::unique_ptr<FrontEnd> WithSpeaker(std::unique_ptr<FrontEnd> inner, SpeakerOpener open) {
  return std::make_unique<SpeakerFrontEnd>(std::move(inner), std::move(open));
}

}  // namespace gf
