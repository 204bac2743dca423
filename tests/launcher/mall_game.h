// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game in the middle of area 3 and its save record, worked out by hand
// from the record layout and the codec's constants.
#include <string>
#include <vector>

#include "state/game_state.h"

namespace gf::test {

// A game in the middle of area 3, with a bit of everything.
inline GameState MallGame() {
  GameState s;
  s.Asparagus = 1, s.Umbrella = 2, s.ItemCount = 4, s.Crowbar = 1, s.AtariCartridge = 1, s.Staff = 1;
  s.CreamSoda = 2, s.CurrentRoom = "taco bell", s.Parrot = 1, s.PicturesShredded = 1, s.Banner = 1;
  s.HotDogCashier = 2, s.SwearCount = 1, s.TwentyDollarBill = 1, s.CrashCountdown = -4;
  s.CurrentArea = "gfar3", s.Score = 47, s.GridX = 6, s.GridY = 1, s.SlimFast = 1, s.FallTurns = 9;
  s.MattressMade = 1, s.NunMoved = 1;
  s.InGame = 1, s.SaveName = "Taco time, baby";
  return s;
}

// Worked out by hand from the layout and the constants, not by the codec.
inline const std::vector<std::string> kMallRecord = {
    "8", " 13 ", "C", " 15 ",        // Asparagus, Umbrella, TestMode, ItemCount
    "8", " 7 ", "E", " 11 ",         // Crowbar, DirtyHand, AtariCartridge, Seat
    "8", " 7 ", "G", " 20 ",         // Staff, Gerbil, CreamSoda, length of "taco bell"
    "taco bell",                     //
    "8", " 10 ", "C", " 12 ",        // Parrot, PicturesShredded, WaterfallVisited, Banner
    "9", " 7 ", "C", " 12 ",         // HotDogCashier, TwoGuysGone, UltraGerbil, SwearCount
    "7", " 10 ", ";", " 14 ",        // BridgeKit, TwentyDollarBill, CrashCountdown -4, area 3
    "=", " 10 ", "C", " 11 ",        // GridX, GridY, Sublevel, MissionSeen
    "7", " 7 ", "E", " 11 ",         // GateOpen, MonsterDead, SlimFast, Spatula
    "7", " 34 ", "I", " 12 ",        // SodaGuyGone, FallTurns, length of " 47", MattressMade
    " 329 ",                         // Score 47 * 7
    "8", " 7 ", "C", " 11 ",         // NunMoved, KeypadDoor, Salmon, GiraffeState
    "7", " 7 ", "C", " 16 ",         // GiraffeRecognised, Key, Cushion, filler 5
};

}  // namespace gf::test
