// SPDX-License-Identifier: GPL-3.0-or-later
// The carried items: the inventory window and what looking at one says.
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_commands.h"
#include "engine/screen/screen_helpers.h"

namespace gf {

namespace {

// ---- inventory --------------------------------------------------------

struct InventoryLine {
  // Shows the inventory window and describes single items, both from tables whose rows point at
  // GameState fields. Inventory prints each row whose field is in range, while LookAtItem answers
  // with the first row that fits the words, the field's value and the shop switch. The tables are
  // independent, so a new item needs a row in each. ItemCount is only read here, to size the
  // window; it does not decide what is listed.
  float GameState::*field;
  // A range lets one row cover several states: the soda is listed the same at 1 and 2, while the
  // umbrella has a row for each value.
  float low, high;  // listed while the field holds a value in low..high
  std::string_view line;
  int column;  // fixed, so each line sits roughly centred on column 40
};

const std::vector<InventoryLine>& InventoryLines() {
  // Rows are printed in this order. The column is worked out by hand from the length: "A gerbil"
  // has 8 letters and starts at 36, so it fills columns 36 to 43. Changing a text means changing
  // its column.
  static const std::vector<InventoryLine> lines = {
      {&GameState::DirtyHand, 1, 1, "A Dirty Hand", 34},
      {&GameState::Gerbil, 1, 1, "A gerbil", 36},
      {&GameState::UltraGerbil, 1, 1, "An Ultra-Gerbil", 33},
      {&GameState::Umbrella, 1, 1, "An umbrella", 34},
      {&GameState::Umbrella, 2, 2, "A lousy umbrella", 32},
      {&GameState::Asparagus, 1, 1, "Asparagus", 35},
      {&GameState::Crowbar, 1, 1, "A crowbar", 36},
      {&GameState::AtariCartridge, 1, 1, "An Atari Cartridge", 31},
      {&GameState::Staff, 1, 1, "A staff", 37},
      {&GameState::Seat, 1, 1, "A seat", 37},
      {&GameState::Cushion, 1, 1, "A cushion", 36},
      {&GameState::CreamSoda, 1, 2, "A Can of Cream Soda", 30},
      {&GameState::Parrot, 1, 1, "Spiffy the Parrot", 32},
      {&GameState::Banner, 1, 1, "A Banner", 36},
      {&GameState::TwentyDollarBill, 1, 1, "A 20-dollar bill", 32},
      {&GameState::BridgeKit, 1, 1, "A bridge-making kit", 30},
      {&GameState::SlimFast, 1, 1, "Slim-Fast", 36},
      {&GameState::Spatula, 1, 1, "A Spatula", 36},
      {&GameState::Salmon, 1, 1, "A Salmon", 36},
      {&GameState::Key, 1, 1, "A Key", 38},
  };
  return lines;
}

// ---- item descriptions ------------------------------------------------

enum class Named {
  Word,       // the word itself
  Prefix,     // any word beginning with it
  BridgeKit,  // a word beginning with it, then "kit"
};

struct ItemLook {
  std::string_view word;
  Named how;
  float GameState::*field;  // nullptr: always
  // Must be matched exactly, so a state without a row of its own gets no description. Ignored when
  // field is null.
  float value;
  std::string_view line;
  // Set on the plain gerbil alone: while ShopGerbils is on, the word belongs to the room.
  bool notAmongShopGerbils = false;
};

const std::vector<ItemLook>& ItemLooks() {
  // A word may have several rows, one for each value of its field, as "umbrella", "hand" and
  // "soda" do. The bridge kit has two because the player may say "kit" alone or put a word
  // starting with "brid" before it.
  static const std::vector<ItemLook> looks = {
      {"cushion", Named::Word, &GameState::Cushion, 1, "It's a nifty couch cushion."},
      {"key", Named::Word, &GameState::Key, 1, "It's a key.  You know what keys look like."},
      {"seat", Named::Word, &GameState::Seat, 1, "It's still intact."},
      {"money", Named::Word, &GameState::TwentyDollarBill, 1, "It's cash."},
      {"banner", Named::Word, &GameState::Banner, 1, "It boldly states `We Love You Lance!'"},
      {"salmon", Named::Word, &GameState::Salmon, 1, "The salmon is large and fun to thwap people with."},
      {"spatula", Named::Word, &GameState::Spatula, 1, "The spatula is an elegant one-handed weapon."},
      {"aspar", Named::Prefix, &GameState::Asparagus, 1, "It's lovely asparagus.  Just lovely."},
      {"crowbar", Named::Word, &GameState::Crowbar, 1, "Damn fine crowbar.  A one-handed weapon."},
      {"brid", Named::BridgeKit, &GameState::BridgeKit, 1, "The kit contains everything you need to build a bridge."},
      {"kit", Named::Word, &GameState::BridgeKit, 1, "The kit contains everything you need to build a bridge."},
      {"staff", Named::Word, &GameState::Staff, 1,
       "The staff of the lawyers is a two-handed weapon with magical properties."},
      {"gerbil", Named::Word, &GameState::Gerbil, 1, "It's still a gerbil.", true},
      {"ultra-gerbil", Named::Word, &GameState::UltraGerbil, 1, "It's still a Bohemian Ultra-Gerbil."},
      {"slim-fast", Named::Word, &GameState::SlimFast, 1, "It's Slim-Fast, the weight loss drink thing!"},
      {"umbrella", Named::Word, &GameState::Umbrella, 1, "Looks like it might work..."},
      {"umbrella", Named::Word, &GameState::Umbrella, 2,
       "It's a piece of crap...you're only keeping it for sentimental reasons."},
      {"cartridge", Named::Word, &GameState::AtariCartridge, 1, "It's a game called 'PLANE CRASH'..."},
      {"hand", Named::Word, &GameState::DirtyHand, 0, "Your hands are clean...but your right one looks overworked."},
      {"hand", Named::Word, &GameState::DirtyHand, 1, "Filty.  Just filthy."},
      {"me", Named::Word, nullptr, 0, "You're even unglier than you were in Goofhike I!"},
      {"soda", Named::Word, &GameState::CreamSoda, 1, "It's a can of Sam's Choice Cream Soda.  And it was free."},
      {"soda", Named::Word, &GameState::CreamSoda, 2, "It's a can of soda...and it's vibrating."},
      {"parrot", Named::Word, &GameState::Parrot, 1, "Spiffy the Parrot is flying in a circle around your head."},
  };
  return looks;
}

// Compares words only; whether the item is in hand is left to LookAtItem. The word after the item
// matters just for the bridge kit.
bool Names(const ItemLook& look, std::string_view item, std::string_view after) {
  switch (look.how) {
    case Named::Word:
      return item == look.word;
    case Named::Prefix:
      // A word shorter than the prefix is compared whole and fails, so "asp" does not match
      // "aspar" but "asparagus" does.
      return item.substr(0, look.word.size()) == look.word;
    case Named::BridgeKit:
      // "bridge kit" fits, while "bridge" alone does not and falls through to the later rows.
      return item.substr(0, look.word.size()) == look.word && after == "kit";
  }
  // The cases above cover every Named value; this gives the function a result if another is added
  // without a case.
  return false;
}

}  // namespace

namespace commands {

bool Inventory(Engine& e) {
  // The height follows the item count, not the lines listed; within rows 1-24
  // whatever the count (a NaN count gets the smallest window).
  const float half = std::floor((e.s.ItemCount + 4) / 2);
  // n is how many rows the window grows both up and down. The bounds are tested before the cast
  // because converting a float too large for int is undefined. With 3 items, half is floor(3.5) =
  // 3, so the frame runs from row 9 to 16, the heading is on row 11 and the items take rows 13 to
  // 15.
  const int n = half >= 11 ? 11 : half > 0 ? static_cast<int>(half) : 0;
  // The window takes column before row, while PrintAt takes row before column. At the largest n,
  // 11, the frame spans rows 1 to 24.
  DrawFramedWindow(e.m, 28, 12 - n, 52, 13 + n, 5, "Inventory");
  e.m.PrintAt(14 - n, 32, "You are carrying:");
  int row = 16 - n;
  std::vector<std::string> told = {"You are carrying:"};
  for (const InventoryLine& item : InventoryLines()) {
    const float v = e.s.*item.field;
    // Skipped rows do not advance the row counter, so the printed list has no gaps.
    if (v < item.low || v > item.high) continue;
    e.m.PrintAt(row++, item.column, item.line);
    // Collects the same lines as the screen shows, in the same order, so TellText gets the full
    // contents. A new line printed here has to be added to both.
    told.emplace_back(item.line);
  }
  // Comes before the wait for a key, so the text is passed on while the window is still up. The
  // list is moved from and must not be used afterwards.
  TellText(e.m, MeaningKind::Box, "Inventory", std::move(told));
  e.m.WaitKey();
  return true;
}

bool LookAtItem(Engine& e, int i) {
  const std::string_view item = PassWord(e.words, i + 1);
  // Reads empty when the item is the last word, so "look brid" simply fails the kit test.
  const std::string_view after = PassWord(e.words, i + 2);
  for (const ItemLook& look : ItemLooks()) {
    if (!Names(look, item, after)) continue;
    // A wrong value moves on to the next row instead of giving up: with the soda at 2, the row for
    // 1 is passed over and the vibrating can answers. At 3 neither fits, and the command is left
    // to the room.
    if (look.field && e.s.*look.field != look.value) continue;
    if (look.notAmongShopGerbils && e.switches.ShopGerbils) continue;
    return Answer(e, {look.line});
  }
  return false;  // not carried: the room answers
}

}  // namespace commands

}  // namespace gf
