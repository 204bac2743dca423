// SPDX-License-Identifier: GPL-3.0-or-later
// Each arcade game's first level as a terminal of 80 x 25 (and twice that)
// shows it, in every block style: every block of the picture with a lit
// pixel is lit, in a colour its cell's pixels have, and every dark block
// stays dark, so platforms, walls, ropes and sprites all stay in sight. A
// picture worked out frame by frame, as the terminal does, is the one
// worked out whole.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "arcade/bouncebox/bouncebox.h"
#include "arcade/meatzapper/shooter.h"
#include "arcade/mopman/mopman_game.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/terminal/half_blocks.h"

namespace gf::term {
namespace {

using arcade::ArcadeContext;

// A game on the headless machine; `play` draws its level and then calls
// `look` after each frame it wants seen.
struct Rig {
  HeadlessFrontEnd fe;
  Machine m{fe, MachineOptions{false, 1}};
  Random rng{3};
  ArcadeContext c{m, rng, 4000, {GFHIKE_DATA_DIR}};
};
using Look = std::function<void(const GraphicsScreen&)>;

// Mopman's two levels, each with four floors and what is on them.
template <int Level>
void Mopman(Rig& r, const Look& look) {
  arcade::mopman::MopmanGame game(r.c);
  r.m.SetScreen(ScreenMode::Graphics320x200);
  if (Level == 1) game.StartLevel1();
  else game.StartLevel2();
  for (int frame = 0; frame < 6; ++frame) {
    if (Level == 1) game.Level1Frame();
    else game.Level2Frame();
    look(r.m.Graphics());
  }
}

void Bouncebox(Rig& r, const Look& look) {
  r.m.SetScreen(ScreenMode::Graphics640x350);
  arcade::bouncebox::Game game(r.c);
  game.Begin();
  while (game.Now().frames < 45 && game.Frame()) look(r.m.Graphics());
}

void Meatzapper(Rig& r, const Look& look) {
  arcade::Shooter game(r.c);
  ASSERT_TRUE(game.LoadPictures());
  game.StartLife();
  for (int frame = 0; frame < 80; ++frame) {
    if (frame == 60) r.fe.Press(" ", HeadlessFrontEnd::Arrival::AtTime, r.fe.VirtualTime());
    ASSERT_EQ(game.Frame(), arcade::Shooter::Outcome::Playing);
    if (frame >= 50) look(r.m.Graphics());
  }
}

struct Scene {
  const char* name;
  void (*play)(Rig&, const Look&);
  BlockStyle style;
  int cols, rows;
};
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// Which sub-blocks a block character lights, for reading a picture back.
std::map<char32_t, unsigned> LitPatterns(BlockStyle style) {
  std::map<char32_t, unsigned> out;
  const unsigned all = (1u << GridOf(style).Count()) - 1;
  for (unsigned lit = all; lit + 1 > 0; --lit) out[BlockCharacter(style, lit)] = lit;
  out[U' '] = 0;
  return out;
}

// The faults in how `p` shows `g`, as text (empty: none).
// Text cells of the picture that show as text are left out: their
// characters are checked where text is.
std::string FaultsIn(const BlockPicture& p, const GraphicsScreen& g, BlockStyle style) {
  const BlockGrid grid = GridOf(style);
  const auto patterns = LitPatterns(style);
  const GlyphIndex glyphs(g.TextFont());
  const int across = p.cols / g.Cols(), down = p.rows / GraphicsScreen::kRows;
  std::string faults;
  for (int row = 0; row < p.rows; ++row)
    for (int col = 0; col < p.cols; ++col) {
      const int textLeft = col / across * Font::kWidth, textTop = row / down * g.CellHeight();
      const auto glyph = glyphs.Match(g.Pixels().data() + textTop * g.Width() + textLeft, g.Width());
      if (glyph && ShownAsText(glyph->code, across > 1)) continue;
      const PictureCell& cell = p.At(col, row);
      const auto pattern = patterns.find(cell.ch);
      if (pattern == patterns.end()) {
        faults += "cell (" + std::to_string(col) + "," + std::to_string(row) + ") shows a character that is no block\n";
        continue;
      }
      const int x0 = col * g.Width() / p.cols, x1 = (col + 1) * g.Width() / p.cols;
      const int y0 = row * g.Height() / p.rows, y1 = (row + 1) * g.Height() / p.rows;
      bool has[16] = {};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) has[g.Pixel(x, y)] = true;
      for (int j = 0; j < grid.down; ++j)
        for (int i = 0; i < grid.across; ++i) {
          const int k = j * grid.across + i;
          const int shown = (pattern->second >> k) & 1 ? cell.fg : cell.bg;
          const int bx0 = x0 + i * (x1 - x0) / grid.across, bx1 = x0 + (i + 1) * (x1 - x0) / grid.across;
          const int by0 = y0 + j * (y1 - y0) / grid.down, by1 = y0 + (j + 1) * (y1 - y0) / grid.down;
          bool lit = false;
          for (int y = by0; y < by1; ++y)
            for (int x = bx0; x < bx1; ++x) lit = lit || g.Pixel(x, y) != 0;
          if (lit == (shown != 0) && has[shown]) continue;
          faults += "cell (" + std::to_string(col) + "," + std::to_string(row) + ") block " + std::to_string(k) +
                    (lit ? " has lit pixels but shows " : " is dark but shows ") + std::to_string(shown) + "\n";
        }
    }
  return faults;
}

class ArcadePictureTest : public ::testing::TestWithParam<Scene> {};

TEST_P(ArcadePictureTest, EveryLitBlockShowsAndTheDarkStaysDark) {
  const Scene& s = GetParam();
  Rig r;
  PictureComposer composer(s.style);
  int looked = 0;
  s.play(r, [&](const GraphicsScreen& g) {
    const BlockPicture& framed = composer.Compose(g, s.cols, s.rows);
    ASSERT_EQ(framed.cols, s.cols);
    ASSERT_EQ(framed.rows, s.rows);
    ASSERT_EQ(FaultsIn(framed, g, s.style), "") << "frame " << looked;
    const BlockPicture whole = HalfBlocks(g, s.cols, s.rows, s.style);
    ASSERT_TRUE(framed.cells == whole.cells) << "frame " << looked << ": the frame-by-frame picture differs from the whole one";
    ++looked;
  });
  EXPECT_GT(looked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    FirstLevels, ArcadePictureTest,
    ::testing::Values(Scene{"MopmanLevel1Half", Mopman<1>, BlockStyle::Half, 80, 25},
                      Scene{"MopmanLevel1Quadrants", Mopman<1>, BlockStyle::Quadrant, 80, 25},
                      Scene{"MopmanLevel1Sextants", Mopman<1>, BlockStyle::Sextant, 80, 25},
                      Scene{"MopmanLevel1Braille", Mopman<1>, BlockStyle::Braille, 80, 25},
                      Scene{"MopmanLevel1HalfTwice", Mopman<1>, BlockStyle::Half, 160, 50},
                      Scene{"MopmanLevel2Half", Mopman<2>, BlockStyle::Half, 80, 25},
                      Scene{"MopmanLevel2Sextants", Mopman<2>, BlockStyle::Sextant, 80, 25},
                      Scene{"BounceboxHalf", Bouncebox, BlockStyle::Half, 80, 25},
                      Scene{"BounceboxQuadrants", Bouncebox, BlockStyle::Quadrant, 80, 25},
                      Scene{"BounceboxHalfTwice", Bouncebox, BlockStyle::Half, 160, 50},
                      Scene{"MeatzapperHalf", Meatzapper, BlockStyle::Half, 80, 25},
                      Scene{"MeatzapperSextants", Meatzapper, BlockStyle::Sextant, 80, 25},
                      Scene{"MeatzapperHalfTwice", Meatzapper, BlockStyle::Half, 160, 50}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gf::term
