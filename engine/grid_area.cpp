// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid_area.h"

#include <set>
#include <stdexcept>
#include <tuple>

namespace gf {

// Runs a grid area by finding the player's cell again on each dispatch and handing RunBlock a
// block built around it. SetGrid has to come first, as it supplies the tables and the fallback.
// The position is held by pointer and reference, so moves write straight to the caller's
// variables, which must outlive the area.
GridArea::GridArea(Machine& machine, GameState& state, std::string stem, float* level, float& x, float& y)
    : AreaProgram(machine, state, std::move(stem)), level_(level), x_(x), y_(y), lookUp_([this] { LookUpCell(); }) {}

const GridCell* GridArea::FindCell(std::span<const GridCell> cells, float level, float x, float y) {
  for (const GridCell& cell : cells) {
    if (static_cast<float>(cell.level) != level || static_cast<float>(cell.x) != x) continue;
    // The first fit wins, so a kAnyY entry hides exact entries of its column that come after it.
    if (cell.y == GridCell::kAnyY || static_cast<float>(cell.y) == y) return &cell;
  }
  return nullptr;
}

void GridArea::SetGrid(std::span<const GridCell> cells, std::vector<CellRoom> rooms, std::vector<Handler> handlers,
                       Action fallback) {
  // These views point into rooms, so the checks must be done before rooms is moved.
  std::set<std::string_view> keys;
  for (const CellRoom& room : rooms) {
    if (!keys.insert(room.key).second) throw std::logic_error("cell room \"" + room.key + "\" is listed twice");
    CheckRowWords(room.handlers, "cell room \"" + room.key + "\"");
  }
  CheckRowWords(handlers, "the grid");
  std::set<std::tuple<int, int, int>> places;
  for (const GridCell& cell : cells) {
    // kAnyY is compared as a plain number here, so it may share a column with exact entries.
    if (!places.insert({cell.level, cell.x, cell.y}).second)
      throw std::logic_error("cell (" + std::to_string(cell.level) + "," + std::to_string(cell.x) + "," +
                             std::to_string(cell.y) + ") is listed twice");
    if (!cell.room.empty() && !keys.contains(cell.room))
      throw std::logic_error("cell room \"" + std::string(cell.room) + "\" is not there");
  }
  if (!fallback) throw std::logic_error("the grid has no fallback");
  // Stored only after every check, so a throw leaves the previous grid in place. This is a view:
  // the cell table itself must outlive the area.
  cells_ = cells;
  rooms_ = std::move(rooms);
  handlers_ = std::move(handlers);
  fallback_ = std::move(fallback);
}

void GridArea::LookUpCell() {
  // Runs before the box and the moves so that both see what it did to the cell's exits and the
  // state.
  if (room_ && room_->everyPass) room_->everyPass();
  if (room_ && room_->ownBox) {
    if (std::optional<Description> box = room_->ownBox()) {
      DrawDescription(*box);
      here_.ownBox = true;
    }
  }
  // The moves follow the exits as the cell's room left them.
  moves_ = GridMoves(here_.exits, x_, y_, level_);
}

AreaProgram::Flow GridArea::DispatchRoom() {
  here_ = {};
  room_ = nullptr;
  // Level() cuts off the fraction: a level of 2.5 finds a cell on floor 2, which the next line
  // then discards.
  here_.cell = FindCell(cells_, static_cast<float>(Level()), x_, y_);
  if (level_ && static_cast<float>(Level()) != *level_) here_.cell = nullptr;  // a floor between floors
  if (here_.cell) {
    here_.exits = GridExits::FromLetters(here_.cell->exits);
    here_.line = here_.cell->line;
    for (const CellRoom& room : rooms_)
      if (room.key == here_.cell->room) room_ = &room;
  }
  // The block holds the address of moves_, which is still the last pass's list here; LookUpCell
  // refills it when the block runs.
  Block block{.everyPass = &lookUp_, .exits = &moves_, .fallback = &fallback_};
  if (room_) block.handlers.push_back(room_->handlers);
  block.handlers.push_back(handlers_);
  block.describe = [this] {
    // Tested when the block describes, not when it is built, because LookUpCell sets the flag in
    // between.
    if (!here_.ownBox) DrawCell();
  };
  return RunBlock(block);
}

}  // namespace gf
