// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The routines that draw everything on the text screen that is not a
// room's own text: framed windows, message boxes, the title backdrop, the
// death line, and the menu selector.
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/meaning.h"

namespace gf {

class Machine;
struct GameState;

// The areas centre a window's title with INT(L + (R-L)/2 - LEN/2); the
// launcher's and the arcade's copy round the half width down first, which
// puts the bracket one column further left when R-L and the title length
// are both odd.
enum class TitleColumn { Area, Launcher };

namespace cp437 {
inline constexpr char kVertical = static_cast<char>(179);
inline constexpr char kTopRight = static_cast<char>(184);
inline constexpr char kBottomRight = static_cast<char>(190);
inline constexpr char kDoubleHorizontal = static_cast<char>(205);
inline constexpr char kBottomLeft = static_cast<char>(212);
inline constexpr char kTopLeft = static_cast<char>(213);
inline constexpr char kLightShade = static_cast<char>(176);
inline constexpr char kMediumShade = static_cast<char>(177);
inline constexpr char kMenuMark = static_cast<char>(175);  // the selector's ">>"
inline constexpr char kApproxEqual = static_cast<char>(247);
inline constexpr char kEnye = static_cast<char>(164);
}  // namespace cp437

int TitleColumnFor(int left, int right, std::string_view title, TitleColumn style);

// Leaves colour 15 on `background` for the caller's text.
void DrawFramedWindow(Machine& m, int left, int top, int right, int bottom, int background,
                      std::string_view title, TitleColumn style = TitleColumn::Area);

// A room's window: from column 4 to 77, its lines from column 6 and row
// `firstRow`, two rows of frame around them. Tells the room.
void DrawRoomWindow(Machine& m, std::string_view title, int firstRow, const std::vector<std::string>& lines,
                    int background);

// One line in a green box on rows 10-14; waits for a key and consumes it.
void ShowMessage(Machine& m, std::string_view text);
// The same, telling `told` instead: a sentence too long for the box (the
// path of a file that could not be written).
void ShowMessage(Machine& m, std::string_view text, std::string_view told);

// One line in a message box on a cleared black screen (the runner's notice
// that a program is missing).
void ShowNotice(Machine& m, std::string_view text);

// Shaded screen wiped left to right, the banner on row 1, and (when `score`
// is given) the score bar on row 24.
void DrawTitleBackdrop(Machine& m, const float* score);
// The score bar alone, for a score that changed under a screen that stays.
void DrawScoreBar(Machine& m, float score);
inline void DrawTitleBackdrop(Machine& m, const GameState& s);

// Prints the death line at the cursor, waits for a key and hands over to
// the launcher. Does not return.
[[noreturn]] void ShowDeath(Machine& m);

// A death screen: black window from column 4 to 77, its lines from column
// 6, the death line two rows below the last one.
struct DeathScreen {
  std::string title;
  int top = 0;
  int bottom = 0;
  int firstRow = 0;
  std::vector<std::string> lines;
};
[[noreturn]] void ShowDeathScreen(Machine& m, const DeathScreen& screen);

// Tells `question` (as drawn, under `title`) and waits for Y or N (either
// case), ignoring every other key. True for Y.
bool AskYesNo(Machine& m, std::string_view question, std::string_view title = "");

// Tells a window of text that asks nothing by itself (`kind` Room or
// Window), or one that waits for any key (Box), as the caller drew it.
void TellText(Machine& m, MeaningKind kind, std::string_view title, std::vector<std::string> lines);

// The credits banner on row 1.
std::string BannerText();

struct MenuChoice {
  int row;
  Key key;  // the key that ended the selection: Enter or Esc
  bool Escaped() const { return key == keys::kEsc; }
};

// What a menu's rows say, for those who cannot see them: its window's
// title and the items from row `top` on.
struct MenuText {
  std::string title = {};
  std::vector<std::string> items = {};
};

// Moves the mark (code 175, already printed at `current`) over rows
// top..bottom with Up/Down or the keypad's "8"/"2", no wrap-around; ends on
// Enter, or on Esc when `escEnds`. Tells the menu, and tells it again each
// time the mark moves.
MenuChoice RunMenuSelector(Machine& m, const MenuText& text, int column, int top, int bottom, int current,
                           bool escEnds = true);

}  // namespace gf

#include "state/game_state.h"
namespace gf {
inline void DrawTitleBackdrop(Machine& m, const GameState& s) { DrawTitleBackdrop(m, &s.Score); }
}  // namespace gf
