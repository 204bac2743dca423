#include "launcher/launcher.h"

#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "state/game_state.h"

namespace gf {
namespace {
// Stand-in until the real menu lands: Enter starts a new game, Esc quits.
class Launcher : public Program {
 public:
  Launcher(Machine& m, GameState& s) : m_(m), s_(s) {}
  void Run() override {
    m_.ShowKeyLine(false);
    DrawTitleBackdrop(m_, nullptr);
    DrawFramedWindow(m_, 20, 7, 60, 18, 7, "Goofhike II", TitleColumn::Launcher);
    m_.PrintAt(10, 31, "Enter: new game, Esc: quit");
    for (;;) {
      Key k = m_.WaitKey();
      if (k == keys::kEsc) throw EndGame{};
      if (k == keys::kEnter) {
        float test = s_.TestMode;
        s_ = GameState{};
        s_.TestMode = test;
        s_.Asparagus = s_.Umbrella = s_.Crowbar = s_.Staff = 1;
        s_.ItemCount = 4;
        s_.CurrentRoom = "plane";
        m_.Colour(15, 1);
        m_.ShowKeyLine(true);
        throw HandOver{"gfar1.dat"};
      }
    }
  }

 private:
  Machine& m_;
  GameState& s_;
};
}  // namespace

std::unique_ptr<Program> MakeLauncher(Machine& m, GameState& s) { return std::make_unique<Launcher>(m, s); }
}  // namespace gf
