// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/screen/screen_helpers.h"

#include <cmath>
#include <string>

#include "platform/machine.h"
#include "state/number_form.h"
#include "state/program.h"

namespace gf {

// Draws the windows, messages, menus and death screens of the text screen, and hands much of their
// text to Tell as whole lines too. DrawFramedWindow is the base for the room, message and death
// windows; it leaves the window's colour set, so callers print their text straight after it. Where
// a key is awaited, Tell comes before the wait. ShowDeath ends by throwing a HandOver, so neither
// it nor ShowDeathScreen returns.
int TitleColumnFor(int left, int right, std::string_view title, TitleColumn style) {
  const double half = static_cast<double>(title.size()) / 2.0;
  // The integer division drops a half before the title's half is taken off. For columns 4 to 77
  // and a title of five letters this gives 37, the line below 38.
  if (style == TitleColumn::Launcher) return static_cast<int>(std::floor((right - left) / 2 + left - half));
  return static_cast<int>(std::floor(left + (right - left) / 2.0 - half));
}

void DrawFramedWindow(Machine& m, int left, int top, int right, int bottom, int background, std::string_view title,
                      TitleColumn style) {
  const std::string vertical(1, cp437::kVertical);
  const std::string horizontal(1, cp437::kDoubleHorizontal);
  m.Colour(15, background);
  for (int r = top + 1; r <= bottom - 1; ++r) {
    m.PrintAt(r, left, vertical);
    m.PrintAt(r, right, vertical);
    for (int c = left + 1; c <= right - 1; ++c) m.PrintAt(r, c, " ");
  }
  m.PrintAt(top, left, std::string(1, cp437::kTopLeft));
  m.PrintAt(top, right, std::string(1, cp437::kTopRight));
  m.PrintAt(bottom, left, std::string(1, cp437::kBottomLeft));
  m.PrintAt(bottom, right, std::string(1, cp437::kBottomRight));
  for (int c = left + 1; c <= right - 1; ++c) {
    m.PrintAt(top, c, horizontal);
    m.PrintAt(bottom, c, horizontal);
  }
  if (!title.empty()) {
    // The column is worked out from the bare title and the opening bracket is put there: "Command"
    // between columns 7 and 73 starts its bracket at 36.
    m.PrintAt(top, TitleColumnFor(left, right, title, style), "[" + std::string(title) + "]");
  }
  // The shadow needs two columns to the left and a row below, and stays above row 24, where the
  // score bar is drawn. A window from 7,10 to 73,14 gets columns 5 and 6 on rows 11 to 15, and row
  // 15 from column 7 to 71.
  if (left > 2 && bottom < 23 && background > 0) {
    m.Colour(15, 8);
    for (int r = top + 1; r <= bottom + 1; ++r) {
      m.PrintAt(r, left - 2, " ");
      m.PrintAt(r, left - 1, " ");
    }
    for (int c = left; c <= right - 2; ++c) m.PrintAt(bottom + 1, c, " ");
  }
  // The shadow changed the colour; without this the caller's text would be printed in it.
  m.Colour(15, background);
}

void DrawRoomWindow(Machine& m, std::string_view title, int firstRow, const std::vector<std::string>& lines,
                    int background) {
  // Three lines from row 12 end at row 14, so the frame runs from row 10 to row 16.
  const int lastRow = firstRow + static_cast<int>(lines.size()) - 1;
  DrawFramedWindow(m, 4, firstRow - 2, 77, lastRow + 2, background, title);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) m.PrintAt(firstRow + static_cast<int>(i), 6, lines[i]);
  TellText(m, MeaningKind::Room, title, lines);
}

void ShowMessage(Machine& m, std::string_view text) { ShowMessage(m, text, text); }

void ShowMessage(Machine& m, std::string_view text, std::string_view told) {
  const int len = static_cast<int>(text.size());
  // Five letters give 37.5 and start at column 38; seven give 36.5 and start at 36.
  const int col = static_cast<int>(std::nearbyint(40.0 - len / 2.0));  // ties to even
  DrawFramedWindow(m, col - 2, 10, col + len + 2, 14, 2, "");
  m.PrintAt(12, col, text);
  // `told` may differ from the text on the screen.
  m.Tell({.kind = MeaningKind::Box, .lines = {std::string(told)}});
  m.WaitKey();
}

void ShowNotice(Machine& m, std::string_view text) {
  m.Colour(15, 0);
  m.Cls();
  ShowMessage(m, text);
}

