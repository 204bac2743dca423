// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block of 45 fields that every program receives and hands on, and that
// a save slot holds. Numbers are single precision, as the game kept them.
#include <array>
#include <string>
#include <variant>

namespace gf {

struct GameState {
  float Asparagus = 0;
  float Umbrella = 0;
  float TestMode = 0;
  float ItemCount = 0;
  float Crowbar = 0;
  float DirtyHand = 0;
  float AtariCartridge = 0;
  float Seat = 0;
  float Staff = 0;
  float Gerbil = 0;
  float CreamSoda = 0;
  std::string CurrentRoom;
  float Parrot = 0;
  float PicturesShredded = 0;
  float WaterfallVisited = 0;
  float Banner = 0;
  float HotDogCashier = 0;
  float TwoGuysGone = 0;
  float UltraGerbil = 0;
  float SwearCount = 0;
  float BridgeKit = 0;
  float TwentyDollarBill = 0;
  float InGame = 0;
  std::string CurrentArea;
  float Score = 0;
  float CrashCountdown = 0;
  float GridX = 0;
  float GridY = 0;
  float Sublevel = 0;
  float MissionSeen = 0;
  float GateOpen = 0;
  float MonsterDead = 0;
  float SlimFast = 0;
  float Spatula = 0;
  float SodaGuyGone = 0;
  std::string SaveName;
  float FallTurns = 0;
  float MattressMade = 0;
  float NunMoved = 0;
  float KeypadDoor = 0;
  float Salmon = 0;
  float GiraffeState = 0;
  float GiraffeRecognised = 0;
  float Key = 0;
  float Cushion = 0;

  bool operator==(const GameState&) const = default;
};

// The fields in block order, by name, for the save codec and for tests.
struct GameStateField {
  const char* name;
  std::variant<float GameState::*, std::string GameState::*> member;
};
extern const std::array<GameStateField, 45> kGameStateFields;

}  // namespace gf
