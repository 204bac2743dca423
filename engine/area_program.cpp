// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/area_program.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "engine/screen/screen_helpers.h"

namespace gf {

// Drives an area's turns: draw the room, read a command, offer it to the room's rows, and draw
// again or go on. SetRooms checks and stores the table that FindRoom and MoveTo later search.
// Effects do not return where the turn goes; they leave it in chosen_ and answered_, which
// RunEffect clears beforehand and turns into a Flow. RunBlock and Run act on that Flow. Leaving
// the area is an exception that unwinds the loop.
AreaProgram::AreaProgram(Machine& machine, GameState& state, std::string stem)
    : m(machine), s(state), engine_(machine, state, std::move(stem), machine.NewRandom()) {}

// The keys are gathered in a first pass because an exit may lead to a room listed later. The table
// is stored only after the checks, so a throw leaves rooms_ as it was.
void AreaProgram::SetRooms(std::vector<Room> rooms) {
  std::set<std::string> keys;
  for (const Room& room : rooms) {
    if (!keys.insert(room.key).second) throw std::logic_error("room \"" + room.key + "\" is listed twice");
    if (!room.fallback) throw std::logic_error("room \"" + room.key + "\" has no fallback");
    CheckRowWords(room.handlers, "room \"" + room.key + "\"");
  }
  auto check = [&keys](const std::string& from, const std::string& to) {
    if (!keys.contains(to)) throw std::logic_error("room \"" + from + "\" leads to \"" + to + "\", which is not here");
  };
  for (const Room& room : rooms)
    for (const Exit& e : room.exits)
      if (const std::string* to = e.LeadsTo()) check(room.key, *to);
  for (const std::string& to : moveTargets_) check("a handler", to);
  moveTargets_.clear();
  rooms_ = std::move(rooms);
  // From here on Go() no longer records its targets; a wrong one then shows up only when MoveTo
  // runs.
  roomsSet_ = true;
}

void AreaProgram::Run() {
  Words& words = engine_.words;
  for (;;) {
    // A drawing pass. All ten entries are emptied, not only the counted
    // ones: a line of filler words alone ("my") leaves no counted word but
    // its old text in entry 1, which would otherwise meet the room's
    // fallback again on every pass and never let the player type.
    words.ClearEntries();
    DrawTitleBackdrop(m, s);
    // The first pass has empty words and draws the room; after ReadCommand the next pass offers
    // the typed words to it. A break returns to the outer loop, which clears the words and
    // redraws.
    for (;;) {
      m.DiscardKeys(20);
      const Flow room = DispatchRoom();
      if (room == Flow::Redraw) break;
      if (room == Flow::Again) continue;  // the same words, from the room's first row
      // An event that stays silent lets the turn go on; one that replies or fights yields Redraw,
      // so the room is drawn afresh before a command is read.
      if (RunEffect([this] { EventsBeforeChatter(); }, Flow::Continue) == Flow::Redraw) break;
      if (engine_.ParrotChatter()) break;
      if (RunEffect([this] { EventsAfterChatter(); }, Flow::Continue) == Flow::Redraw) break;
      m.Tell({.kind = MeaningKind::Command});
      m.PeekKey();  // the key stays: it is the command's first character
      engine_.ReadCommand();
      if (words.Handled()) break;
      // A bare "look" has a count of 1 and redraws, while "look couch" goes on to the room's own
      // rows.
      if (words(1) == "look" && (words(2) == "around" || words(2) == "area" || words.Count() == 1)) break;
      // The room now sees the command, without a redraw.
    }
  }
}

const Room* AreaProgram::FindRoom(std::string_view key) const {
  for (const Room& room : rooms_)
    if (room.key == key) return &room;
  return nullptr;
}

AreaProgram::Flow AreaProgram::DispatchRoom() {
  const Room* room = FindRoom(s.CurrentRoom);
  return room ? RunRoomBlock(*room) : Flow::Continue;  // no room: nothing drawn, nothing answers
}

// An explicit choice wins over answered_: SayThenDescribe both replies and chooses Describe, and
// the result is Describe. Both marks are cleared first so that nothing left by an earlier effect
// counts.
AreaProgram::Flow AreaProgram::RunEffect(const Action& effect, Flow otherwise) {
  chosen_.reset();
  answered_ = false;
  if (effect) effect();
  if (const std::optional<Flow> chosen = std::exchange(chosen_, std::nullopt)) return *chosen;
  return answered_ ? Flow::Redraw : otherwise;
}

void AreaProgram::Choose(Flow flow) {
  if (chosen_) throw std::logic_error("an effect chose how its turn goes on twice");
  chosen_ = flow;
}

// The block only points into the room, so it must not outlive this call. The handler span is fixed
// before the room work runs, whereas the exits are looked up after it.
AreaProgram::Flow AreaProgram::RunRoomBlock(const Room& room) {
  Block block{.everyPass = &room.everyPass, .handlers = {room.handlers}, .exits = &room.exits, .fallback = &room.fallback};
  if (room.describe) block.describe = [this, &room] { DrawDescription(room.describe()); };
  return RunBlock(block);
}

AreaProgram::Flow AreaProgram::RunBlock(const Block& block) {
  // A redraw and a dispatch again leave the block at once.
  const auto leaves = [](Flow f) { return f == Flow::Redraw || f == Flow::Again; };
  if (block.everyPass && *block.everyPass) {
    // Room work runs on drawing passes as well as on commands. A Describe chosen here does not
    // leave the block and so acts like Continue.
    const Flow f = RunEffect(*block.everyPass, Flow::Continue);
    if (leaves(f)) return f;
  }

  auto describe = [&block] {
    if (block.describe) block.describe();
    return Flow::Continue;
  };
  if (DrawingPass()) return describe();

  for (std::span<const Handler> list : block.handlers) {
    for (const Handler& h : list) {
      // The words are matched afresh at each row, so a row that rewrites them and continues
      // affects only the rows below it, then the exits and the fallback.
      if (!MatchesPattern(h.words, engine_.words)) continue;
      if (h.when && !h.when()) continue;
      const Flow f = RunEffect(h.effect, Flow::Redraw);
      if (leaves(f)) return f;
      if (f == Flow::Describe) return describe();
    }
  }
  for (const Exit& e : block.exits ? std::span<const Exit>(*block.exits) : std::span<const Exit>()) {
    if (W(1) != e.direction) continue;
    const std::string* room = e.LeadsTo();
    const Flow f = room ? RunEffect([this, room] { MoveTo(*room); }, Flow::Redraw)
                        : RunEffect(std::get<Action>(e.to), Flow::Redraw);
    if (leaves(f)) return f;
    if (f == Flow::Describe) return describe();
    // At most one exit is tried. If its action chose Continue, the command falls through to the
    // fallback.
    break;
  }
  // A handler may have emptied the first word: then the room is drawn again.
  if (DrawingPass() || !block.fallback || !*block.fallback) return describe();
  // A plain Say redraws, SayThenDescribe goes on to the description, and a fallback that chose
  // Continue returns without drawing anything.
  const Flow f = RunEffect(*block.fallback, Flow::Redraw);
  if (leaves(f) || f == Flow::Continue) return f;
  return describe();
}

void AreaProgram::DrawDescription(const Description& d) {
  DrawRoomWindow(m, d.title, d.firstRow, d.lines, d.background);
}

void AreaProgram::Reply(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) engine_.Say(line);
  answered_ = true;
}

