// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in a web page: the screens drawn into the page's canvas with the
// window's pixels, keys from the page's keyboard events, tones through Web
// Audio. Every wait hands control back to the browser (Asyncify), so an
// idle tab does nothing until a key or a timer wakes it.
#include <memory>

#include "platform/front_end.h"

namespace gf {

std::unique_ptr<FrontEnd> MakeWebFrontEnd();

// Tells the page the game has ended: it keeps the last screen (the goodbye)
// and offers to start again.
void WebGameEnded();

}  // namespace gf
