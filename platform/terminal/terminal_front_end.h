#pragma once
// The default front end: the player's own terminal, through ncursesw.
#include <memory>

#include "platform/front_end.h"

namespace gf {

// Takes over the terminal; the terminal is given back when the object goes
// away, and also on Ctrl-C, SIGTERM, SIGHUP and a crash.
std::unique_ptr<FrontEnd> MakeTerminalFrontEnd();

}  // namespace gf
