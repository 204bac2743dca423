// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen with the main menu, and the quit dialog.
namespace gf {

class Machine;
struct GameState;

// The choice numbers of the menu: the in-game items come before 1.
enum class MenuChoiceNumber { ReturnToGame = -1, SaveGame = 0, NewGame = 1, Restore = 2, FKeys = 3, Instructions = 4, Quit = 5 };

// Draws the whole screen and lets the player pick; Esc is Quit.
MenuChoiceNumber ShowMainMenu(Machine& m, const GameState& s);

// Returns when the player says no; "Buh-bye." and the end of the game on yes.
void QuitDialog(Machine& m);

}  // namespace gf
