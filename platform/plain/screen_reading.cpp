#include "platform/plain/screen_reading.h"

#include <algorithm>
#include <cctype>
#include <array>

#include "platform/cp437.h"

namespace gf::plain {

namespace {
constexpr std::uint8_t kVertical = 179;
constexpr std::uint8_t kTopRight = 184;
constexpr std::uint8_t kBottomRight = 190;
constexpr std::uint8_t kHorizontal = 205;
constexpr std::uint8_t kBottomLeft = 212;
constexpr std::uint8_t kTopLeft = 213;
constexpr std::uint8_t kMark = 175;

// Frames (every box-drawing character) and shading are decoration, never text.
bool Decoration(std::uint8_t ch) { return (ch >= 176 && ch <= 223) || ch == kMark; }
bool Blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }
// A window's shadow: blanks on dark grey, which no window has for its own.
bool Shadow(const Cell& cell) { return Blank(cell.ch) && cell.bg == 8; }

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The columns where a top border starting at a top-left corner may end:
// its double line, a title in brackets, and the corners of later windows
// that stand in it, up to the first thing that is none of these.
std::vector<int> TopBorderEnds(const TextScreen& s, int row, int left) {
  bool inTitle = false;
  std::vector<int> ends;
  for (int c = left + 1; c <= kScreenCols; ++c) {
    const std::uint8_t ch = s.At(row, c).ch;
    if (inTitle) {
      inTitle = ch != ']';
    } else if (ch == '[') {
      inTitle = true;
    } else if (ch == kTopRight) {
      ends.push_back(c);
    } else if (ch != kHorizontal && ch != kTopLeft) {
      break;
    }
  }
  return ends;
}

// Likewise the rows where its left side may end.
std::vector<int> LeftSideEnds(const TextScreen& s, int top, int left) {
  std::vector<int> ends;
  for (int r = top + 1; r <= kTextRows; ++r) {
    const std::uint8_t ch = s.At(r, left).ch;
    if (ch == kBottomLeft) ends.push_back(r);
    else if (ch != kVertical && ch != kTopLeft) break;
  }
  return ends;
}

// A menu item's text: right of the mark, up to the window's edge or the
// first frame or shading in the way.
std::string ItemText(const TextScreen& s, int row, int markColumn, int right) {
  std::string text;
  for (int c = markColumn + 1; c <= right; ++c) {
    const std::uint8_t ch = s.At(row, c).ch;
    if (Decoration(ch)) break;
    text.push_back(Blank(ch) ? ' ' : static_cast<char>(ch));
  }
  return Trim(text);
}

using Owners = std::array<std::array<int, kScreenCols + 1>, kScreenRows + 1>;

// Each cell's window: the latest drawn that holds it, or -1.
Owners OwnersOf(const std::vector<Window>& windows) {
  Owners owners;
  for (auto& row : owners) row.fill(-1);
  for (std::size_t w = 0; w < windows.size(); ++w)
    for (int r = windows[w].top; r <= windows[w].bottom; ++r)
      for (int c = windows[w].left; c <= windows[w].right; ++c) owners[r][c] = static_cast<int>(w);
  return owners;
}

struct Piece {
  int owner;
  int row;
  int col;
  std::string text;
};
}  // namespace

std::vector<Window> FindWindows(const TextScreen& s) {
  std::vector<Window> found;
  for (int r = 1; r < kTextRows; ++r) {
    for (int c = 1; c < kScreenCols; ++c) {
      if (s.At(r, c).ch != kTopLeft) continue;
      const std::vector<int> rights = TopBorderEnds(s, r, c);
      const std::vector<int> bottoms = LeftSideEnds(s, r, c);
      if (rights.empty() || bottoms.empty()) continue;
      // The window is where a bottom-right corner closes it; when a later
      // window hides that corner, the farthest it can reach.
      Window w{r, c, bottoms.back(), rights.back(), s.WrittenAt(r, c)};
      bool closed = false;
      for (int bottom : bottoms)
        for (int right : rights)
          if (!closed && s.At(bottom, right).ch == kBottomRight) {
            w.bottom = bottom;
            w.right = right;
            closed = true;
          }
      found.push_back(w);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Window& a, const Window& b) { return a.drawnAt < b.drawnAt; });
  return found;
}

std::optional<Menu> FindMenu(const TextScreen& s) {
  const std::vector<Window> windows = FindWindows(s);
  const Owners owners = OwnersOf(windows);
  for (int r = 1; r <= kTextRows; ++r) {
    for (int c = 1; c < kScreenCols; ++c) {
      if (s.At(r, c).ch != kMark) continue;
      const int owner = owners[r][c];
      Menu menu{.markColumn = c, .top = r, .bottom = r, .selectedRow = r};
      int firstRow = 1, lastRow = kTextRows;
      if (owner >= 0) {
        const Window& w = windows[owner];
        firstRow = w.top + 1;
        lastRow = w.bottom - 1;
        menu.right = w.right - 1;
      }
      auto isItem = [&](int row) {
        if (row < firstRow || row > lastRow || owners[row][c] != owner) return false;
        const std::uint8_t at = s.At(row, c).ch;
        if (!Blank(at) && at != kMark) return false;
        return !ItemText(s, row, c, menu.right).empty();
      };
      if (!isItem(r)) continue;
      while (isItem(menu.top - 1)) --menu.top;
      while (isItem(menu.bottom + 1)) ++menu.bottom;
      // A window drawn since its mark last moved (a "Quit Game?" box over
      // it) leaves the menu on the screen but not in use: a menu's mark is
      // the last thing drawn before the choosing starts.
      const std::uint32_t marked = s.WrittenAt(r, c);
      if (std::any_of(windows.begin(), windows.end(), [&](const Window& w) { return w.drawnAt > marked; })) continue;
      return menu;
    }
  }
  return std::nullopt;
}