std::string BannerText() {
  const std::string sep = std::string(" ") + cp437::kApproxEqual + " ";
  return "Goofhike II" + sep + "(C) 1996 Nitwitware" + sep + "Written by The Chief Nitwit";
}

void DrawTitleBackdrop(Machine& m, const float* score) {
  m.Colour(0, 7);
  const std::string shade(1, cp437::kLightShade);
  for (int c = 1; c <= 80; ++c) {
    for (int r = 1; r <= 24; ++r) m.PrintAt(r, c, shade);
    m.PrintAt(1, c, " ");
  }
  m.PrintAt(1, 9, BannerText());
  // A null score means no bar is drawn.
  if (score) DrawScoreBar(m, *score);
}

void DrawScoreBar(Machine& m, float score) {
  m.Colour(15, 5);
  const std::string number = NumberText(score);
  m.PrintAt(24, 64, "Score:" + number + " ");
  m.Tell({.kind = MeaningKind::Status, .lines = {"Score:" + number}});
  // "Score:" fills columns 64 to 69, so the number starts at 70. Blanking the rest of the row
  // wipes what a longer number left there.
  for (int c = static_cast<int>(number.size()) + 70; c <= 80; ++c) m.PrintAt(24, c, " ");
}

// Prints at the current cursor position, so the caller has to place the cursor first.
void ShowDeath(Machine& m) {
  constexpr const char* kDeathLine = "YOU'RE LIKE DEAD AND STUFF.";
  m.Print(kDeathLine);
  m.Tell({.kind = MeaningKind::Box, .lines = {kDeathLine}});
  m.WaitKey();
  throw HandOver{kLauncherName};
}

void ShowDeathScreen(Machine& m, const DeathScreen& d) {
  DrawFramedWindow(m, 4, d.top, 77, d.bottom, 0, d.title);
  for (std::size_t i = 0; i < d.lines.size(); ++i)
    if (!d.lines[i].empty()) m.PrintAt(d.firstRow + static_cast<int>(i), 6, d.lines[i]);
  TellText(m, MeaningKind::Window, d.title, d.lines);
  // Two rows below the last line: three lines from row 12 put the cursor on row 16.
  m.Locate(d.firstRow + static_cast<int>(d.lines.size()) - 1 + 2, 26);
  ShowDeath(m);
}

void TellText(Machine& m, MeaningKind kind, std::string_view title, std::vector<std::string> lines) {
  m.Tell({.kind = kind, .title = std::string(title), .lines = std::move(lines)});
}

// Tells the question but prints nothing. Keys other than Y and N, Esc included, are ignored and
// the wait goes on.
bool AskYesNo(Machine& m, std::string_view question, std::string_view title) {
  m.Tell({.kind = MeaningKind::Question, .title = std::string(title), .lines = {std::string(question)}, .answers = {"Y", "N"}});
  for (;;) {
    const Key k = m.WaitKey();
    if (k == "y" || k == "Y") return true;
    if (k == "n" || k == "N") return false;
  }
}

// `top`, `bottom` and `current` are screen rows, and the result holds a row too, not an index. The
// first mark is not drawn here; the loop only moves it.
MenuChoice RunMenuSelector(Machine& m, const MenuText& text, int column, int top, int bottom, int current,
                           bool escEnds) {
  const std::string mark(1, cp437::kMenuMark);
  Meaning menu{.kind = MeaningKind::Menu, .title = text.title, .choices = text.items};
  if (escEnds) menu.answers = {keys::kEsc};
  // No row is -1, so the menu is told once before the first key; after that only a move tells it
  // again.
  for (int told = -1;;) {
    if (told != current) {
      menu.selected = current - top;
      m.Tell(menu);
      told = current;
    }
    Key k = m.WaitKey();
    // At the top or bottom row the key does nothing: the mark does not wrap round.
    if ((k == "8" || k == keys::kUp) && current > top) {
      m.PrintAt(current, column, " ");
      --current;
      m.PrintAt(current, column, mark);
    } else if ((k == "2" || k == keys::kDown) && current < bottom) {
      m.PrintAt(current, column, " ");
      ++current;
      m.PrintAt(current, column, mark);
    } else if (k == keys::kEnter || (escEnds && k == keys::kEsc)) {
      // The key goes back with the row so that the caller can tell Enter from Esc.
      return {current, k};
    }
  }
}

}  // namespace gf
