// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/main_menu.h"

#include <string>
#include <vector>

#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "state/game_state.h"
#include "state/program.h"

namespace gf {

namespace {
// Draws the title screen and turns the row the player picks into a menu choice. The choice is
// worked out from the row alone, so the order of the item lists, the first item row and the values
// of MenuChoiceNumber must agree. The quit dialog either returns to its caller or ends the game by
// throwing.
constexpr int kMarkColumn = 29;
constexpr int kItemColumn = 31;
constexpr int kFirstItemRow = 10;
constexpr int kTypeAheadDropped = 20;

const std::vector<std::string> kInGameItems = {"Return to Game", "Save Game"};
const std::vector<std::string> kItems = {"Start New Game", "Restore Previous Game", "Set Up F-Keys",
                                         "View Instructions", "Quit"};
}  // namespace

MenuChoiceNumber ShowMainMenu(Machine& m, const GameState& s) {
  // Keys typed before the menu appears must not pick an item from it.
  m.DiscardKeys(kTypeAheadDropped);
  DrawTitleBackdrop(m, nullptr);
  DrawFramedWindow(m, 20, 7, 60, 18, 7, "Goofhike II", TitleColumn::Launcher);
  m.Colour(4, 7);
  m.PrintAt(8, 30, "Beyond Hamletopolis!");
  m.Colour(1, 7);

  const bool inGame = s.InGame == 1;
  std::vector<std::string> items;
  if (inGame) {
    items = kInGameItems;
  } else {
    // In a game the seven items reach down to row 16, where this text would be; the five of the
    // short menu end at row 14.
    m.Colour(6);
    m.PrintAt(16, 35, "Nitwitware");
    m.Colour(8);
    m.PrintAt(17, 25, "The World's Cheapest Freeware");
    m.Colour(1, 7);
  }
  items.insert(items.end(), kItems.begin(), kItems.end());
  // Starts one row high because the loop adds first, and so ends on the last item's row, which the
  // selector takes as its lower limit.
  int row = kFirstItemRow - 1;
  for (const std::string& item : items) m.PrintAt(++row, kItemColumn, item);

  m.PrintAt(kFirstItemRow, kMarkColumn, std::string(1, cp437::kMenuMark));
  const MenuChoice choice = RunMenuSelector(m, {"Goofhike II", items}, kMarkColumn, kFirstItemRow, row, kFirstItemRow);
  if (choice.Escaped()) return MenuChoiceNumber::Quit;
  // Row 10 gives 10 - 9 = 1, NewGame, in the short menu, and 10 - 9 - 2 = -1, ReturnToGame, in a
  // game. Quit is 5 either way, from row 14 or row 16.
  return static_cast<MenuChoiceNumber>(choice.row - 9 - (inGame ? 2 : 0));
}

void QuitDialog(Machine& m) {
  DrawFramedWindow(m, 20, 10, 60, 14, 1, "Quit Game", TitleColumn::Launcher);
  constexpr const char* kSure = "Are you sure you want to quit? (Y/N)";
  m.PrintAt(12, 22, kSure);
  if (!AskYesNo(m, kSure, "Quit Game")) return;
  m.Colour(15, 0);
  m.Cls();
  constexpr const char* kGoodbye = "Buh-bye.";
  m.Print(kGoodbye, true);
  TellText(m, MeaningKind::Window, "", {kGoodbye});
  throw EndGame{};
}

}  // namespace gf
