#pragma once
// Reads the 80 x 25 screen as lines of text, as a screen reader or a
// transcript wants it: without frames, shading or the backdrop, each framed
// window on its own (its title, then its lines), in the order the windows
// were drawn, menus numbered with the selected item marked.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace gf::plain {

// A framed window found on the screen, frame included.
struct Window {
  int top = 0, left = 0, bottom = 0, right = 0;
  std::uint32_t drawnAt = 0;  // when its top-left corner was printed
  bool Holds(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
};

// The windows on the screen, oldest first (a later one lies over earlier ones).
std::vector<Window> FindWindows(const TextScreen& screen);

// A menu: the selector's mark beside a column of items, in a window.
struct Menu {
  int markColumn = 0;
  int top = 0, bottom = 0;  // the rows of its items
  int selectedRow = 0;
  int right = kScreenCols;  // the last column of its items
  int Count() const { return bottom - top + 1; }
  int Selected() const { return selectedRow - top + 1; }  // 1-based
};
std::optional<Menu> FindMenu(const TextScreen& screen);

// How a menu item reads: its number, and "*" before the selected one.
std::string MenuItemLine(int number, bool selected, const std::string& text);

// Turns screens into the lines that newly appeared on them. Text printed
// since the last look counts as new even when it is the same again (a room
// drawn anew after a command); text outside any window (the banner, the
// score) is told only when it changed, since every drawing pass repaints it,
// or when the screen was cleared in between (a new page).
class ScreenReader {
 public:
  // The lines of text printed since the last call (or since the start),
  // in UTF-8. `readMenus` false (while a line is typed): a menu on the
  // screen is not in use, so its rows read as any others.
  std::vector<std::string> NewLines(const TextScreen& screen, bool readMenus = true);
  // Takes everything on `screen` as read (a typed line's echo, say).
  void MarkRead(const TextScreen& screen) { since_ = static_cast<std::uint32_t>(screen.Writes()); }

 private:
  std::uint32_t since_ = 0;
  std::uint64_t clears_ = 0;
  std::map<std::pair<int, int>, std::string> looseText_;  // (row, column) -> text last told there
};

// Code-page-437 text as UTF-8, and back (what has no code-page-437 byte,
// and broken UTF-8, is left out).
std::string ToUtf8(const std::string& cp437);
std::string FromUtf8(const std::string& utf8);

}  // namespace gf::plain
