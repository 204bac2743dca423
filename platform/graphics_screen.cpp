// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics_screen.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text_screen.h"

namespace gf {

// Keeps one colour byte per pixel, row by row, and draws clipped shapes, captured pictures and
// text glyphs into it. Line and Box come down to SetPixel, while the other drawing calls write the
// buffer directly; both ways then call Drew, which raises one version counter and stamps it on the
// text rows touched. Text goes from Print through Put, one cell at a time, and a line break may
// call Scroll, which moves pixels and row stamps together so that they keep matching. Any mode but
// 320 x 200 gives the 640 x 350 screen.
GraphicsScreen::GraphicsScreen(ScreenMode mode, std::uint64_t firstVersion)
    : mode_(mode == ScreenMode::Graphics320x200 ? mode : ScreenMode::Graphics640x350),
      width_(mode_ == ScreenMode::Graphics320x200 ? 320 : 640),
      height_(mode_ == ScreenMode::Graphics320x200 ? 200 : 350),
      font_(mode_ == ScreenMode::Graphics320x200 ? &Font8x8() : &Font8x14()),
      pixels_(static_cast<std::size_t>(width_ * height_), 0),
      cursor_(Cols()),
      version_(firstVersion) {
  rowDrawn_.fill(firstVersion);
}

// Takes pixel rows that are already clipped, since they index rowDrawn_ unchecked. With cells 14
// high, a change to pixel rows 20 to 30 stamps text rows 1 and 2 with the same new version.
void GraphicsScreen::Drew(int top, int bottom) {
  ++version_;
  const int h = CellHeight();
  for (int row = top / h; row <= bottom / h; ++row) rowDrawn_[static_cast<std::size_t>(row)] = version_;
}

void GraphicsScreen::SetPixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  At(x, y) = static_cast<std::uint8_t>(FoldColour(colour));
  Drew(y, y);
}

int GraphicsScreen::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void GraphicsScreen::Line(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham's walk from the first end to the second; pixels off the
  // screen are skipped one by one, so a clipped line keeps its slope.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // From (0,0) to (3,1) dx is 3, dy is -1 and err starts at 2; the walk draws (0,0), (1,0), (2,1)
  // and (3,1).
  int err = dx + dy;
  for (int x = x1, y = y1;;) {
    SetPixel(x, y, colour);
    if (x == x2 && y == y2) break;
    // Taken once for both tests, so the step in y is judged by the error before the step in x
    // changed it.
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void GraphicsScreen::Box(int x1, int y1, int x2, int y2, int colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x1, y2, x2, y2, colour);
  Line(x1, y1, x1, y2, colour);
  Line(x2, y1, x2, y2, colour);
}

void GraphicsScreen::FilledBox(int x1, int y1, int x2, int y2, int colour) {
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), width_ - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), height_ - 1);
  // A box wholly off the screen leaves the ends crossed: x 700 to 710 on a 640 wide screen gives
  // left 700 and right 639.
  if (left > right || top > bottom) return;
  const auto c = static_cast<std::uint8_t>(FoldColour(colour));
  for (int y = top; y <= bottom; ++y) std::fill(&At(left, y), &At(right, y) + 1, c);
  Drew(top, bottom);
}

Picture GraphicsScreen::Capture(int x1, int y1, int x2, int y2) const {
  Picture p;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  // Both corners belong to the picture, so x from 10 to 3 is 8 pixels wide.
  p.width = std::abs(x2 - x1) + 1;
  p.height = std::abs(y2 - y1) + 1;
  p.pixels.assign(static_cast<std::size_t>(p.width * p.height), 0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.pixels[static_cast<std::size_t>(y * p.width + x)] = static_cast<std::uint8_t>(std::max(Pixel(left + x, top + y), 0));
  return p;
}

void GraphicsScreen::Draw(const Picture& picture, int x, int y) {
  // Only the rows on the screen are reported to Drew; an empty picture gives bottom below top and
  // returns here.
  const int top = std::max(y, 0), bottom = std::min(y + picture.height - 1, height_ - 1);
  if (top > bottom) return;
  for (int py = 0; py < picture.height; ++py) {
    const int sy = y + py;
    if (sy < 0 || sy >= height_) continue;
    for (int px = 0; px < picture.width; ++px) {
      const int sx = x + px;
      if (sx >= 0 && sx < width_) At(sx, sy) = static_cast<std::uint8_t>(picture.At(px, py));
    }
  }
  Drew(top, bottom);
}

void GraphicsScreen::Cls() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  cursor_.Home();
  Drew(0, height_ - 1);
}

void GraphicsScreen::Locate(int row, int col) { cursor_.Locate(row, col); }

void GraphicsScreen::Put(std::uint8_t ch) {
  // A wrap still owed is made before the cell is worked out, because it moves the cursor and may
  // scroll the picture.
  if (cursor_.MustWrap()) NewLine();
  const int left = (cursor_.Col() - 1) * Font::kWidth, top = (cursor_.Row() - 1) * CellHeight();
  for (int y = 0; y < CellHeight(); ++y)
    for (int x = 0; x < Font::kWidth; ++x)
      At(left + x, top + y) = static_cast<std::uint8_t>(font_->Lit(ch, x, y) ? fg_ : bg_);
  Drew(top, top + CellHeight() - 1);
  cursor_.Advance();
}

void GraphicsScreen::NewLine() {
  if (cursor_.NewLine()) Scroll();
}

void GraphicsScreen::Scroll() {
  const int band = CellHeight() * width_;
  const auto end = pixels_.begin() + kTextRows * band;
  // The copy runs towards lower addresses, so the overlapping ranges do no harm. At 640 x 350 a
  // band is 14 x 640 = 8960 bytes.
  std::copy(pixels_.begin() + band, end, pixels_.begin());
  std::fill(end - band, end, static_cast<std::uint8_t>(0));
  ++scrolls_;
  // The stamps move before Drew marks the blank last row; the other way round, that new stamp
  // would also land on the row above.
  std::move(rowDrawn_.begin() + 1, rowDrawn_.begin() + kTextRows, rowDrawn_.begin());
  Drew((kTextRows - 1) * CellHeight(), kTextRows * CellHeight() - 1);
}

void GraphicsScreen::Print(std::string_view text, bool newline) {
  for (char c : text) Put(static_cast<std::uint8_t>(c));
  if (newline) NewLine();
}

}  // namespace gf
