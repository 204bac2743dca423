#pragma once
// What one curses read gives, turned into the key the PC's keyboard buffer
// would have held. Pure, so it can be checked as a table.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/keys.h"

namespace gf::term {

// `isKeyCode`: wget_wch returned KEY_CODE_YES and `value` is a KEY_* code;
// otherwise `value` is a typed character (Unicode). Keys the game has no use
// for (mouse events, characters outside code page 437) give nullopt.
// KEY_RESIZE is the front end's business and also gives nullopt here.
std::optional<Key> DecodeCursesInput(bool isKeyCode, std::uint32_t value);

// Sequences that common terminals send for the game's keys, taught to curses
// where the terminal description does not already name them, so a Home key
// from a terminal that TERM describes a little wrongly (tmux, screen, rxvt,
// the Linux console) is still Home and not a lone Esc that ends a menu.
struct KeySequence {
  const char* sequence;
  int code;  // KEY_*
};
std::span<const KeySequence> CommonKeySequences();

}  // namespace gf::term
