#pragma once
// The frame every text area is built on: start-up, the turn loop, room
// dispatch and the room block, and the small vocabulary of effects rooms
// are written in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/room.h"
#include "state/program.h"

namespace gf {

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
    Redraw,    // back to turn step 1: backdrop, room, events
    Continue,  // on: the next handler row, or the next stage of the turn
    Describe,  // straight on to the room's description, without a redraw
  };

  // --- what an area supplies --------------------------------------------
  // The named rooms in dispatch order (areas with a grid override DispatchRoom).
  std::vector<Room> rooms;
  // Area events before and after the parrot's chatter (turn steps 5 and 6a).
  virtual void EventsBeforeChatter() {}
  virtual void EventsAfterChatter() {}
  // Turn step 4: finds the room for CurrentRoom and runs its block.
  virtual Flow DispatchRoom();
  // The room block for one room: room work, handlers, exits, fallback, description.
  Flow RunRoomBlock(const Room& room);
  void DrawDescription(const Description& d);

  // --- effects for rooms, events and handlers ---------------------------
  // Shows each line in its own message box.
  void Reply(std::initializer_list<std::string_view> lines);
  void Reply(std::string_view line) { Reply({line}); }
  // An effect that answers with the given lines.
  Action Say(std::initializer_list<std::string_view> lines);
  Action Say(std::string_view line) { return Say({line}); }
  void MoveTo(std::string room);
  Action Go(std::string room);
  [[noreturn]] void HandOverTo(std::string program);
  [[noreturn]] void Death(const DeathScreen& screen);
  void Battle(const BattleSetup& fight);
  void AddScore(float points) { s.Score += points; }
  // The item field gets `value` and the item count goes up or down by one.
  void GiveItem(float& item, float value = 1);
  void TakeItem(float& item, float value = 0);
  // In a handler: let the next rows see the (possibly rewritten) words.
  void Continue() { flow_ = Flow::Continue; }
  // In a handler: go on to the room's description at once.
  void Describe() { flow_ = Flow::Describe; }
  // In room work or an event: go back to turn step 1.
  void Redraw() { flow_ = Flow::Redraw; }
  // Rewrites entry k of the words (handlers that turn "go door" into "n").
  void SetWord(int k, std::string text) { engine_.words.Set(k, std::move(text)); }
  // A handler that takes its words as another direction or command.
  Action TakenAs(std::string word);

  const std::string& W(int k) const { return engine_.words(k); }
  int WordCount() const { return engine_.words.Count(); }
  bool Is(std::string_view pattern) const;
  float& BattleOutcome() { return engine_.BattleOutcome; }
  EngineSwitches& switches() { return engine_.switches; }
  Random& rng() { return engine_.rng; }

  Machine& m;
  GameState& s;

 private:
  Flow RunEffect(const Action& effect, Flow initial);

  Engine engine_;
  Flow flow_ = Flow::Continue;
};

}  // namespace gf
