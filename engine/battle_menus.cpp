// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/battle_menus.h"

#include <array>
#include <string>
#include <vector>

#include "engine/screen/screen_helpers.h"

namespace gf {

namespace {

// Holds the weapon table and draws the menus through which a fight asks for its choices. The
// public functions lay out a frame and heading, and Select lists the lines, runs the selector and
// turns the chosen row into an index. ChooseWeapon first narrows the table to what the game state
// says is carried.
const std::array<Weapon, 8> kWeapons = {{
    {"Punch", nullptr, 0.5f},
    {"Bite", nullptr, 0.75f, /*guards=*/false, false, false, /*isBite=*/true},
    {"Crowbar", &GameState::Crowbar, 1},
    {"Staff", &GameState::Staff, 1.25f, /*guards=*/false},
    {"Ultra-Gerbil", &GameState::UltraGerbil, 1, true, /*leaps=*/true},
    {"Spatula", &GameState::Spatula, 2},
    {"Salmon", &GameState::Salmon, 3, /*guards=*/false, false, /*thwaps=*/true},
    {"Cushion", &GameState::Cushion, 0.25f},
}};

// A string of one character, ended by the zero so that it can be printed as text.
constexpr char kMark[] = {cp437::kMenuMark, '\0'};

// Lists `lines` from row `top` at `column`, the mark two columns to the
// left, and returns the chosen line's index. `heading` names the menu.
int Select(Engine& e, std::string_view heading, const std::vector<std::string_view>& lines, int top, int column) {
  for (std::size_t k = 0; k < lines.size(); ++k) e.m.PrintAt(top + static_cast<int>(k), column, lines[k]);
  e.m.PrintAt(top, column - 2, kMark);
  const int bottom = top + static_cast<int>(lines.size()) - 1;
  const MenuText text{.title = "Battle Menu - " + std::string(heading), .items = {lines.begin(), lines.end()}};
  return RunMenuSelector(e.m, text, column - 2, top, bottom, top, /*escEnds=*/false).row - top;
}

// Adding 1 gives 1 to 3, the same range as the fight's block rolls, and keeps 0 free to mean no
// guard.
int ThreeWay(Engine& e, std::string_view heading, int headingColumn, const std::vector<std::string_view>& lines,
             int column) {
  DrawFramedWindow(e.m, 28, 8, 52, 16, 4, "Battle Menu");
  e.m.PrintAt(10, headingColumn, heading);
  return Select(e, heading, lines, 12, column) + 1;
}

}  // namespace

BattleChoice ChooseFightOrFlee(Engine& e) {
  DrawTitleBackdrop(e.m, e.s);
  DrawFramedWindow(e.m, 31, 9, 49, 16, 4, "Battle Menu");
  e.m.PrintAt(11, 36, "CHOOSE:");
  return Select(e, "CHOOSE:", {"Attack", "Flee"}, 13, 37) == 0 ? BattleChoice::Attack : BattleChoice::Flee;
}

const Weapon& ChooseWeapon(Engine& e) {
  std::vector<const Weapon*> carried;
  // An item field must be exactly 1 to be listed; any other value hides the weapon. Punch and Bite
  // have no field, so the list is never empty.
  for (const Weapon& w : kWeapons)
    if (!w.carried || e.s.*w.carried == 1) carried.push_back(&w);
  const int k = static_cast<int>(carried.size());
  // Half the frame's height, growing with the list. Two weapons give 3: frame rows 9 to 16,
  // entries from row 13. All eight give 6: frame rows 6 to 19, entries on rows 10 to 17.
  const int m = (k + 4) / 2;
  // Over the current screen: the backdrop is not repainted here.
  DrawFramedWindow(e.m, 28, 12 - m, 52, 13 + m, 4, "Battle Menu");
  e.m.PrintAt(14 - m, 34, "ATTACK WITH:");
  std::vector<std::string_view> names;
  for (const Weapon* w : carried) names.push_back(w->name);
  // The index counts carried weapons, not table rows. The reference points into the constant
  // table, so it outlives the local list.
  return *carried[Select(e, "ATTACK WITH:", names, 16 - m, 37)];
}

int ChooseAim(Engine& e) { return ThreeWay(e, "ATTACK:", 37, {"High", "Middle", "Low"}, 38); }

int ChooseGuard(Engine& e) { return ThreeWay(e, "GUARD:", 35, {"Head", "Chest", "Family Jewels"}, 35); }

}  // namespace gf
