// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's bytes turned into the keys the PC's keyboard buffer would
// have held. Pure, so it can be checked as a table: the front end reads the
// bytes and hands them in; terminfo says which sequences are which keys.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/utf8.h"

namespace gf::term {

// `isKeyCode`: `value` is a curses KEY_* code; otherwise `value` is a typed
// character (Unicode). Keys the game has no use for (mouse events,
// characters outside code page 437) give nullopt, and so does KEY_RESIZE.
std::optional<Key> DecodeCursesInput(bool isKeyCode, std::uint32_t value);

// Sequences that common terminals send for the game's keys, used where the
// terminal description does not already name them, so a Home key from a
// terminal that TERM describes a little wrongly (tmux, screen, rxvt, the
// Linux console) is still Home and not a lone Esc that ends a menu.
struct KeySequence {
  const char* sequence;
  int code;  // KEY_*
};
std::span<const KeySequence> CommonKeySequences();

// A sequence of bytes a key sends (it starts with Esc), and that key.
struct KeyBinding {
  std::string sequence;
  Key key;
};
std::vector<KeyBinding> CommonKeyBindings();

// Bytes 128..255 of a single-byte locale (ISO-8859-1 and the like) as
// Unicode, 0 where the byte is no character. Without a table the bytes are
// UTF-8, which is also what a terminal sends under the C locale.
using HighByteTable = std::array<char32_t, 128>;

// Bytes in, keys out. Bytes that are no character (a stray 0x80, a Latin-1
// byte in UTF-8, an overlong form) are dropped, and what follows them is read
// as usual. An escape sequence that is no key the game knows (Ctrl+Up, the
// markers of a bracketed paste, a focus report) is swallowed whole: none of
// its bytes are typed.
//
// A lone Esc and a cut-short sequence look the same until more bytes come,
// so the decoder may be left Waiting(); the front end then waits a short
// while for more and calls TimedOut() when none came.
class KeyDecoder {
 public:
  explicit KeyDecoder(std::vector<KeyBinding> bindings, std::optional<HighByteTable> highBytes = std::nullopt);

  // Appends to `out` the keys these bytes complete.
  void Feed(std::string_view bytes, std::deque<Key>& out);
  // True while the bytes so far may be the start of a longer key.
  bool Waiting() const { return !held_.empty() || swallowing_ || utf8_.Partway(); }
  // No more bytes came: a lone Esc is the Esc key, a bound sequence that a
  // longer one begins with is that key, anything else held is dropped.
  void TimedOut(std::deque<Key>& out);

 private:
  void Start(unsigned char byte, std::deque<Key>& out);
  void ContinueEscape(unsigned char byte, std::deque<Key>& out);
  const KeyBinding* Bound(std::string_view sequence) const;
  bool BeginsLongerBinding(std::string_view sequence) const;

  std::vector<KeyBinding> bindings_;
  std::optional<HighByteTable> highBytes_;
  std::string held_;  // an escape sequence so far
  Utf8Decoder utf8_;
  bool swallowing_ = false;  // inside an overlong sequence, dropped to its end
};

}  // namespace gf::term
