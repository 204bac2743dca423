#include "engine/area_program.h"

#include "engine/screen/screen_helpers.h"

namespace gf {

AreaProgram::AreaProgram(Machine& machine, GameState& state, std::string stem)
    : m(machine), s(state), engine_(machine, state, std::move(stem), machine.NewRandom()) {}

void AreaProgram::Run() {
  Words& words = engine_.words;
  for (;;) {
    // Step 1: a drawing pass. All ten entries are emptied, not only the
    // counted ones: a line of filler words alone ("my") leaves no counted
    // word but its old text in entry 1, which would otherwise meet the
    // room's fallback again on every pass and never let the player type.
    words.ClearEntries();
    DrawTitleBackdrop(m, s);
    for (;;) {
      m.DiscardKeys(20);
      if (DispatchRoom() == Flow::Redraw) break;
      if (RunEffect([this] { EventsBeforeChatter(); }, Flow::Continue) == Flow::Redraw) break;
      if (engine_.ParrotChatter()) break;
      if (RunEffect([this] { EventsAfterChatter(); }, Flow::Continue) == Flow::Redraw) break;
      m.PeekKey();  // the key stays: it is the command's first character
      engine_.ReadCommand();
      if (words.Handled()) break;
      if (words(1) == "look" && (words(2) == "around" || words(2) == "area" || words.Count() == 1)) break;
      // Step 10: the room now sees the command, without a redraw.
    }
  }
}

AreaProgram::Flow AreaProgram::DispatchRoom() {
  for (const Room& room : rooms)
    if (room.key == s.CurrentRoom) return RunRoomBlock(room);
  return Flow::Continue;  // no room: nothing drawn, nothing answers
}

AreaProgram::Flow AreaProgram::RunEffect(const Action& effect, Flow initial) {
  flow_ = initial;
  if (effect) effect();
  return flow_;
}

AreaProgram::Flow AreaProgram::RunRoomBlock(const Room& room) {
  if (room.everyPass && RunEffect(room.everyPass, Flow::Continue) == Flow::Redraw) return Flow::Redraw;

  bool describe = W(1).empty();
  if (!describe) {
    for (const Handler& h : room.handlers) {
      if (!MatchesPattern(h.words, engine_.words)) continue;
      if (h.when && !h.when()) continue;
      Flow f = RunEffect(h.effect, Flow::Redraw);
      if (f == Flow::Continue) continue;
      if (f == Flow::Redraw) return Flow::Redraw;
      describe = true;
      break;
    }
  }
  if (!describe) {
    for (const Exit& e : room.exits) {
      if (W(1) != e.direction) continue;
      Flow f = RunEffect(e.effect ? e.effect : Go(e.room), Flow::Redraw);
      if (f == Flow::Redraw) return Flow::Redraw;
      if (f == Flow::Describe) describe = true;
      break;
    }
  }
  if (!describe && !W(1).empty()) {
    Flow f = room.fallbackEffect ? RunEffect(room.fallbackEffect, Flow::Redraw)
                                 : RunEffect(Say(room.fallback), room.fallbackThenDescription ? Flow::Describe : Flow::Redraw);
    if (f == Flow::Redraw) return Flow::Redraw;
    if (f == Flow::Continue) return Flow::Continue;
  }
  if (room.describe) DrawDescription(room.describe());
  return Flow::Continue;
}

void AreaProgram::DrawDescription(const Description& d) {
  const int lastRow = d.firstRow + static_cast<int>(d.lines.size()) - 1;
  DrawFramedWindow(m, 4, d.firstRow - 2, 77, lastRow + 2, d.background, d.title);
  for (std::size_t i = 0; i < d.lines.size(); ++i)
    if (!d.lines[i].empty()) m.PrintAt(d.firstRow + static_cast<int>(i), 6, d.lines[i]);
}

void AreaProgram::Reply(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) engine_.Say(line);
  if (flow_ == Flow::Continue) flow_ = Flow::Redraw;
}

Action AreaProgram::Say(std::initializer_list<std::string_view> lines) {
  std::vector<std::string> copy(lines.begin(), lines.end());
  return [this, copy] {
    for (const std::string& line : copy) Reply(line);
  };
}

void AreaProgram::MoveTo(std::string room) {
  s.CurrentRoom = std::move(room);
  flow_ = Flow::Redraw;
}

Action AreaProgram::Go(std::string room) {
  return [this, room] { MoveTo(room); };
}

Action AreaProgram::TakenAs(std::string word) {
  return [this, word] {
    SetWord(1, word);
    Continue();
  };
}

void AreaProgram::HandOverTo(std::string program) { throw HandOver{std::move(program)}; }

void AreaProgram::Death(const DeathScreen& d) {
  DrawFramedWindow(m, 4, d.top, 77, d.bottom, 0, d.title);
  for (std::size_t i = 0; i < d.lines.size(); ++i)
    if (!d.lines[i].empty()) m.PrintAt(d.firstRow + static_cast<int>(i), 6, d.lines[i]);
  m.Locate(d.firstRow + static_cast<int>(d.lines.size()) - 1 + 2, 26);
  ShowDeath(m);
}

void AreaProgram::Battle(const BattleSetup& fight) {
  engine_.RunBattle(fight);
  flow_ = Flow::Redraw;
}

void AreaProgram::GiveItem(float& item, float value) {
  item = value;
  s.ItemCount += 1;
}

void AreaProgram::TakeItem(float& item, float value) {
  item = value;
  s.ItemCount -= 1;
}

bool AreaProgram::Is(std::string_view pattern) const { return MatchesPattern(std::string(pattern), engine_.words); }

}  // namespace gf
