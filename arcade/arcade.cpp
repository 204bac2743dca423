// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/arcade.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "arcade/speed_file.h"
#include "engine/screen/screen_helpers.h"
#include "files/data_files.h"
#include "files/file_store.h"
#include "platform/machine.h"
#include "state/game_state.h"

namespace gf {
namespace {

using arcade::ArcadeContext;
using arcade::ArcadeGameEntry;

// Runs the arcade: a menu of games, a screen for their speed and the way back to the mall. Run
// reads the saved speed, then loops between the menu and what was chosen until ReturnToMall throws
// a HandOver. The games share one ArcadeContext, which carries the speed set on the speed screen
// and the optional frame trace. The menu grows with the list of games, and the lines under it are
// placed from its last item.
constexpr int kMarkColumn = 29;
constexpr int kItemColumn = 31;
constexpr int kFirstItemRow = 10;
constexpr int kTypeAheadDropped = 20;
// Below the last item: the warning two rows down, the window's edge two
// more; a notice about the speed file goes below the window's shadow.
constexpr int kWarningBelowItems = 2;
constexpr int kEdgeBelowItems = 4;
constexpr int kNoticeBelowEdge = 3;

// The menu's own items, below the games.
constexpr const char* kSpeedItem = "SET GAME SPEED";
constexpr const char* kMallItem = "RETURN TO MALL";

// The speed bar: one cell of medium shade per step faster than the slowest.
constexpr int kBarCells = arcade::kSlowestSpeed / arcade::kSpeedStep;
constexpr int kBarRow = 12;
constexpr int kBarColumn = 24;

// An empty path means no trace. A path in the setup, even an empty one, is taken instead of this
// variable.
std::filesystem::path FrameTraceFromEnvironment() {
  const char* file = std::getenv("GFHIKE_FRAME_TRACE");
  return file ? file : "";
}

// c_ is built from rng_, and members are made in the order they are declared, so rng_ must stay
// above c_.
class Arcade : public Program {
 public:
  // The state block is not touched: the mall gets it back as it came.
  Arcade(Machine& m, GameState&, arcade::ArcadeSetup setup)
      : m_(m),
        files_(setup.folder, setup.createFolder),
        rng_(m.NewRandom()),
        c_{m, rng_, arcade::kMiddleSpeed,
           setup.dataFolders.empty() ? DefaultDataFolders() : std::move(setup.dataFolders)},
        games_(setup.games ? std::move(*setup.games)
                           : std::vector<ArcadeGameEntry>(arcade::ArcadeGames().begin(), arcade::ArcadeGames().end())),
        traceFile_(setup.frameTrace ? std::move(*setup.frameTrace) : FrameTraceFromEnvironment()) {
    files_.SetBeforeReplace(std::move(setup.beforeReplace));
  }

  void Run() override {
    const arcade::SpeedRead read = arcade::ReadSpeed(files_);
    c_.SpeedDelay = static_cast<float>(read.speed);
    speedFile_ = read.state;
    speedFileReason_ = read.reason;
    // Hidden for the whole visit; ReturnToMall shows it again.
    m_.ShowKeyLine(false);
    OpenFrameTrace();
    for (;;) {
      const std::size_t choice = Menu();
      // With 5 games, 0 to 4 play one, 5 is the speed and 6 the mall.
      if (choice < games_.size()) games_[choice].play(c_);
      else if (choice == SpeedChoice()) SpeedScreen();
      else ReturnToMall();
    }
  }

 private:
  std::size_t SpeedChoice() const { return games_.size(); }
  std::size_t MallChoice() const { return games_.size() + 1; }

  void OpenFrameTrace() {
    if (traceFile_.empty()) return;
    // Each visit to the arcade empties the file and starts it anew.
    trace_.open(traceFile_, std::ios::out | std::ios::trunc);
    // c_ keeps the stream's address, which is why the stream is a member and not a local here. If
    // it cannot be opened, the pointer is left alone and the games still run.
    if (trace_) c_.frameTrace = &trace_;
    else ShowMessage(m_, "Cannot write the frame trace " + traceFile_.string() + ": the games run untraced.");
  }

