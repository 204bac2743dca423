// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web page's words for screen readers: what the screen means, in
// plain mode's sentences (Announcer), added to a live region beside the
// picture as the game waits. With the page's "Screen reader" switch on, a
// box or a page that only waits for a key goes on by itself, as in plain
// mode.
#include <memory>

#include "platform/front_end.h"

namespace gf {

std::unique_ptr<FrontEnd> WithLiveRegion(std::unique_ptr<FrontEnd> inner);

}  // namespace gf
