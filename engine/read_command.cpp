// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"
#include "engine/screen/screen_helpers.h"
#include "state/number_form.h"

namespace gf {

// Reads one command and prepares its words for a room. ReadCommand clears the shared `words`,
// prompts until a line is not empty, splits it, and lets FirstWordCommands answer or ask for
// another line before the noise pass and the word pass run.
Engine::Engine(Machine& machine, GameState& state, std::string areaStem, Random random)
    : m(machine), s(state), stem(std::move(areaStem)), rng(random) {}

void Engine::Say(std::string_view text) { ShowMessage(m, text); }

void Engine::ReadCommand() {
  for (;;) {
    // Also after a declined quit, so no word of that line reaches the room.
    words.ClearEntries();
    std::string line;
    do {
      DrawFramedWindow(m, 7, 10, 73, 14, 4, "Command");
      m.Colour(15, 0);
      for (int c = 9; c <= 71; ++c) m.PrintAt(12, c, " ");
      m.Locate(12, 9);
      line = m.ReadLine(">", {.width = 62});  // columns 10-71
    } while (line.empty());
    m.Colour(7);
    SplitLine(line, words);
    const FirstWord first = FirstWordCommands();
    if (first == FirstWord::ReadAgain) continue;
    if (first == FirstWord::Answered) return;
    // Filler goes first because the word rows test neighbours: "pick the up" only reads "pick up"
    // once "the" is gone.
    NoisePass();
    if (WordPass()) return;
    if (s.TestMode == 1) EchoWords();
    return;
  }
}

void Engine::EchoWords() {
  for (int i = 1; i <= words.Count(); ++i) {
    const std::string& w = words(i);
    Say(w + " " + NumberText(static_cast<float>(w.size())));
  }
}

}  // namespace gf
