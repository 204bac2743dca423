// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted front end for tests and tools: keys come from a script, each
// arriving at a moment of a virtual clock; sleeping only moves that clock.
// When the game waits for a key and the script has run out, the run ends
// with ScriptEnded, which the test catches to inspect the final state.
#include <deque>
#include <functional>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.h"

namespace gf {

struct ScriptEnded : InputEnded {};

class HeadlessFrontEnd : public FrontEnd {
 public:
  enum class Arrival {
    OnWait,        // typed when the game next waits for a key
    WithPrevious,  // typed right after the previous key (type-ahead)
    AtTime,        // typed at a given virtual time
  };

  // Each character is one key, typed when the game waits for it.
  HeadlessFrontEnd& Type(std::string_view text);
  // Each character is one key, typed straight after the previous key,
  // while the game may still be busy: it waits in the keyboard buffer.
  HeadlessFrontEnd& TypeAhead(std::string_view text);
  // One key (a character or an extended key).
  HeadlessFrontEnd& Press(const Key& key, Arrival arrival = Arrival::OnWait, double at = 0);
  // Types a line and Enter.
  HeadlessFrontEnd& Line(std::string_view text) { return Type(text).Press("\r"); }

  // Runs `check` just before the next key of the script is handed to the
  // game, i.e. when the game asks for that key (tests look at the state then).
  HeadlessFrontEnd& Then(std::function<void()> check);
  // Checks attached after the last key; the test runs them at the end.
  std::vector<std::function<void()>> TakePendingChecks() { return std::exchange(pending_, {}); }

  bool ScriptDone() const { return script_.empty(); }
  std::size_t KeysLeft() const { return script_.size(); }

  void Present(const TextScreen& screen) override;
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override;
  void Sleep(double seconds) override { now_ += seconds; }
  double Now() override { return now_; }
  double SteadyNow() override { return now_; }
  // Pixels and sound by default, so tests see what the arcade draws and plays.
  HeadlessFrontEnd& WithAbilities(Capabilities abilities) {
    abilities_ = abilities;
    return *this;
  }
  Capabilities Abilities() const override { return abilities_; }
  void PresentGraphics(const GraphicsScreen& screen) override {
    lastGraphics_ = screen;
    ++presents_;
  }
  // Every tone played, with the virtual time it started at.
  struct PlayedTone {
    double at;
    double hertz;
    double seconds;
  };
  void Tone(double hertz, double seconds) override { tones_.push_back({now_, hertz, seconds}); }
  const std::vector<PlayedTone>& Tones() const { return tones_; }
  // The graphics screen as last presented (a cleared 640 x 350 one before).
  const GraphicsScreen& LastGraphics() const { return lastGraphics_; }

  double VirtualTime() const { return now_; }
  int Presents() const { return presents_; }
  // The screen as it stood when the game waited for a key, once for each
  // different screen, in order: what the player saw when asked for a key.
  const std::vector<TextScreen>& WaitScreens() const { return waitScreens_; }
  const TextScreen& LastScreen() const { return last_; }

 private:
  struct Scripted {
    Key key;
    Arrival arrival;
    double at;
    std::vector<std::function<void()>> before;
  };
  // When the front key has arrived (or arrives while waiting), its time.
  std::optional<double> ArrivalTime(bool waiting) const;

  std::deque<Scripted> script_;
  std::vector<std::function<void()>> pending_;
  std::vector<TextScreen> waitScreens_;
  TextScreen last_;
  GraphicsScreen lastGraphics_;
  Capabilities abilities_{true, true};
  std::vector<PlayedTone> tones_;
  double now_ = 12 * 3600.0;  // noon
  double lastArrival_ = 12 * 3600.0;
  int presents_ = 0;
};

}  // namespace gf
