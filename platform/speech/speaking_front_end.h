#pragma once
// Speech added to any front end (--speak): what the screen means is read
// aloud in the sentences plain mode prints (plain_text.h), in the same
// order, each once, when the game next waits for the player. A key the
// player presses cuts short what is still being said. With `goOnAfterBoxes`
// a box or a page that only waits for a key goes on by itself, as in plain
// mode, so the game never waits on text the player has only heard.
#include <memory>

#include "platform/front_end.h"
#include "platform/speech/voice.h"

namespace gf {

struct SpeakingOptions {
  bool goOnAfterBoxes = true;
};

std::unique_ptr<FrontEnd> MakeSpeakingFrontEnd(std::unique_ptr<FrontEnd> inner, std::unique_ptr<Voice> voice,
                                               SpeakingOptions options = {});

}  // namespace gf
