// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Save Game" and "Restore Previous Game": both end back on the menu, except
// a restored slot that fails its integrity checks, which ends the game.
namespace gf {

struct LauncherContext;

void SaveGameScreen(LauncherContext& c);
void RestoreGameScreen(LauncherContext& c);

}  // namespace gf
