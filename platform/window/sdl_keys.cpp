// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/sdl_keys.h"

#include "platform/cp437.h"

namespace gf::window {

// Goes by the physical key first, because only the scancode tells the keypad from the separate
// cursor keys, then by the symbol the layout gives. With Num Lock on, the keypad cases return
// nullopt at once instead of going on to the second switch; their digits come through
// KeysFromText, so a digit is not typed twice.
std::optional<Key> KeyFromKeyDown(const SDL_Keysym& key) {
  const bool numLock = (key.mod & KMOD_NUM) != 0;
  switch (key.scancode) {
    // Without Num Lock the keypad is the cursor block; with it, its digits
    // arrive as text.
    case SDL_SCANCODE_KP_8: return numLock ? std::nullopt : std::optional<Key>(keys::kUp);
    case SDL_SCANCODE_KP_2: return numLock ? std::nullopt : std::optional<Key>(keys::kDown);
    case SDL_SCANCODE_KP_4: return numLock ? std::nullopt : std::optional<Key>(keys::kLeft);
    case SDL_SCANCODE_KP_6: return numLock ? std::nullopt : std::optional<Key>(keys::kRight);
    case SDL_SCANCODE_KP_5: return numLock ? std::nullopt : std::optional<Key>(keys::kKeypad5);
    case SDL_SCANCODE_KP_7: return numLock ? std::nullopt : std::optional<Key>(keys::kHome);
    case SDL_SCANCODE_KP_1: return numLock ? std::nullopt : std::optional<Key>(keys::kEnd);
    case SDL_SCANCODE_KP_9: return numLock ? std::nullopt : std::optional<Key>(keys::kPageUp);
    case SDL_SCANCODE_KP_3: return numLock ? std::nullopt : std::optional<Key>(keys::kPageDown);
    case SDL_SCANCODE_KP_0: return numLock ? std::nullopt : std::optional<Key>(keys::kIns);
    case SDL_SCANCODE_KP_PERIOD: return numLock ? std::nullopt : std::optional<Key>(keys::kDel);
    // Enter whatever Num Lock says, as it brings no text input.
    case SDL_SCANCODE_KP_ENTER: return keys::kEnter;
    default: break;
  }
  switch (key.sym) {
    case SDLK_RETURN: return keys::kEnter;
    case SDLK_ESCAPE: return keys::kEsc;
    case SDLK_BACKSPACE: return keys::kBackspace;
    case SDLK_TAB: return keys::kTab;
    case SDLK_UP: return keys::kUp;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_HOME: return keys::kHome;
    case SDLK_END: return keys::kEnd;
    case SDLK_PAGEUP: return keys::kPageUp;
    case SDLK_PAGEDOWN: return keys::kPageDown;
    case SDLK_INSERT: return keys::kIns;
    case SDLK_DELETE: return keys::kDel;
    default: break;
  }
  // SDL numbers F1 to F10 in a row, so SDLK_F1 gives F(1) and SDLK_F10 gives F(10). F11, F12 and
  // letters fall through to nullopt.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return keys::F(key.sym - SDLK_F1 + 1);
  return std::nullopt;
}

std::vector<Key> KeysFromText(const char* utf8) {
  std::vector<Key> out;
  // One event may carry several characters, as from an input method; each code-page byte becomes a
  // key of its own, in the order typed.
  for (char code : Utf8ToCp437(utf8)) out.push_back(Key(1, code));
  return out;
}

}  // namespace gf::window
