// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A front end for a listener (speech, a screen reader's live region): what
// the screen means is handed over as sentences (Announcer) when the game
// next waits for the player, and, while `goOnAfterBoxes` says so, a box or
// a page that only waits for a key goes on by itself, as in plain mode, so
// the game never waits on text the player has only heard. An arcade game
// that takes the screen is said to need eyes, once each time.
#include <functional>
#include <memory>
#include <string>

#include "platform/front_end.h"

namespace gf {

struct Listener {
  std::function<void(const std::string& sentence)> hear;
  std::function<bool()> goOnAfterBoxes;        // asked at each wait
  std::function<void()> keyPressed = nullptr;  // the player pressed a key
};

std::unique_ptr<FrontEnd> MakeListeningFrontEnd(std::unique_ptr<FrontEnd> inner, Listener listener);

}  // namespace gf
