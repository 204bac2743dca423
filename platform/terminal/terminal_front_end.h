// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default front end: the player's own terminal, through ncursesw.
#include <memory>

#include "platform/front_end.h"

namespace gf {

// Takes over the terminal; the terminal is given back when the object goes
// away, and also on Ctrl-C, every other signal that ends a program, exit()
// and a crash. A terminal that cannot place the cursor is refused with a
// message (std::runtime_error) before anything is written to it.
std::unique_ptr<FrontEnd> MakeTerminalFrontEnd();

}  // namespace gf
