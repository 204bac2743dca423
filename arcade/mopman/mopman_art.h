// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's drawings as strokes: the title word, the mopman in his poses,
// the level-1 creatures and the alien spacecraft.
#include "platform/graphics_screen.h"

namespace gf::arcade::mopman {

enum class Pose { Standing, Walking1, Walking2, Jumping, Dying };

// The mopman as drawn: x the figure's left edge, y its top (15 rows tall,
// 8 columns wide; the mop sticks out a little to the right).
struct Figure {
  int x = 0;
  int y = 0;
  Pose pose = Pose::Standing;
};

// colour -1 draws the figure in its own colours, any other in that one
// (0 rubs it out).
void DrawMopman(GraphicsScreen& g, const Figure& f, int colour = -1);
// The dying mopman's two colours, swapped every other pixel of his fall.
void DrawDyingMopman(GraphicsScreen& g, int x, int y, bool flicker, bool erase);

// The title word "MOPMAN" in block strokes, its top-left corner at the origin.
void DrawTitleWord(GraphicsScreen& g, int originX, int originY, int colour);
// The strokes fill columns 0-165 and rows 0-30 from the origin.
inline constexpr int kTitleWidth = 166;
inline constexpr int kTitleHeight = 31;

// Creature A, around x on rows 54-60; creature B, around x on rows 94-100.
void DrawCreatureA(GraphicsScreen& g, int x, int colour);
void DrawCreatureB(GraphicsScreen& g, int x, int colour);

// The alien saucer, centred on x with its top at y.
void DrawSpacecraft(GraphicsScreen& g, int x, int y);
// The machine of Mopman II: a grey box with a dial, 12 x 10, top-left at (x, y).
void DrawMachine(GraphicsScreen& g, int x, int y, int colour = -1);

}  // namespace gf::arcade::mopman
