#include "platform/speech/speaking_front_end.h"

#include <utility>

#include "platform/forwarding_front_end.h"
#include "platform/speech/announcer.h"

namespace gf {

namespace {

class SpeakingFrontEnd final : public OwningForwardingFrontEnd {
 public:
  SpeakingFrontEnd(std::unique_ptr<FrontEnd> inner, std::unique_ptr<Voice> voice)
      : OwningForwardingFrontEnd(std::move(inner)),
        voice_(std::move(voice)),
        announcer_([this](const std::string& line) { Speak(line); }) {}
  // The last words (the goodbye) are still said.
  ~SpeakingFrontEnd() override { announcer_.Flush(); }

  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override {
    const bool waits = !timeoutSeconds || *timeoutSeconds > 0;
    if (waits) announcer_.Flush();
    if (!timeoutSeconds)
      if (std::optional<Key> goOn = announcer_.GoOnKey()) return goOn;
    std::optional<Key> k = Inner().NextKey(timeoutSeconds);
    if (k) {
      announcer_.KeyTaken();
      if (std::exchange(speaking_, false)) voice_->Hush();
    }
    return k;
  }

  void Tell(const Meaning& meaning) override {
    announcer_.Told(meaning);
    Inner().Tell(meaning);
  }

 private:
  void Speak(const std::string& line) {
    voice_->Say(line);
    speaking_ = true;
  }

  std::unique_ptr<Voice> voice_;
  Announcer announcer_;
  bool speaking_ = false;  // said something no key has cut short yet
};

}  // namespace

std::unique_ptr<FrontEnd> MakeSpeakingFrontEnd(std::unique_ptr<FrontEnd> inner, std::unique_ptr<Voice> voice) {
  return std::make_unique<SpeakingFrontEnd>(std::move(inner), std::move(voice));
}

std::function<void(const std::string&)> PlainLineSpeaker(std::unique_ptr<Voice> voice) {
  std::shared_ptr<Voice> shared(std::move(voice));
  return [shared](const std::string& line) {
    if (line.starts_with(plain::kInputMark)) shared->Hush();
    else if (!line.empty()) shared->Say(line);
  };
}

}  // namespace gf
