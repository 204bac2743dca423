// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things are on the platform game's 320 x 200 screen and how far they
// move each frame: the floors, the pads that lift the mopman, the pit, the
// ropes, the creatures' beats, level 2's shaft, gap and switches. The
// mopman's y is the top of his figure on a floor.
#include <array>
#include <limits>

namespace gf::arcade::mopman {

// A stretch of x, both ends left out, as the rules compare.
struct Span {
  int after, before;
  bool Holds(int x) const { return after < x && x < before; }
};

// The floors the mopman stands on, top to ground, 40 pixels apart.
inline constexpr int kTopFloor = 45;
inline constexpr int kGroundFloor = 165;
inline constexpr int kFloorSpacing = 40;
inline constexpr std::array<int, 4> kFloors = {kTopFloor, 85, 125, kGroundFloor};

inline constexpr int kWalkStep = 5;  // pixels a frame

// --- level 1 -------------------------------------------------------------
inline constexpr int kLevel1StartX = 15;

// A slab of floor in perspective: its front edge, then its back edge
// `depth` pixels right and down.
struct Slab {
  int left, top, right, depth;
};
inline constexpr std::array<Slab, 4> kLevel1Slabs = {{
    {0, 175, 75, 10},    // the ground, left of the pit
    {120, 175, 310, 10}, // the ground, right of the pit
    {130, 134, 215, 10}, // the middle floor
    {0, 93, 135, 11},    // the floor under the top
}};
// The top floor's slab, drawn open at the back where the exit is.
inline constexpr Slab kTopSlab = {0, 53, 85, 11};
inline constexpr int kExitGapLeft = 61;

// The red pads, and where on each floor standing lifts him a floor.
struct Pad {
  int x, y;  // where its stripe is drawn
  int floor;
  Span lift;
};
inline constexpr std::array<Pad, 3> kPads = {{
    {8, 100, 85, {0, 17}},
    {137, 140, 125, {std::numeric_limits<int>::min(), 152}},
    {220, 180, kGroundFloor, {208, 227}},
}};

inline constexpr Span kPit = {80, 125};          // on the ground: no floor
inline constexpr Span kMiddleFloor = {127, 226};  // floor 125 holds him only here
inline constexpr int kUnderTopEnd = 140;         // floor 85 ends here
inline constexpr int kExitX = 63;                // past it on the top floor: out

// The swinging rope: hung from the beam, its free end sweeping the pit.
inline constexpr int kRopeTopX = 105, kRopeTopY = 140, kRopeFreeY = 170;
inline constexpr Span kRopeSweep = {86, 120};  // the free end turns past these
inline constexpr int kRopeStep = 2;
inline constexpr int kRopeReachY = 140;  // below this y he can catch it

// The creatures pace their floors: A leftwards on the top floor, B
// rightwards on floor 85, each starting over at the other end.
struct Beat {
  int start, step, end;  // past `end` it comes back at `restart`
  int restart;
};
inline constexpr Beat kCreatureA = {52, -4, 5, 52};
inline constexpr Beat kCreatureB = {15, 4, 130, 5};
inline constexpr int kCreatureReachRight = 7, kCreatureReachLeft = 5;

// --- level 2 -------------------------------------------------------------
inline constexpr int kLevel2StartX = 25;
inline constexpr Span kShaft = {10, 20};  // inside it the elevator runs
inline constexpr Span kGap = {140, 180};  // floor 85 is missing here
inline constexpr int kGapFloor = 85;
inline constexpr Span kSwitches = {290, 300};  // the switches at the right end
inline constexpr int kRope2TopX = 160, kRope2TopY = 61, kRope2FreeY = 95;
inline constexpr Span kRope2Sweep = {140, 180};
inline constexpr int kBlockStart = 260, kBlockStep = 2, kBlockWidth = 5;
inline constexpr int kLevel2JumpFrames = 4;
// Each floor's slab lies this far below the mopman's y; the blocks patrol
// this far below it, on every floor but the gap's.
inline constexpr int kSlabBelowFloor = 15;
inline constexpr int kBlockBelowFloor = 10;
inline constexpr int kScreenRight = 319;
// The machine the switches' wires lead to, top middle.
inline constexpr int kMachineLeft = 150, kMachineTop = 10, kMachineRight = 170, kMachineBottom = 20;
inline constexpr int kLevel1JumpFrames = 2;

}  // namespace gf::arcade::mopman
