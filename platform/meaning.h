// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen means, told beside its cells. The screen helpers (the
// room window, message box, question, menu selector, pager, the arcade's
// instruction screens and speed slider) draw their cells for the eye and
// tell the machine, in one `Meaning`, what they show and which keys answer.
// A front end that draws cells (terminal, window) ignores it; the plain
// front end prints from it, a transcript records it, and a speech or
// live-region sink can read it the same way (PlainLines in
// platform/plain/plain_text.h gives the sentences plain mode prints).
//
// Text is in code page 437, as it is drawn. A meaning is told once, when
// its cells are drawn; a later one replaces what the player is asked.
#include <string>
#include <vector>

#include "platform/keys.h"

namespace gf {

enum class MeaningKind {
  // A room's window: `title`, then its description `lines`. Asks nothing.
  Room,
  // Any other framed text that asks nothing by itself (a battle's picture,
  // a screen of story before its wait): `title`, `lines`.
  Window,
  // The status line under the backdrop ("Score: 27"), in `lines`. Drawn on
  // every pass; worth telling only when it changes.
  Status,
  // Text that waits for any key and then goes: a message box, the death
  // line, "Press Any Key" screens, the inventory. `title` (may be empty)
  // and `lines`. Any key closes it; `answers`, when given, lists the key a
  // front end should give it (the first).
  Box,
  // One page of a longer text: `title`, `lines`; `answers` are the keys it
  // takes, the first going on to the next page, the others leaving
  // ("[esc]", "q").
  Page,
  // A question with a few answers: the question in `lines` (as shown, its
  // keys usually named in it), the keys that answer in `answers` ("Y", "N").
  // Other keys are ignored by the game.
  Question,
  // A menu: `title`, its items in `choices`, the marked one `selected`
  // (0-based). Up/Down move, Enter takes the item; `answers` holds the
  // other keys that end it (Esc). Told again each time the mark moves.
  Menu,
  // A setting moved with keys: its state in words in `lines` ("Speed: 16 of
  // 32 (slow ... fast)"), the keys that move or leave it in `answers`. Told
  // again each time it changes.
  Slider,
  // The game reads a command: the next keys are a command line.
  Command,
  // The game reads a line that is not a command (a save's name, an F-key's
  // text): its prompt in `lines`, if any. Esc leaves it when `answers` has
  // it.
  Line,
};

struct Meaning {
  MeaningKind kind = MeaningKind::Window;
  std::string title = {};
  std::vector<std::string> lines = {};
  std::vector<std::string> choices = {};
  int selected = 0;
  std::vector<Key> answers = {};
};

// Whether a meaning waits for the player (everything but Room, Window and
// Status does).
inline bool Asks(MeaningKind kind) {
  return kind != MeaningKind::Room && kind != MeaningKind::Window && kind != MeaningKind::Status;
}

}  // namespace gf
