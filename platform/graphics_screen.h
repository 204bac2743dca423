// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PC's 16-colour graphics screens as a pixel buffer: 640 x 350 with text
// rows of 14 pixels (80 x 25 cells) and 320 x 200 with 8 x 8 cells
// (40 x 25). Pixels, lines and boxes as BASIC drew them, pictures captured
// and put back, and text printed with the text screen's cursor rules.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/text_cursor.h"

namespace gf {

enum class ScreenMode { Text, Graphics640x350, Graphics320x200 };

// A captured rectangle of pixels.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row
  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

class GraphicsScreen {
 public:
  // A screen put in the place of another starts counting versions after
  // the other's last (`firstVersion`), so a front end that saw the other
  // never takes the new one's rows for ones it has shown.
  explicit GraphicsScreen(ScreenMode mode = ScreenMode::Graphics640x350, std::uint64_t firstVersion = 0);

  ScreenMode Mode() const { return mode_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Cols() const { return width_ / Font::kWidth; }
  static constexpr int kRows = TextCursor::kRows;
  const Font& TextFont() const { return *font_; }
  int CellHeight() const { return font_->Height(); }

  // Colours outside 0-15 show as their remainder by 16 (33 is blue, 1), as
  // the 16-colour hardware kept only the low four bits.
  static int FoldColour(int colour) { return colour & 15; }

  // Drawing is clipped at the edges; nothing outside the screen changes.
  void SetPixel(int x, int y, int colour);
  // The colour at (x, y), or -1 outside the screen.
  int Pixel(int x, int y) const;
  void Line(int x1, int y1, int x2, int y2, int colour);  // both ends drawn
  void Box(int x1, int y1, int x2, int y2, int colour);   // outline, corners inclusive
  void FilledBox(int x1, int y1, int x2, int y2, int colour);
  // The rectangle between two corners (inclusive, in any order); parts
  // outside the screen read as colour 0.
  Picture Capture(int x1, int y1, int x2, int y2) const;
  // Puts a picture back opaquely with its top-left corner at (x, y).
  void Draw(const Picture& picture, int x, int y);
  void Cls();  // all colour 0, the text cursor home

  // Text: the cursor moves as on the text screen (wrap at the last column,
  // a line break on row 24 scrolls rows 1-24 of the picture up by one text
  // row; row 25 stays). Glyphs are drawn in the foreground colour on the
  // background colour.
  void Locate(int row, int col);
  void Colour(int fg) { fg_ = FoldColour(fg); }
  void Colour(int fg, int bg) { fg_ = FoldColour(fg); bg_ = FoldColour(bg); }
  void Print(std::string_view text, bool newline = false);
  int Row() const { return cursor_.Row(); }
  int Col() const { return cursor_.Col(); }

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Bumped on every change, so a front end can skip an unchanged picture.
  std::uint64_t Version() const { return version_; }
  // The version text row `row` (0-24) was last drawn on at, where a scroll
  // carries each row's version along with its pixels: a row whose version
  // is no later than one a front end has shown holds the pixels it showed
  // (moved up by the rows scrolled since).
  std::uint64_t RowDrawn(int row) const { return rowDrawn_[static_cast<std::size_t>(row)]; }
  // Text rows scrolled so far, so a front end can scroll what it shows
  // instead of drawing it all again.
  std::uint64_t Scrolls() const { return scrolls_; }

 private:
  void Put(std::uint8_t ch);
  void NewLine();
  void Scroll();
  void Drew(int top, int bottom);  // a change to the pixel rows [top, bottom]
  std::uint8_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  ScreenMode mode_;
  int width_;
  int height_;
  const Font* font_;
  std::vector<std::uint8_t> pixels_;
  TextCursor cursor_;
  int fg_ = 15;
  int bg_ = 0;
  std::uint64_t version_ = 0;
  std::uint64_t scrolls_ = 0;
  std::array<std::uint64_t, kRows> rowDrawn_{};
};

}  // namespace gf
