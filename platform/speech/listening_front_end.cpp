#include "platform/speech/listening_front_end.h"

#include <utility>

#include "platform/forwarding_front_end.h"
#include "platform/speech/announcer.h"

namespace gf {

namespace {

class ListeningFrontEnd final : public OwningForwardingFrontEnd {
 public:
  ListeningFrontEnd(std::unique_ptr<FrontEnd> inner, Listener listener)
      : OwningForwardingFrontEnd(std::move(inner)), listener_(std::move(listener)), announcer_(listener_.hear) {}
  // The last words (the goodbye) are still heard.
  ~ListeningFrontEnd() override { announcer_.Flush(); }

  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override {
    const bool waits = !timeoutSeconds || *timeoutSeconds > 0;
    if (waits) announcer_.Flush();
    if (!timeoutSeconds && listener_.goOnAfterBoxes())
      if (std::optional<Key> goOn = announcer_.GoOnKey()) return goOn;
    std::optional<Key> k = Inner().NextKey(timeoutSeconds);
    if (k) {
      announcer_.KeyTaken();
      if (listener_.keyPressed) listener_.keyPressed();
    }
    return k;
  }

  void Tell(const Meaning& meaning) override {
    announcer_.Told(meaning);
    Inner().Tell(meaning);
  }

 private:
  Listener listener_;
  Announcer announcer_;
};

}  // namespace

std::unique_ptr<FrontEnd> MakeListeningFrontEnd(std::unique_ptr<FrontEnd> inner, Listener listener) {
  return std::make_unique<ListeningFrontEnd>(std::move(inner), std::move(listener));
}

}  // namespace gf
