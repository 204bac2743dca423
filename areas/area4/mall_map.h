// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The condemned mall: three floors of cells (floor 1 on top), each with its
// open exits and the line that describes it. Every exit leads to the
// neighbouring cell, which has the exit back, except into the traps (the
// warp frog, the three holes, the activists' room) and through the gate on
// floor 2, which opens one way only. Stairs ("U"/"D") meet the stairs of
// the floor above or below. On floor 3 the columns x = 4, 5 and 6 answer
// for every y.
//
// Cells with rooms of their own: "shop", "elevator", "stone" and "guard"
// draw boxes of their own (the last two only until their puzzle is done);
// "monster", "noise", "gate west", "guard" change their line or exits with
// the state; "warp frog", "hole", "hole by the split" and "activists" are
// traps; "elevator hall", "droppings", "directory", "chain", "gate west"
// and "gate east" answer about what is there.
#include <span>

#include "engine/grid_area.h"

namespace gf::area4 {

std::span<const GridCell> MallMap();

}  // namespace gf::area4
