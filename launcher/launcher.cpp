// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/launcher.h"

#include "files/data_files.h"
#include "launcher/fkey_macros.h"
#include "launcher/fkey_setup.h"
#include "launcher/instructions.h"
#include "launcher/launcher_context.h"
#include "launcher/main_menu.h"
#include "launcher/new_game.h"
#include "launcher/save_screens.h"
#include "platform/machine.h"
#include "state/game_state.h"

namespace gf {
namespace {

// Runs the menu as a loop: each choice calls one screen, and a screen that returns leads back to
// the menu. The loop has no exit of its own. It ends when an exception passes through it: HandOver
// carries the file of the next program, and EndGame comes from a confirmed quit. The screens that
// need files or macros share one LauncherContext, whose macros must be loaded before the first
// menu, as the F-key editor shows and changes them.
class Launcher : public Program {
 public:
  Launcher(Machine& m, GameState& s, LauncherSetup setup)
      : c_{m, s, FileStore(setup.folder, setup.createFolder),
           FileStore(setup.settingsFolder.empty() ? setup.folder : setup.settingsFolder, setup.createFolder),
           setup.dataFolders.empty() ? DefaultDataFolders() : std::move(setup.dataFolders)} {
    // Both stores need the callback, so it is copied here and moved only on its last use.
    c_.files.SetBeforeReplace(setup.beforeReplace);
    c_.settings.SetBeforeReplace(std::move(setup.beforeReplace));
  }

  void Run() override {
    c_.macros = LoadMacros(c_.m, c_.settings);
    c_.m.ShowKeyLine(false);
    for (;;) Dispatch(ShowMainMenu(c_.m, c_.s));
  }

 private:
  void Dispatch(MenuChoiceNumber choice) {
    switch (choice) {
      case MenuChoiceNumber::ReturnToGame: ReturnToGame(); break;
      case MenuChoiceNumber::SaveGame: SaveGameScreen(c_); break;
      case MenuChoiceNumber::NewGame: StartNewGame(c_.m, c_.s); break;
      case MenuChoiceNumber::Restore: RestoreGameScreen(c_); break;
      case MenuChoiceNumber::FKeys: SetUpFKeys(c_); break;
      case MenuChoiceNumber::Instructions: ViewInstructions(c_.m, c_.dataFolders); break;
      case MenuChoiceNumber::Quit: QuitDialog(c_.m); break;
    }
  }

  [[noreturn]] void ReturnToGame() {
    c_.m.Colour(15, 1);
    c_.m.ShowKeyLine(true);
    // The menu lists its two in-game items only while this is 1, so they stay away until it is set
    // again.
    c_.s.InGame = 0;
    // A name no program has (a damaged save) still goes to the runner, which
    // tells the player and comes back here.
    const ProgramRow* area = ProgramNamed(c_.s.CurrentArea);
    throw HandOver{area ? std::string(area->file) : c_.s.CurrentArea + ".DAT"};
  }

  LauncherContext c_;
};

}  // namespace

// `setup` is taken by value and moved on, so the caller's own copy is untouched unless it was
// moved in.
std::unique_ptr<Program> MakeLauncherWith(Machine& m, GameState& s, LauncherSetup setup) {
  return std::make_unique<Launcher>(m, s, std::move(setup));
}

std::unique_ptr<Program> MakeLauncher(Machine& m, GameState& s) { return MakeLauncherWith(m, s, LauncherSetup{}); }

}  // namespace gf
