// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/live_region.h"

#include <emscripten.h>

#include "platform/speech/listening_front_end.h"

// The page's side is in page/live_region.js.
EM_JS(void, gf_web_announce, (const char* utf8), { Module.gfAnnounce(UTF8ToString(utf8)); });
// A page that sets no gfScreenReader counts as the switch being off, and !! makes whatever it
// returns a plain bool.
EM_JS(bool, gf_web_screen_reader, (), { return !!(Module.gfScreenReader && Module.gfScreenReader()); });

namespace gf {

std::unique_ptr<FrontEnd> WithLiveRegion(std::unique_ptr<FrontEnd> inner) {
  // The switch is asked again at each call, not once here, so flipping it takes effect mid-game.
  return MakeListeningFrontEnd(std::move(inner), Listener{
      .hear = [](const std::string& sentence) { gf_web_announce(sentence.c_str()); },
      .goOnAfterBoxes = [] { return gf_web_screen_reader(); }});
}

}  // namespace gf
