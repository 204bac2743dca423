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

constexpr KeySequence kCommon[] = {
    {"\x1b[A", KEY_UP},       {"\x1b[B", KEY_DOWN},     {"\x1b[C", KEY_RIGHT},    {"\x1b[D", KEY_LEFT},
    {"\x1bOA", KEY_UP},       {"\x1bOB", KEY_DOWN},     {"\x1bOC", KEY_RIGHT},    {"\x1bOD", KEY_LEFT},
    {"\x1b[1~", KEY_HOME},    {"\x1b[7~", KEY_HOME},    {"\x1b[H", KEY_HOME},     {"\x1bOH", KEY_HOME},
    {"\x1b[4~", KEY_END},     {"\x1b[8~", KEY_END},     {"\x1b[F", KEY_END},      {"\x1bOF", KEY_END},
    {"\x1b[2~", KEY_IC},      {"\x1b[3~", KEY_DC},      {"\x1b[5~", KEY_PPAGE},   {"\x1b[6~", KEY_NPAGE},
    {"\x1b[E", KEY_B2},       {"\x1bOE", KEY_B2},       {"\x1b[G", KEY_B2},
    {"\x1bOP", KEY_F(1)},     {"\x1bOQ", KEY_F(2)},     {"\x1bOR", KEY_F(3)},     {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)},   {"\x1b[12~", KEY_F(2)},   {"\x1b[13~", KEY_F(3)},   {"\x1b[14~", KEY_F(4)},
    {"\x1b[[A", KEY_F(1)},    {"\x1b[[B", KEY_F(2)},    {"\x1b[[C", KEY_F(3)},    {"\x1b[[D", KEY_F(4)},
    {"\x1b[[E", KEY_F(5)},    {"\x1b[15~", KEY_F(5)},   {"\x1b[17~", KEY_F(6)},   {"\x1b[18~", KEY_F(7)},
    {"\x1b[19~", KEY_F(8)},   {"\x1b[20~", KEY_F(9)},   {"\x1b[21~", KEY_F(10)},
    {"\x1bOM", KEY_ENTER},
};

}  // namespace

std::span<const KeySequence> CommonKeySequences() { return kCommon; }

std::optional<Key> DecodeCursesInput(bool isKeyCode, std::uint32_t value) {
  return isKeyCode ? DecodeKeyCode(static_cast<int>(value)) : DecodeCharacter(value);
}

}  // namespace gf::term
