// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every text area is built on: start-up, the turn loop, room
// dispatch and the room block, and the small vocabulary of effects rooms
// are written in.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/encounters.h"
#include "engine/engine.h"
#include "engine/room.h"
#include "engine/screen/screen_helpers.h"
#include "state/program.h"

namespace gf {

// Where a hand-over into a grid area puts the player: the cell (x, y), and
// the floor in an area of floors.
struct GridEntry {
  float x = 0;
  float y = 0;
  std::optional<float> sublevel = {};
};

class AreaProgram : public Program {
 public:
  // `stem` is the area's own name for the menu command, e.g. "gfar1".
  AreaProgram(Machine& machine, GameState& state, std::string stem);

  // The turn loop; ends only by a hand-over (an exception).
  void Run() override;

  Engine& engine() { return engine_; }

 protected:
  // Where the turn goes after a room's work, an event or a handler.
  enum class Flow {
    Redraw,    // back to the top of the turn: backdrop, room, events
    Continue,  // on: the next handler row, or the next stage of the turn
    Describe,  // straight on to the room's description, without a redraw
    Again,     // the room block runs again at once with the rewritten words
  };

  // --- what an area supplies --------------------------------------------
  // The named rooms. Checked here: no key twice, every exit and every Go()
  // made while the rooms were built names one of them, and no row waits
  // for a word the parser always rewrites unless it is marked DeadWords.
  // Throws std::logic_error on a mistake, so an area with one cannot
  // start.
  void SetRooms(std::vector<Room> rooms);
  // Area events before and after the parrot's chatter.
  virtual void EventsBeforeChatter() {}
  virtual void EventsAfterChatter() {}
  // Finds the room for CurrentRoom and runs its block (grid areas override it).
  virtual Flow DispatchRoom();

  // The room block: room work, handler lists in order, exits, fallback and
  // the description (which is drawn by `describe` when nothing took the
  // command, or on the drawing pass).
  struct Block {
    const Action* everyPass = nullptr;
    std::vector<std::span<const Handler>> handlers = {};
    const std::vector<Exit>* exits = nullptr;  // read after the room work, which may change them
    const Action* fallback = nullptr;
    std::function<void()> describe = {};
  };
  Flow RunBlock(const Block& block);
  Flow RunRoomBlock(const Room& room);
  void DrawDescription(const Description& d);

  // --- effects for rooms, events and handlers ---------------------------
  // An effect chooses how its turn goes on at most once: Continue(),
  // Describe(), Redraw(), DispatchAgain() and MoveTo() each make that
  // choice, and a second one in the same effect throws std::logic_error
  // (a move followed by Continue() would go on in the room just left).
  // An effect that chose nothing goes back to the top of the turn when it
  // answered or fought, and otherwise goes on as the caller started it
  // (handlers and exits redraw, room work and events go on).
  //
  // Shows each line in its own message box, now.
  void Reply(std::initializer_list<std::string_view> lines);
  void Reply(std::string_view line) { Reply({line}); }
  // An effect for a table row that answers with the given lines.
  [[nodiscard]] Action Say(std::initializer_list<std::string_view> lines);
  [[nodiscard]] Action Say(std::string_view line) { return Say({line}); }
  // A fallback that shows its line and goes straight on to the description.
  [[nodiscard]] Action SayThenDescribe(std::string_view line);
  // Moves to a room of this area and redraws; a key the room table does
  // not hold throws std::logic_error.
  void MoveTo(std::string room);
  // An effect that moves to `room`; a room table's targets are checked.
  [[nodiscard]] Action Go(std::string room);
  // Into another area: its entry room (or grid cell) is set, then the
  // hand-over. The only ways an area names a room that is not its own.
  [[noreturn]] void EnterArea(std::string program, std::string room);
  [[noreturn]] void EnterArea(std::string program, const GridEntry& cell);
  // A hand-over that sets nothing (the arcade, which keeps the mall's room).
  [[noreturn]] void HandOverTo(std::string program);
  [[noreturn]] void Death(const DeathScreen& screen);
  void Battle(const BattleSetup& fight);
  // A monster turns up: its announcement, then the fight. Keys typed ahead
  // are dropped first, so a command being typed never closes the
  // announcement or picks battle options unseen.
  void Meet(const Encounter& monster);
  void AddScore(float points) { s.Score += points; }
  // The item field gets `value` and the item count goes up or down by one.
  void GiveItem(float& item, float value = 1);
  void TakeItem(float& item, float value = 0);
  // Let the next rows see the (possibly rewritten) words.
  void Continue() { Choose(Flow::Continue); }
  // Go on to the room's description at once, without a redraw.
  void Describe() { Choose(Flow::Describe); }
  // Go back to the top of the turn.
  void Redraw() { Choose(Flow::Redraw); }
  // Hand the (rewritten) words to the room block again from its first row,
  // as if they had been typed, without a redraw ("get cushion" that is
  // answered as "move cushion" by a row above it).
  void DispatchAgain() { Choose(Flow::Again); }
  // Rewrites entry k of the words (handlers that turn "go door" into "n").
  void SetWord(int k, std::string text) { engine_.words.Set(k, std::move(text)); }
  // A row that takes its words as another direction or command.
  [[nodiscard]] Action TakenAs(std::string word);

  // The drawing pass: no command yet, so no handler matches and the room is drawn.
  bool DrawingPass() const { return W(1).empty(); }
  const std::string& W(int k) const { return engine_.words(k); }
  int WordCount() const { return engine_.words.Count(); }
  bool Is(std::string_view pattern) const { return MatchesPattern(pattern, engine_.words); }
  BattleResult BattleOutcome() const { return engine_.BattleOutcome; }
  EngineSwitches& switches() { return engine_.switches; }
  Random& rng() { return engine_.rng; }

  Machine& m;
  GameState& s;

 private:
  Flow RunEffect(const Action& effect, Flow otherwise);
  void Choose(Flow flow);
  const Room* FindRoom(std::string_view key) const;

  Engine engine_;
  std::vector<Room> rooms_;
  std::vector<std::string> moveTargets_;  // every Go() made before SetRooms
  bool roomsSet_ = false;
  std::optional<Flow> chosen_;
  bool answered_ = false;
};

}  // namespace gf