std::string MenuItemLine(int number, bool selected, const std::string& text) {
  const std::string n = std::to_string(number);
  // A slot list's items carry their own numbers.
  const bool numbered = text.starts_with(n) && (text.size() == n.size() || !std::isdigit(static_cast<unsigned char>(text[n.size()])));
  return (selected ? "* " : "  ") + (numbered ? text : n + ". " + text);
}

std::string ToUtf8(const std::string& cp437) { return Cp437ToUtf8(cp437); }

std::string FromUtf8(const std::string& utf8) { return Utf8ToCp437(utf8); }

std::vector<std::string> ScreenReader::NewLines(const TextScreen& s, bool readMenus) {
  if (s.Clears() != clears_) looseText_.clear();
  clears_ = s.Clears();
  const std::vector<Window> windows = FindWindows(s);
  const Owners owners = OwnersOf(windows);
  const std::optional<Menu> found = readMenus ? FindMenu(s) : std::nullopt;
  const bool hasMenu = found.has_value();
  const Menu menu = found.value_or(Menu{});
  auto isNew = [&](int r, int c) { return s.WrittenAt(r, c) > since_; };
  auto inMenu = [&](int r, int c) {
    return hasMenu && r >= menu.top && r <= menu.bottom && c >= menu.markColumn && c <= menu.right;
  };

  std::vector<Piece> pieces;
  for (int r = 1; r <= kTextRows; ++r) {  // row 25 is the F-key line, the player's own
    int c = 1;
    while (c <= kScreenCols) {
      const int owner = owners[r][c];
      if (Decoration(s.At(r, c).ch) || Shadow(s.At(r, c)) || inMenu(r, c)) {
        ++c;
        continue;
      }
      const int start = c;
      std::string text;
      bool fresh = false;
      for (; c <= kScreenCols && owners[r][c] == owner && !Decoration(s.At(r, c).ch) && !Shadow(s.At(r, c)) &&
             !inMenu(r, c);
           ++c) {
        const std::uint8_t ch = s.At(r, c).ch;
        text.push_back(Blank(ch) ? ' ' : static_cast<char>(ch));
        fresh = fresh || (!Blank(ch) && isNew(r, c));
      }
      const std::string trimmed = Trim(text);
      if (!fresh || trimmed.empty()) continue;
      // What is left of a line that goes on under a later window or its
      // shadow is no line to read: the end of one that starts under it, the
      // start of one that runs into it. A line that ends at least two
      // blanks before it (a sentence's own gap is two) is taken as whole.
      auto covered = [&](int col) {
        return col >= 1 && col <= kScreenCols && (owners[r][col] > owner || Shadow(s.At(r, col)));
      };
      const bool endsBefore = text.size() >= 2 && text.ends_with("  ");
      if (covered(start - 1) || (covered(c) && !endsBefore)) continue;
      const int col = start + static_cast<int>(text.find_first_not_of(' '));
      if (owner < 0) {
        std::string& told = looseText_[{r, col}];
        if (told == trimmed) continue;
        told = trimmed;
      }
      pieces.push_back({owner, r, col, trimmed});
    }
  }
  if (hasMenu) {
    bool fresh = false;
    for (int r = menu.top; r <= menu.bottom; ++r)
      for (int c = menu.markColumn; c <= menu.right; ++c) fresh = fresh || isNew(r, c);
    if (fresh) {
      const int owner = owners[menu.top][menu.markColumn];
      for (int r = menu.top; r <= menu.bottom; ++r)
        pieces.push_back({owner, r, menu.markColumn,
                          MenuItemLine(r - menu.top + 1, r == menu.selectedRow,
                                       ItemText(s, r, menu.markColumn, menu.right))});
    }
  }
  since_ = static_cast<std::uint32_t>(s.Writes());

  // Windows in the order they were drawn, each in reading order; loose text
  // above the first of them comes first (the banner), the rest last.
  int firstTop = kScreenRows + 1;
  for (const Piece& p : pieces)
    if (p.owner >= 0) firstTop = std::min(firstTop, windows[p.owner].top);
  auto rank = [&](const Piece& p) {
    if (p.owner >= 0) return p.owner + 1;
    return p.row < firstTop ? 0 : static_cast<int>(windows.size()) + 1;
  };
  std::stable_sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (a.row != b.row) return a.row < b.row;
    return a.col < b.col;
  });
  // An empty line between windows, and where a window leaves rows empty
  // between its lines (its paragraphs).
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (i > 0 && (rank(p) != rank(pieces[i - 1]) || (p.owner >= 0 && p.row > pieces[i - 1].row + 1))) lines.emplace_back();
    lines.push_back(ToUtf8(p.text));
  }
  return lines;
}

}  // namespace gf::plain
