// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen means, as sentences for a listener (speech, a screen
// reader's live region): the sentences plain mode prints (plain_text.h),
// in the same order, each once, written when the game next waits, except
// that a menu whose mark moved says only the item now marked. It also
// knows when what waits is a box or a page that a listener should not have
// to close, and which key closes it.
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/meaning.h"
#include "platform/plain/plain_text.h"

namespace gf {

class Announcer {
 public:
  // Gets each sentence (UTF-8, never empty).
  explicit Announcer(plain::Narrator::Sink sink);

  void Told(const Meaning& meaning);
  // Writes what was told since the last time (the game waits).
  void Flush();
  // The key that closes the box or page the game waits on now, once; nullopt
  // when what waits needs the player.
  std::optional<Key> GoOnKey();
  // The player pressed a key: it answers whatever asked.
  void KeyTaken() { asked_.reset(); }

 private:
  plain::Narrator narrator_;
  std::optional<Meaning> asked_;
  std::optional<Meaning> menu_;  // the menu being read, while it asks
  bool menuSaid_ = false;        // and it was said since it was told
};

}  // namespace gf
