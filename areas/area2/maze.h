// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cave maze: one table of cells, each with its open exits and the line
// that describes it. Every exit leads to the neighbouring cell, which has
// the matching exit back, except the ways out: west of the entrance to the
// woods, south of (6,1) to the waterfall. The cells with rooms of their
// own: "entrance" and "fan club" draw screens of their own, "ferret
// storage" answers about its ferrets, "way out" and "woods" hand over.
#include <span>

#include "engine/grid_area.h"

namespace gf::area2 {

std::span<const GridCell> Maze();

}  // namespace gf::area2
