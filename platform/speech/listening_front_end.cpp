// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/listening_front_end.h"

#include <utility>

#include "platform/forwarding_front_end.h"
#include "platform/speech/announcer.h"

namespace gf {

namespace {

// Said when an arcade game takes the screen: its pictures have no words.
constexpr const char* kPicturesOnly =
    "Now a game of pictures, not words: this one needs eyes. The talking starts again when it is over.";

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

  void Present(const TextScreen& screen) override {
    onPictures_ = false;
    Inner().Present(screen);
  }
  void PresentGraphics(const GraphicsScreen& screen) override {
    // A game that only polls keys never waits: said now, once per game.
    if (!std::exchange(onPictures_, true)) {
      announcer_.Flush();
      listener_.hear(kPicturesOnly);
    }
    Inner().PresentGraphics(screen);
  }

 private:
  Listener listener_;
  Announcer announcer_;
  bool onPictures_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> MakeListeningFrontEnd(std::unique_ptr<FrontEnd> inner, Listener listener) {
  return std::make_unique<ListeningFrontEnd>(std::move(inner), std::move(listener));
}

}  // namespace gf
