// SPDX-License-Identifier: GPL-3.0-or-later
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

constexpr unsigned char kEscByte = 0x1b;
// Past this many bytes a sequence is no key of any terminal; the rest of it
// is dropped without being kept.
constexpr std::size_t kLongestSequence = 32;

// The parts of an escape sequence after "Esc [" or "Esc O": parameters and
// intermediates, then one final byte.
bool IsSequenceMiddle(unsigned char b) { return b >= 0x20 && b <= 0x3f; }
bool IsSequenceFinal(unsigned char b) { return b >= 0x40 && b <= 0x7e; }

void Emit(std::optional<Key> key, std::deque<Key>& out) {
  if (key) out.push_back(std::move(*key));
}

}  // namespace

std::span<const KeySequence> CommonKeySequences() { return kCommon; }

std::vector<KeyBinding> CommonKeyBindings() {
  std::vector<KeyBinding> out;
  for (const KeySequence& k : kCommon)
    if (auto key = DecodeKeyCode(k.code)) out.push_back({k.sequence, *key});
  return out;
}

std::optional<Key> DecodeCursesInput(bool isKeyCode, std::uint32_t value) {
  return isKeyCode ? DecodeKeyCode(static_cast<int>(value)) : DecodeCharacter(value);
}

KeyDecoder::KeyDecoder(std::vector<KeyBinding> bindings, std::optional<HighByteTable> highBytes)
    : highBytes_(highBytes) {
  // Only sequences that start with Esc: single bytes (Backspace as ^H or
  // DEL) are read as characters anyway, and an empty one would match always.
  for (KeyBinding& b : bindings)
    if (b.sequence.size() >= 2 && static_cast<unsigned char>(b.sequence[0]) == kEscByte)
      bindings_.push_back(std::move(b));
}

void KeyDecoder::Feed(std::string_view bytes, std::deque<Key>& out) {
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (held_.empty() && !swallowing_)
      Start(b, out);
    else
      ContinueEscape(b, out);
  }
}

void KeyDecoder::TimedOut(std::deque<Key>& out) {
  swallowing_ = false;
  utf8_.Drop();  // half a character
  if (held_.empty()) return;
  std::string held = std::move(held_);
  held_.clear();
  if (const KeyBinding* b = Bound(held)) {
    out.push_back(b->key);
    return;
  }
  if (held.size() == 1) {
    out.push_back(keys::kEsc);
    return;
  }
  // Esc followed by the start of a bound sequence that is not "[" or "O":
  // the Esc key, then those bytes afresh. "Esc [" and "Esc O" cut short
  // are dropped.
  if (held[1] != '[' && held[1] != 'O') {
    out.push_back(keys::kEsc);
    Feed(std::string_view(held).substr(1), out);
  }
}

void KeyDecoder::Start(unsigned char b, std::deque<Key>& out) {
  if (b == kEscByte) {
    utf8_.Drop();  // it breaks off a character, as any byte that cannot go on with one
    held_.assign(1, static_cast<char>(b));
    return;
  }
  if (highBytes_ && b >= 0x80) {
    if (char32_t ch = (*highBytes_)[b - 0x80]) Emit(DecodeCharacter(ch), out);
    return;
  }
  if (const std::optional<char32_t> ch = utf8_.Feed(b)) Emit(DecodeCharacter(*ch), out);
}

void KeyDecoder::ContinueEscape(unsigned char b, std::deque<Key>& out) {
  if (swallowing_) {
    if (IsSequenceMiddle(b)) return;
    swallowing_ = false;
    if (!IsSequenceFinal(b)) Start(b, out);  // a control byte breaks it off
    return;
  }
  held_ += static_cast<char>(b);
  const bool longer = BeginsLongerBinding(held_);
  if (!longer) {
    if (const KeyBinding* bound = Bound(held_)) {
      held_.clear();
      out.push_back(bound->key);
      return;
    }
  }
  if (longer) return;
  if (held_.size() == 2) {
    if (b == '[' || b == 'O') return;
    // Esc and another key close together (as Alt sends them): both keys.
    held_.clear();
    out.push_back(keys::kEsc);
    Start(b, out);
    return;
  }
  if (IsSequenceFinal(b)) {
    held_.clear();  // a whole sequence that is no key of the game's
    return;
  }
  if (IsSequenceMiddle(b)) {
    if (held_.size() > kLongestSequence) {
      held_.clear();
      swallowing_ = true;
    }
    return;
  }
  // A control or high byte inside a sequence: the sequence was cut short;
  // it is dropped and the byte read afresh (an Esc starts the next one).
  held_.clear();
  Start(b, out);
}

const KeyBinding* KeyDecoder::Bound(std::string_view sequence) const {
  for (const KeyBinding& b : bindings_)
    if (b.sequence == sequence) return &b;
  return nullptr;
}

bool KeyDecoder::BeginsLongerBinding(std::string_view sequence) const {
  for (const KeyBinding& b : bindings_)
    if (b.sequence.size() > sequence.size() && b.sequence.starts_with(sequence)) return true;
  return false;
}

}  // namespace gf::term