// The lines are copied into the action because it runs long after the caller's initializer list is
// gone.
Action AreaProgram::Say(std::initializer_list<std::string_view> lines) {
  return [this, copy = std::vector<std::string>(lines.begin(), lines.end())] {
    for (const std::string& line : copy) Reply(line);
  };
}

Action AreaProgram::SayThenDescribe(std::string_view line) {
  return [this, copy = std::string(line)] {
    Reply(copy);
    Describe();
  };
}

void AreaProgram::MoveTo(std::string room) {
  if (!FindRoom(room)) throw std::logic_error("a move to \"" + room + "\", which is not here");
  // Choosing comes before the room changes, so when a second choice throws, CurrentRoom is still
  // the old one.
  Choose(Flow::Redraw);
  s.CurrentRoom = std::move(room);
}

Action AreaProgram::Go(std::string room) {
  if (!roomsSet_) moveTargets_.push_back(room);
  return [this, room] { MoveTo(room); };
}

// Only word 1 changes: "go door" taken as "s" becomes "s door", which still meets the exit "s"
// because exits compare word 1 alone.
Action AreaProgram::TakenAs(std::string word) {
  return [this, word] {
    SetWord(1, word);
    Continue();
  };
}

// The room is set first because the hand-over throws. It is not looked up in this area's table, as
// it belongs to another program.
void AreaProgram::EnterArea(std::string program, std::string room) {
  s.CurrentRoom = std::move(room);
  HandOverTo(std::move(program));
}

void AreaProgram::EnterArea(std::string program, const GridEntry& cell) {
  // Without a sublevel in the entry, the state keeps the floor it had.
  if (cell.sublevel) s.Sublevel = *cell.sublevel;
  s.GridX = cell.x;
  s.GridY = cell.y;
  HandOverTo(std::move(program));
}

void AreaProgram::HandOverTo(std::string program) { throw HandOver{std::move(program)}; }

void AreaProgram::Death(const DeathScreen& d) { ShowDeathScreen(m, d); }

// Returns after a win or an escape, which BattleOutcome() tells apart; a defeat ends in the death
// screen instead.
void AreaProgram::Battle(const BattleSetup& fight) {
  engine_.RunBattle(fight);
  answered_ = true;
}

void AreaProgram::Meet(const Encounter& monster) {
  constexpr int kEveryKeyTypedAhead = 1 << 16;
  m.DiscardKeys(kEveryKeyTypedAhead);
  for (std::string_view line : monster.announcement)
    if (!line.empty()) Reply(line);
  Battle(monster.fight);
}

// The count rises on every call, whatever the field held before, so giving the same item twice
// counts it twice.
void AreaProgram::GiveItem(float& item, float value) {
  item = value;
  s.ItemCount += 1;
}

void AreaProgram::TakeItem(float& item, float value) {
  item = value;
  s.ItemCount -= 1;
}

}  // namespace gf
