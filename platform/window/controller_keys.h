// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game controller in the window, as the keys the arcade's games read:
// the d-pad and the left stick are the arrows, the buttons the games'
// action keys. Keys, not a new kind of input, so no game needs to know.
#include <SDL.h>

#include <optional>

#include "platform/keys.h"

namespace gf::window {

// The key a button press types, if any.
std::optional<Key> KeyForButton(SDL_GameControllerButton button);

// The left stick typed as arrow keys: one key when it is pushed over to a
// side, none while it stays there or comes back to the middle.
class StickKeys {
 public:
  std::optional<Key> Move(SDL_GameControllerAxis axis, Sint16 value);

 private:
  int x_ = 0, y_ = 0;  // -1, 0 or 1: the side each axis is pushed to
};

}  // namespace gf::window
