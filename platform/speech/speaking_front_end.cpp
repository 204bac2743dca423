// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/speaking_front_end.h"

#include <utility>

#include "platform/plain/plain_text.h"
#include "platform/speech/listening_front_end.h"

namespace gf {

// Connects a Voice to a front end's sentences or to plain mode's lines, so that text is said and
// the player's input hushes it.
std::unique_ptr<FrontEnd> MakeSpeakingFrontEnd(std::unique_ptr<FrontEnd> inner, std::unique_ptr<Voice> voice) {
  struct Speaking {
    std::unique_ptr<Voice> voice;
    bool speaking = false;  // said something no key has cut short yet
  };
  auto state = std::make_shared<Speaking>(Speaking{std::move(voice)});
  return MakeListeningFrontEnd(std::move(inner), Listener{
      .hear = [state](const std::string& sentence) {
        state->voice->Say(sentence);
        state->speaking = true;
      },
      .goOnAfterBoxes = [] { return true; },
      .keyPressed = [state] {
        // Clearing the flag lets a run of keys hush once, until another sentence is said.
        if (std::exchange(state->speaking, false)) state->voice->Hush();
      }});
}

std::function<void(const std::string&)> PlainLineSpeaker(std::unique_ptr<Voice> voice) {
  // std::function needs a callable it can copy, and a lambda holding a unique_ptr is not one.
  std::shared_ptr<Voice> shared(std::move(voice));
  return [shared](const std::string& line) {
    if (line.starts_with(plain::kInputMark)) shared->Hush();
    else if (!line.empty()) shared->Say(line);
  };
}

}  // namespace gf