  // The chosen item's place from 0: the games, then speed and the mall.
  std::size_t Menu() {
    // With 5 games the mall is item 6, on row 16; the warning is then on row 18, the window's edge
    // on 20 and a notice on 23.
    const int lastRow = kFirstItemRow + static_cast<int>(MallChoice());
    m_.SetScreen(ScreenMode::Text);
    // Keys left over from a game would otherwise choose an item at once.
    m_.DiscardKeys(kTypeAheadDropped);
    DrawTitleBackdrop(m_, nullptr);
    DrawFramedWindow(m_, 20, 7, 60, lastRow + kEdgeBelowItems, 7, "Goofcade", TitleColumn::Launcher);
    m_.Colour(4, 7);
    m_.PrintAt(8, 26, "The World's Cheapest Arcade!");
    m_.Colour(1, 7);
    std::vector<std::string> items;
    // Games first, then speed, then mall: this order must match SpeedChoice and MallChoice.
    for (const ArcadeGameEntry& game : games_) items.emplace_back(game.title);
    items.emplace_back(kSpeedItem);
    items.emplace_back(kMallItem);
    int row = kFirstItemRow;
    for (const std::string& item : items) m_.PrintAt(row++, kItemColumn, item);
    // Asked afresh each time the menu is drawn, so a speed saved in the meantime can change the
    // answer.
    const std::string notice = arcade::SpeedFileNotice(speedFile_, speedFileReason_);
    if (!notice.empty()) {
      // Below the window, where the menu's own lines never go.
      m_.Colour(15, 4);
      // Centred on column 40, the two spaces counted: a notice of 30 letters starts at 40 - 16 =
      // 24.
      m_.PrintAt(lastRow + kEdgeBelowItems + kNoticeBelowEdge, 40 - static_cast<int>(notice.size() + 2) / 2,
                 " " + notice + " ");
      m_.Tell({.kind = MeaningKind::Line, .lines = {notice}});  // read out too, not only shown
      m_.Colour(1, 7);
    }
    m_.Colour(0);
    m_.PrintAt(lastRow + kWarningBelowItems, 22, "SOME GAMES MAY NOT WORK WITH WIN '95!");
    m_.PrintAt(kFirstItemRow, kMarkColumn, std::string(1, cp437::kMenuMark));
    const MenuChoice choice = RunMenuSelector(m_, {"Goofcade", items}, kMarkColumn, kFirstItemRow, lastRow, kFirstItemRow);
    // Esc counts as choosing the mall.
    if (choice.Escaped()) return MallChoice();
    return static_cast<std::size_t>(choice.row - kFirstItemRow);
  }

  // `length` must lie between 0 and kBarCells. The whole bar is blanked first, or a shorter one
  // would leave old cells behind.
  void DrawBar(int length) {
    m_.Colour(15, 0);
    m_.PrintAt(kBarRow, kBarColumn, std::string(kBarCells, ' '));
    m_.Colour(4, 0);
    m_.PrintAt(kBarRow, kBarColumn, std::string(static_cast<std::size_t>(length), cp437::kMediumShade));
    m_.Tell({.kind = MeaningKind::Slider,
             .lines = {"Speed: " + std::to_string(length) + " of " + std::to_string(kBarCells) + " (slow ... fast)"},
             .answers = {keys::kLeft, keys::kRight, keys::kEnter, keys::kEsc}});
  }

  void SpeedScreen() {
    // A speed between two steps (a file not written here) shows the nearest.
    int length = kBarCells - static_cast<int>(std::lround(c_.SpeedDelay / arcade::kSpeedStep));
    DrawFramedWindow(m_, 15, 9, 65, 16, 2, "Select Game Speed", TitleColumn::Launcher);
    m_.Colour(15, 2);
    m_.PrintAt(11, 22, "Slow" + std::string(28, ' ') + "Fast");
    m_.PrintAt(13, 26, "Use <- and -> to select speed");
    m_.PrintAt(14, 20, "Press ENTER to confirm or ESC to cancel.");
    TellText(m_, MeaningKind::Window, "Select Game Speed",
             {"Use <- and -> to select speed", "Press ENTER to confirm or ESC to cancel."});
    DrawBar(length);
    for (;;) {
      const Key k = m_.WaitKey();
      if (k == keys::kLeft || k == "4") {
        if (length > 0) --length;
        DrawBar(length);
      } else if (k == keys::kRight || k == "6") {
        if (length < kBarCells) ++length;
        DrawBar(length);
      } else if (k == keys::kEsc) {
        // `length` is local, so leaving here keeps the old speed.
        return;
      } else if (k == keys::kEnter) {
        // The opening sum turned round: an empty bar gives the longest delay, a full one 0.
        const int speed = (kBarCells - length) * arcade::kSpeedStep;
        // Set before the file is written, so the choice holds for this visit even when the write
        // fails.
        c_.SpeedDelay = static_cast<float>(speed);
        if (arcade::WriteSpeed(files_, speed) == FileStore::Outcome::Written) {
          // Clears the earlier trouble with the file; a failed write leaves the old state
          // standing.
          speedFile_ = arcade::SpeedFileState::Ok;
        } else {
          ShowMessage(m_, "Could not write speed.gf2: the speed lasts till you leave.");
        }
        return;
      }
    }
  }

  // Leaves by exception, which is what ends the endless loop in Run.
  [[noreturn]] void ReturnToMall() {
    m_.Colour(15, 1);
    m_.ShowKeyLine(true);
    throw HandOver{arcade::kMallProgram};
  }

  Machine& m_;
  FileStore files_;
  Random rng_;
  ArcadeContext c_;
  std::vector<ArcadeGameEntry> games_;
  std::filesystem::path traceFile_;
  std::ofstream trace_;
  arcade::SpeedFileState speedFile_ = arcade::SpeedFileState::Ok;
  std::string speedFileReason_;
};

}  // namespace

std::unique_ptr<Program> MakeArcadeWith(Machine& m, GameState& s, arcade::ArcadeSetup setup) {
  return std::make_unique<Arcade>(m, s, std::move(setup));
}

// With an empty setup, the constructor falls back on the default data folders, the built-in games
// and the trace variable.
std::unique_ptr<Program> MakeArcade(Machine& m, GameState& s) { return MakeArcadeWith(m, s, arcade::ArcadeSetup{}); }

}  // namespace gf
