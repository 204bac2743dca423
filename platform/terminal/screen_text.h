// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code-page-437 cells as terminal text.
#include <cstdint>
#include <string>

#include "platform/text_screen.h"

namespace gf::term {

// The text left in the terminal after the game ends, as DOS left its screen:
// the rows from the first to the last that hold anything, each without its
// trailing blanks, one line each. Empty for a blank screen.
std::string ExitText(const TextScreen& screen, bool utf8);

}  // namespace gf::term
