// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/game_state.h"

namespace gf {

// Builds the table that pairs each field's name with a pointer to its member, so code can walk a
// GameState in a loop. The macro makes both from one token, so they cannot disagree:
// GF_FIELD(Score) gives {"Score", &GameState::Score}.
#define GF_FIELD(name) GameStateField{#name, &GameState::name}
// Rows keep the order of the members in GameState. A row left out still compiles, and the last
// entry then has a null name and a null member pointer.
const std::array<GameStateField, 45> kGameStateFields = {
    GF_FIELD(Asparagus),         GF_FIELD(Umbrella),       GF_FIELD(TestMode),     GF_FIELD(ItemCount),
    GF_FIELD(Crowbar),           GF_FIELD(DirtyHand),      GF_FIELD(AtariCartridge), GF_FIELD(Seat),
    GF_FIELD(Staff),             GF_FIELD(Gerbil),         GF_FIELD(CreamSoda),    GF_FIELD(CurrentRoom),
    GF_FIELD(Parrot),            GF_FIELD(PicturesShredded), GF_FIELD(WaterfallVisited), GF_FIELD(Banner),
    GF_FIELD(HotDogCashier),     GF_FIELD(TwoGuysGone),    GF_FIELD(UltraGerbil),  GF_FIELD(SwearCount),
    GF_FIELD(BridgeKit),         GF_FIELD(TwentyDollarBill), GF_FIELD(InGame),     GF_FIELD(CurrentArea),
    GF_FIELD(Score),             GF_FIELD(CrashCountdown), GF_FIELD(GridX),        GF_FIELD(GridY),
    GF_FIELD(Sublevel),          GF_FIELD(MissionSeen),    GF_FIELD(GateOpen),     GF_FIELD(MonsterDead),
    GF_FIELD(SlimFast),          GF_FIELD(Spatula),        GF_FIELD(SodaGuyGone),  GF_FIELD(SaveName),
    GF_FIELD(FallTurns),         GF_FIELD(MattressMade),   GF_FIELD(NunMoved),     GF_FIELD(KeypadDoor),
    GF_FIELD(Salmon),            GF_FIELD(GiraffeState),   GF_FIELD(GiraffeRecognised), GF_FIELD(Key),
    GF_FIELD(Cushion),
};
#undef GF_FIELD

}  // namespace gf
