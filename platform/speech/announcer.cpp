// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/announcer.h"

#include <utility>

namespace gf {

// Passes meanings to a narrator that feeds the sink, and remembers the last question and menu.
// Flush marks that menu as said, which lets the next Told shorten it.
Announcer::Announcer(plain::Narrator::Sink sink)
    : narrator_([sink = std::move(sink)](const std::string& line) {
        if (!line.empty()) sink(line);  // plain text's gap before a window is no sentence
      }) {}

void Announcer::Told(const Meaning& meaning) {
  if (Asks(meaning.kind)) asked_ = meaning;
  if (meaning.kind == MeaningKind::Menu) {
    // A menu replaced before any Flush was never heard, so its successor is told in full.
    const bool moved = menu_ && menuSaid_ && menu_->title == meaning.title && menu_->choices == meaning.choices &&
                       meaning.selected >= 0 && meaning.selected < static_cast<int>(meaning.choices.size());
    menu_ = meaning;
    menuSaid_ = false;
    if (moved) {
      // The listener has heard the menu; the mark is the news.
      Meaning mark;
      mark.lines = {plain::MenuItemLine(meaning.selected + 1, true, meaning.choices[static_cast<std::size_t>(meaning.selected)])};
      narrator_.Told(mark);
      return;
    }
  } else if (Asks(meaning.kind)) {
    // Another question came between, so the same menu is read whole when it returns.
    menu_.reset();
  }
  narrator_.Told(meaning);
}

void Announcer::Flush() {
  narrator_.Flush();
  if (menu_) menuSaid_ = true;
}

std::optional<Key> Announcer::GoOnKey() {
  if (!asked_ || (asked_->kind != MeaningKind::Box && asked_->kind != MeaningKind::Page)) return std::nullopt;
  // Emptying asked_ makes a second call return nullopt until another question is told.
  const Meaning box = *std::exchange(asked_, std::nullopt);
  return box.answers.empty() ? keys::kEnter : box.answers.front();
}

}  // namespace gf
