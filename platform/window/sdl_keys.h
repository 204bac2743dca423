// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's key events as the game's keys: the same strings the terminal gives
// (one character, or code 0 and the PC's scan code for an extended key).
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace gf::window {

// A key press that carries no text: Enter, Esc, the arrows and editing
// keys, F1-F10, and the keypad without Num Lock. Printable keys come as
// text input instead (nullopt here).
std::optional<Key> KeyFromKeyDown(const SDL_Keysym& key);
// The code-page-437 keys of a text input event; signs the PC lacks are dropped.
std::vector<Key> KeysFromText(const char* utf8);

}  // namespace gf::window
