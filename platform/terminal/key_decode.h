#pragma once
// What one curses read gives, turned into the key the PC's keyboard buffer
// would have held. Pure, so it can be checked as a table.
#include <cstdint>
#include <optional>

#include "platform/keys.h"

namespace gf::term {

// `isKeyCode`: wget_wch returned KEY_CODE_YES and `value` is a KEY_* code;
// otherwise `value` is a typed character (Unicode). Keys the game has no use
// for (mouse events, characters outside code page 437) give nullopt.
// KEY_RESIZE is the front end's business and also gives nullopt here.
std::optional<Key> DecodeCursesInput(bool isKeyCode, std::uint32_t value);

}  // namespace gf::term
