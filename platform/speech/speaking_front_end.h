// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech added to any front end (--speak): what the screen means is read
// aloud in the sentences plain mode prints (plain_text.h), in the same
// order, each once, when the game next waits for the player. A key the
// player presses cuts short what is still being said. A box or a page that
// only waits for a key goes on by itself, as in plain mode, so the game
// never waits on text the player has only heard.
#include <functional>
#include <memory>
#include <string>

#include "platform/front_end.h"
#include "platform/speech/voice.h"

namespace gf {

std::unique_ptr<FrontEnd> MakeSpeakingFrontEnd(std::unique_ptr<FrontEnd> inner, std::unique_ptr<Voice> voice);

// Plain mode prints these sentences itself: this says each line it prints
// and cuts speech short at each line the player typed ("> ..."). For its
// line hook (PlainStreams::transcript).
std::function<void(const std::string&)> PlainLineSpeaker(std::unique_ptr<Voice> voice);

}  // namespace gf
