// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_front_end.h"

namespace gf {

// Plays a scripted keyboard against a virtual clock that is moved on instead of waited for. Type,
// TypeAhead and Press queue keys, and Then holds a check until the next Press takes it along, so a
// check is added before its key. NextKey asks ArrivalTime when the front key is due and hands it
// over, or lets the time run out.
HeadlessFrontEnd& HeadlessFrontEnd::Type(std::string_view text) {
  for (char c : text) Press(Key(1, c));
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::TypeAhead(std::string_view text) {
  for (char c : text) Press(Key(1, c), Arrival::WithPrevious);
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::Press(const Key& key, Arrival arrival, double at) {
  script_.push_back({key, arrival, at, std::exchange(pending_, {})});
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::Then(std::function<void()> check) {
  pending_.push_back(std::move(check));
  return *this;
}

void HeadlessFrontEnd::Present(const TextScreen& screen) {
  ++presents_;
  last_ = screen;
}

// Needs a script that is not empty. A poll with timeout 0 does not count as waiting, so it leaves
// an OnWait key in place.
std::optional<double> HeadlessFrontEnd::ArrivalTime(bool waiting) const {
  const Scripted& s = script_.front();
  switch (s.arrival) {
    case Arrival::OnWait:
      if (waiting) return now_;
      return std::nullopt;
    case Arrival::WithPrevious:
      return lastArrival_;
    case Arrival::AtTime:
      return s.at;
  }
  return std::nullopt;
}

std::optional<Key> HeadlessFrontEnd::NextKey(std::optional<double> timeoutSeconds) {
  const bool waiting = !timeoutSeconds || *timeoutSeconds > 0;
  // One record per screen the player saw: waiting again on an unchanged
  // screen (each key of a typed line, say) adds nothing.
  if (waiting && (waitScreens_.empty() || waitScreens_.back().Version() != last_.Version()))
    waitScreens_.push_back(last_);
  if (script_.empty()) {
    if (!timeoutSeconds) throw ScriptEnded{};
    now_ += *timeoutSeconds;
    return std::nullopt;
  }
  std::optional<double> at = ArrivalTime(waiting);
  if (!at && !waiting) return std::nullopt;
  // A wait without limit gets a deadline beyond any scripted time, so a key set for 50000 moves
  // the clock straight there.
  const double deadline = timeoutSeconds ? now_ + *timeoutSeconds : 1e300;
  if (at && *at <= now_) {
    // already typed
  } else if (at && *at <= deadline) {
    now_ = *at;
  } else {
    if (!timeoutSeconds) throw ScriptEnded{};  // nothing will ever come
    now_ = deadline;
    return std::nullopt;
  }
  Scripted next = std::move(script_.front());
  script_.pop_front();
  lastArrival_ = now_;
  // The key has already left the script, so a check sees KeysLeft without it.
  for (auto& check : next.before) check();
  return next.key;
}

}  // namespace gf
