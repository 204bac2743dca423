// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/mopman/mopman_art.h"

#include <initializer_list>

namespace gf::arcade::mopman {
namespace {

// Draws the game's figures from short lists of line segments, with a few boxes and single pixels
// added. The functions keep no state: each draws straight onto the screen it is handed, at the
// place given in the call. Nothing beneath a figure is saved, so rubbing one out means drawing it
// again in colour 0 at the same place and in the same pose, and the caller has to remember both.
struct Stroke {
  int x1, y1, x2, y2;
};

// Segment ends are offsets from (ox, oy) and may be negative, as in figures centred on x. The two
// creatures pass 0 for oy, so their rows are screen rows.
void Strokes(GraphicsScreen& g, int ox, int oy, std::initializer_list<Stroke> strokes, int colour) {
  for (const Stroke& s : strokes) g.Line(ox + s.x1, oy + s.y1, ox + s.x2, oy + s.y2, colour);
}

constexpr int kSkin = 14;
constexpr int kOveralls = 9;
constexpr int kMopHandle = 6;
constexpr int kMopHead = 7;

}  // namespace

void DrawMopman(GraphicsScreen& g, const Figure& f, int colour) {
  // Colour 0 is an override like any other, hence the test for below zero rather than for nonzero.
  auto c = [&](int own) { return colour < 0 ? own : colour; };
  const int x = f.x;
  const int y = f.y;
  // Head and body are the same in every pose.
  g.Box(x + 2, y, x + 4, y + 2, c(kSkin));
  g.Line(x + 3, y + 3, x + 3, y + 9, c(kOveralls));
  // Each list gives the arms, then the legs, from the spine in column 3: shoulders at row 4, hips
  // at row 9. A bent leg takes two segments, such as {3, 9, 5, 12} and {5, 12, 4, 14}.
  switch (f.pose) {
    case Pose::Standing:
      Strokes(g, x, y, {{3, 4, 1, 7}, {3, 4, 6, 5}, {3, 9, 2, 14}, {3, 9, 4, 14}}, c(kOveralls));
      break;
    case Pose::Walking1:
      Strokes(g, x, y, {{3, 4, 1, 6}, {3, 4, 6, 5}, {3, 9, 0, 14}, {3, 9, 6, 14}}, c(kOveralls));
      break;
    case Pose::Walking2:
      Strokes(g, x, y, {{3, 4, 2, 7}, {3, 4, 6, 6}, {3, 9, 3, 14}, {3, 9, 5, 12}, {5, 12, 4, 14}}, c(kOveralls));
      break;
    case Pose::Jumping:
      // Arms up, legs tucked.
      Strokes(g, x, y, {{3, 4, 1, 2}, {3, 4, 6, 3}, {3, 9, 1, 11}, {1, 11, 3, 12}, {3, 9, 5, 11}, {5, 11, 6, 12}},
              c(kOveralls));
      break;
    case Pose::Dying:
      Strokes(g, x, y, {{3, 4, 0, 1}, {3, 4, 6, 1}, {3, 9, 0, 13}, {3, 9, 6, 13}}, c(kOveralls));
      break;
  }
  // The mop he never lets go of.
  if (f.pose != Pose::Dying) {
    // Drawn after the legs, so where a foot meets the mop, at (6, 14) in Walking1, the mop's head
    // shows.
    g.Line(x + 7, y + 2, x + 7, y + 12, c(kMopHandle));
    g.Line(x + 6, y + 13, x + 8, y + 13, c(kMopHead));
    g.Line(x + 6, y + 14, x + 8, y + 14, c(kMopHead));
  }
}

// The shape is that of Pose::Dying, without the mop. erase overrides flicker, and as neither flag
// changes the shape, one erasing call clears either colouring.
void DrawDyingMopman(GraphicsScreen& g, int x, int y, bool flicker, bool erase) {
  const int head = erase ? 0 : flicker ? 4 : 12;
  const int body = erase ? 0 : flicker ? 12 : 4;
  g.Box(x + 2, y, x + 4, y + 2, head);
  g.Line(x + 3, y + 3, x + 3, y + 9, body);
  Strokes(g, x, y, {{3, 4, 0, 1}, {3, 4, 6, 1}, {3, 9, 0, 13}, {3, 9, 6, 13}}, body);
}

void DrawTitleWord(GraphicsScreen& g, int ox, int oy, int colour) {
  // Each letter 24 wide and 30 tall, 28 apart; each stroke doubled one
  // pixel to the right so the letters look like blocks.
  const auto letter = [&](int left, std::initializer_list<Stroke> strokes) {
    Strokes(g, ox + left, oy, strokes, colour);
    Strokes(g, ox + left + 1, oy, strokes, colour);
  };
  const std::initializer_list<Stroke> kM = {{0, 30, 0, 0}, {0, 0, 12, 14}, {12, 14, 24, 0}, {24, 0, 24, 30}};
  const std::initializer_list<Stroke> kO = {{0, 0, 24, 0}, {24, 0, 24, 30}, {24, 30, 0, 30}, {0, 30, 0, 0}};
  const std::initializer_list<Stroke> kP = {{0, 30, 0, 0}, {0, 0, 24, 0}, {24, 0, 24, 15}, {24, 15, 0, 15}};
  const std::initializer_list<Stroke> kA = {{0, 30, 0, 0}, {0, 0, 24, 0}, {24, 0, 24, 30}, {0, 15, 24, 15}};
  const std::initializer_list<Stroke> kN = {{0, 30, 0, 0}, {0, 0, 24, 30}, {24, 30, 24, 0}};
  letter(0, kM);
  letter(28, kO);
  letter(56, kP);
  letter(84, kM);
  letter(112, kA);
  // This letter spans columns 140 to 164 and its doubled stroke reaches 165, which makes the word
  // 166 wide; kTitleWidth must follow any change here.
  letter(140, kN);
}

void DrawCreatureA(GraphicsScreen& g, int x, int colour) {
  // A slug on stalks: eyes on row 54, body on 56-59, its slime on 60.
  Strokes(g, x, 0, {{-2, 54, -2, 55}, {2, 54, 2, 55}, {-3, 56, 3, 56}, {-3, 56, -3, 59}, {3, 56, 3, 59},
                    {-3, 59, 3, 59}, {-4, 60, 4, 60}},
          colour);
}

void DrawCreatureB(GraphicsScreen& g, int x, int colour) {
  // A hopping cone with one eye: rows 94-100.
  Strokes(g, x, 0, {{0, 94, -3, 99}, {0, 94, 3, 99}, {-3, 99, 3, 99}, {-3, 100, -2, 100}, {2, 100, 3, 100}}, colour);
  g.SetPixel(x, 97, colour);
}

void DrawSpacecraft(GraphicsScreen& g, int x, int y) {
  Strokes(g, x, y, {{-10, 10, -6, 2}, {-6, 2, 6, 2}, {6, 2, 10, 10}}, 11);
  // The hull comes after the dome, so its top line covers the dome's feet on row 10.
  Strokes(g, x, y, {{-30, 10, 30, 10}, {-30, 10, -20, 16}, {-20, 16, 20, 16}, {20, 16, 30, 10}}, 7);
  // The lights sit at -20, -12, -4, 4, 12 and 20, even about the centre.
  for (int i = -20; i <= 20; i += 8) g.SetPixel(x + i, y + 13, 14);
}

void DrawMachine(GraphicsScreen& g, int x, int y, int colour) {
  // A given colour fills the whole 12 by 10 box, so 0 removes the dial and slots along with it.
  if (colour >= 0) {
    g.FilledBox(x, y, x + 11, y + 9, colour);
    return;
  }
  g.FilledBox(x, y, x + 11, y + 9, 7);
  g.Box(x + 2, y + 2, x + 4, y + 4, 4);
  g.Line(x + 7, y + 2, x + 9, y + 2, 0);
  g.Line(x + 7, y + 6, x + 9, y + 6, 0);
}

}  // namespace gf::arcade::mopman
