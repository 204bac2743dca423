// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/controller_keys.h"

namespace gf::window {
namespace {

// Pushed past this it counts; it must come back under kLetGo to count again,
// so a stick trembling at the edge types one key, not a stream.
constexpr int kPushed = 16000;
constexpr int kLetGo = 8000;

int Side(int now, Sint16 value) {
  if (value >= kPushed) return 1;
  if (value <= -kPushed) return -1;
  if (value > -kLetGo && value < kLetGo) return 0;
  return now;
}

}  // namespace

// Jump and fire are Space, x raises Meatzapper's shield and 0 swaps its
// beam; Start chooses in the menus and Back leaves, as Enter and Esc do.
std::optional<Key> KeyForButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return keys::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return keys::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return keys::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return keys::kRight;
    case SDL_CONTROLLER_BUTTON_A: return Key(" ");
    case SDL_CONTROLLER_BUTTON_B: return Key("x");
    case SDL_CONTROLLER_BUTTON_X: return Key("0");
    case SDL_CONTROLLER_BUTTON_START: return keys::kEnter;
    case SDL_CONTROLLER_BUTTON_BACK: return keys::kEsc;
    default: return std::nullopt;
  }
}

std::optional<Key> StickKeys::Move(SDL_GameControllerAxis axis, Sint16 value) {
  const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!across && axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
  int& side = across ? x_ : y_;
  const int was = side;
  side = Side(side, value);
  if (side == was || side == 0) return std::nullopt;
  if (across) return Key(side < 0 ? keys::kLeft : keys::kRight);
  return Key(side < 0 ? keys::kUp : keys::kDown);
}

}  // namespace gf::window
