#include "platform/terminal/key_decode.h"

#include <curses.h>

#include "platform/cp437.h"

namespace gf::term {
namespace {

std::optional<Key> DecodeKeyCode(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return keys::F(code - KEY_F(0));
  if (code == KEY_F(11)) return ExtendedKey(133);
  if (code == KEY_F(12)) return ExtendedKey(134);
  // xterm and its kin report Shift+F1..F10 as F13..F22; the PC had its own
  // scan codes for them.
  if (code >= KEY_F(13) && code <= KEY_F(22)) return ExtendedKey(84 + code - KEY_F(13));
  switch (code) {
    case KEY_UP: return keys::kUp;
    case KEY_DOWN: return keys::kDown;
    case KEY_LEFT: return keys::kLeft;
    case KEY_RIGHT: return keys::kRight;
    case KEY_HOME: return keys::kHome;
    case KEY_END: return keys::kEnd;
    case KEY_PPAGE: return keys::kPageUp;
    case KEY_NPAGE: return keys::kPageDown;
    case KEY_IC: return keys::kIns;
    case KEY_DC: return keys::kDel;
    // The keypad without NumLock, laid out as on the PC:
    //   A1 Home   up   A3 PgUp
    //   left      B2   right
    //   C1 End   down  C3 PgDn
    case KEY_A1: return keys::kHome;
    case KEY_A3: return keys::kPageUp;
    case KEY_B2: return keys::kKeypad5;
    case KEY_C1: return keys::kEnd;
    case KEY_C3: return keys::kPageDown;
    case KEY_ENTER: return keys::kEnter;
    case KEY_BACKSPACE: return keys::kBackspace;
    case KEY_BTAB: return ExtendedKey(15);  // Shift+Tab
    default: return std::nullopt;
  }
}

std::optional<Key> DecodeCharacter(std::uint32_t ch) {
  if (ch == '\n' || ch == '\r') return keys::kEnter;
  if (ch == 8 || ch == 127) return keys::kBackspace;
  if (ch == 0) return std::nullopt;  // Ctrl+Space: would read as half an extended key
  if (ch < 128) return Key(1, static_cast<char>(ch));
  if (auto code = UnicodeToCp437(static_cast<char32_t>(ch))) return Key(1, static_cast<char>(*code));
  return std::nullopt;
}

}  // namespace

std::optional<Key> DecodeCursesInput(bool isKeyCode, std::uint32_t value) {
  return isKeyCode ? DecodeKeyCode(static_cast<int>(value)) : DecodeCharacter(value);
}

}  // namespace gf::term
