#include "platform/terminal/half_blocks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/cp437.h"
#include "platform/text_screen.h"

namespace gf::term {
namespace {

constexpr std::uint8_t kNotShown = 0xFF;  // no colour: a pixel the picture does not show yet

// The commonest colour other than black among the pixels of [x0, x1) x
// [y0, y1), or black when none is lit.
int LitColour(const std::uint8_t* pixels, int width, int x0, int y0, int x1, int y1) {
  std::array<int, 16> count{};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++count[pixels[y * width + x] & 15];
  count[0] = 0;
  const auto most = std::max_element(count.begin(), count.end());
  return *most == 0 ? 0 : static_cast<int>(most - count.begin());
}

// The pixel edges of `parts` equal slices of `length` pixels: slice i is
// [Edge(i), Edge(i + 1)), at least one pixel even where slices outnumber pixels.
struct Slices {
  int length, parts;
  int Start(int i) const { return std::min(i * length / parts, length - 1); }
  int End(int i) const { return std::max(Start(i) + 1, std::min((i + 1) * length / parts, length)); }
};

}  // namespace

const GlyphIndex& PictureComposer::IndexFor(const Font& font) {
  if (font_ != &font) {
    index_ = std::make_unique<GlyphIndex>(font);
    font_ = &font;
  }
  return *index_;
}

void PictureComposer::Start(const GraphicsScreen& g, int termCols, int termRows) {
  BlockPicture& p = picture_;
  p.scale = std::max(1, std::min(termCols / kScreenCols, termRows / kScreenRows));
  p.cols = kScreenCols * p.scale;
  p.rows = kScreenRows * p.scale;
  p.left = std::max(0, (termCols - p.cols) / 2);
  p.top = std::max(0, (termRows - p.rows) / 2);
  p.cells.assign(static_cast<std::size_t>(p.cols * p.rows), PictureCell{});
  pixels_.assign(g.Pixels().size(), kNotShown);
  text_.assign(static_cast<std::size_t>(g.Cols() * GraphicsScreen::kRows), std::nullopt);
  mode_ = g.Mode();
}

// The screen scrolled its rows 1-24 up: so do the pixels and cells kept,
// and the rows that came in are drawn anew.
void PictureComposer::ScrollBy(int textRows, const GraphicsScreen& g) {
  const auto band = static_cast<std::size_t>(g.CellHeight() * g.Width());
  const auto kept = static_cast<std::size_t>(kTextRows - textRows) * band;
  std::memmove(pixels_.data(), pixels_.data() + textRows * band, kept);
  std::fill(pixels_.begin() + static_cast<long>(kept), pixels_.begin() + static_cast<long>(kTextRows * band), kNotShown);
  const auto cols = static_cast<std::size_t>(g.Cols());
  std::move(text_.begin() + static_cast<long>(textRows * cols), text_.begin() + static_cast<long>(kTextRows * cols), text_.begin());
  const auto rowCells = static_cast<std::size_t>(picture_.cols * picture_.scale);
  auto& cells = picture_.cells;
  std::move(cells.begin() + static_cast<long>(textRows * rowCells), cells.begin() + static_cast<long>(kTextRows * rowCells),
            cells.begin());
}

std::vector<bool> PictureComposer::ChangedTextCells(const GraphicsScreen& g) const {
  const int cols = g.Cols(), h = g.CellHeight(), w = g.Width();
  const std::uint8_t* now = g.Pixels().data();
  const std::uint8_t* was = pixels_.data();
  std::vector<bool> changed(static_cast<std::size_t>(cols * GraphicsScreen::kRows), false);
  for (int row = 0; row < GraphicsScreen::kRows; ++row) {
    const auto band = static_cast<std::size_t>(row * h * w);
    if (std::memcmp(now + band, was + band, static_cast<std::size_t>(h * w)) == 0) continue;
    for (int col = 0; col < cols; ++col)
      for (int y = 0; y < h; ++y) {
        const std::size_t at = band + static_cast<std::size_t>(y * w + col * Font::kWidth);
        if (std::memcmp(now + at, was + at, Font::kWidth) != 0) {
          changed[static_cast<std::size_t>(row * cols + col)] = true;
          break;
        }
      }
  }
  return changed;
}

// One cell as blocks: each block's colour by its lit pixels; black (or else
// the commonest) the background, every other block lit in the commonest
// of the other colours, so no lit block goes dark.
PictureCell PictureComposer::Blocks(const GraphicsScreen& g, int col, int row) const {
  const BlockGrid grid = GridOf(style_);
  const Slices across{g.Width(), picture_.cols * grid.across}, down{g.Height(), picture_.rows * grid.down};
  std::array<int, 8> colour{};
  std::array<int, 16> blocks{};
  for (int j = 0; j < grid.down; ++j)
    for (int i = 0; i < grid.across; ++i) {
      const int sx = col * grid.across + i, sy = row * grid.down + j;
      const int c = LitColour(g.Pixels().data(), g.Width(), across.Start(sx), down.Start(sy), across.End(sx), down.End(sy));
      colour[static_cast<std::size_t>(j * grid.across + i)] = c;
      ++blocks[static_cast<std::size_t>(c)];
    }
  const auto commonest = [&blocks](int except) {
    int best = -1;
    for (int c = 0; c < 16; ++c)
      if (c != except && blocks[static_cast<std::size_t>(c)] > 0 && (best < 0 || blocks[static_cast<std::size_t>(c)] > blocks[static_cast<std::size_t>(best)]))
        best = c;
    return best;
  };
  const int bg = blocks[0] > 0 ? 0 : commonest(-1);
  const int fg = commonest(bg);
  unsigned lit = 0;
  for (int k = 0; k < grid.Count(); ++k)
    if (colour[static_cast<std::size_t>(k)] != bg) lit |= 1u << k;
  const auto dos = [](int c) { return static_cast<std::uint8_t>(c); };
  if (lit == 0) return {U' ', dos(bg), dos(bg)};
  if (lit == (1u << grid.Count()) - 1) return {U' ', dos(fg), dos(fg)};
  if (style_ == BlockStyle::Half && lit == 2) return {BlockCharacter(style_, 1), dos(bg), dos(fg)};
  return {BlockCharacter(style_, lit), dos(fg), dos(bg)};
}

const BlockPicture& PictureComposer::Compose(const GraphicsScreen& g, int termCols, int termRows) {
  const int scale = std::max(1, std::min(termCols / kScreenCols, termRows / kScreenRows));
  const bool sameFrame = mode_ == g.Mode() && !pixels_.empty() && picture_.scale == scale &&
                         picture_.left == std::max(0, (termCols - kScreenCols * scale) / 2) &&
                         picture_.top == std::max(0, (termRows - kScreenRows * scale) / 2);
  const std::uint64_t scrolled = g.Scrolls() - scrolls_;
  if (!sameFrame || g.Scrolls() < scrolls_ || scrolled >= static_cast<std::uint64_t>(kTextRows))
    Start(g, termCols, termRows);
  else if (scrolled > 0)
    ScrollBy(static_cast<int>(scrolled), g);
  scrolls_ = g.Scrolls();

  const std::vector<bool> changed = ChangedTextCells(g);
  const int textCols = g.Cols(), cellH = g.CellHeight();
  const GlyphIndex& index = IndexFor(g.TextFont());
  const bool spread = picture_.cols > textCols;
  for (std::size_t i = 0; i < changed.size(); ++i)
    if (changed[i]) {
      const int row = static_cast<int>(i) / textCols, col = static_cast<int>(i) % textCols;
      text_[i] = index.Match(g.Pixels().data() + row * cellH * g.Width() + col * Font::kWidth, g.Width());
      if (text_[i] && !ShownAsText(text_[i]->code, spread)) text_[i].reset();
    }

  BlockPicture& p = picture_;
  const int across = p.cols / textCols, down = p.rows / GraphicsScreen::kRows;  // terminal cells per text cell
  const Slices xs{g.Width(), p.cols}, ys{g.Height(), p.rows};
  for (int row = 0; row < p.rows; ++row) {
    const int textTop = ys.Start(row) / cellH, textBottom = (ys.End(row) - 1) / cellH;
    for (int col = 0; col < p.cols; ++col) {
      const int textLeft = xs.Start(col) / Font::kWidth, textRight = (xs.End(col) - 1) / Font::kWidth;
      bool dirty = false;
      for (int tr = textTop; tr <= textBottom && !dirty; ++tr)
        for (int tc = textLeft; tc <= textRight && !dirty; ++tc) dirty = changed[static_cast<std::size_t>(tr * textCols + tc)];
      if (!dirty) continue;
      if (const auto& m = text_[static_cast<std::size_t>((row / down) * textCols + col / across)]) {
        const bool first = col % across == 0 && row % down == (down - 1) / 2;
        p.At(col, row) = first ? PictureCell{Cp437ToUnicode(m->code), m->fg, m->bg} : PictureCell{U' ', m->bg, m->bg};
      } else {
        p.At(col, row) = Blocks(g, col, row);
      }
    }
  }
  std::memcpy(pixels_.data(), g.Pixels().data(), pixels_.size());
  return p;
}

BlockPicture HalfBlocks(const GraphicsScreen& screen, int termCols, int termRows, BlockStyle style) {
  PictureComposer composer(style);
  return composer.Compose(screen, termCols, termRows);
}

}  // namespace gf::term
