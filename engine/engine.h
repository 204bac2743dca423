// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An area program's copy of the adventure engine: its module data (the
// command words, the engine switches, the last battle's outcome, the random
// source) and the routines that read and answer commands.
#include <string>
#include <string_view>

#include "engine/words.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace gf {

// Set by a room while the player is in it, so the engine leaves a command
// to the room.
struct EngineSwitches {
  bool UmbrellaWorks = false;  // opening the umbrella is the room's business
  bool DropAllowed = false;    // "drop" is not refused
  bool ShopGerbils = false;    // the word "gerbil" means the room's own gerbils
};

// How the last fight ended (when the player died, it did not end).
enum class BattleResult {
  OpponentBeaten,
  PlayerFled,
};

// Whose blows count in a fight.
enum class BattleEffect {
  Normal,
  PlayerBlowsHarmless,    // the player's strikes have no effect
  OpponentBlowsHarmless,  // the opponent's strikes do no harm
};

// What comes first in a fight.
enum class BattleOpening {
  OpponentStrikes,
  WeaponMenu,
  FightOrFlee,
};

// An opponent and the fight's figures, as rooms and events start it.
struct BattleSetup {
  std::string name;
  float playerHealth = 0;
  float opponentHealth = 0;
  BattleEffect effect = BattleEffect::Normal;
  BattleOpening opening = BattleOpening::FightOrFlee;
  float damage = 0;  // per hit the player takes
  float escape = 0;  // a flight succeeds on a throw of 1-10 above it
  // What sets a few opponents apart.
  bool bareName = false;       // named without "the" ("God", "your mom")
  bool dodges = false;         // blocked strikes read as avoided (the parrot)
  bool onlyBiteHurts = false;  // every other attack has no effect (lizard boy)
  bool gerbilShreds = false;   // the ultra-gerbil's hit kills it outright (the postal worker)
};

class Engine {
 public:
  // `stem` is the running area's own name for the menu command ("gfar1").
  Engine(Machine& machine, GameState& state, std::string stem, Random random);

  Machine& m;
  GameState& s;
  const std::string stem;
  Random rng;
  Words words;
  EngineSwitches switches;
  BattleResult BattleOutcome = BattleResult::OpponentBeaten;

  // Reads one command: the command window, the line, the split, the
  // first-word commands, the noise pass and the word pass. Returns with the
  // words for the room, or with the words marked handled. Does not
  // return when the command hands over or kills the player.
  void ReadCommand();

  // One message box; waits for a key.
  void Say(std::string_view text);

  // The parrot's remark for a turn, when it makes one. True when it spoke.
  bool ParrotChatter();

  // The turn-based fight. Returns after a win or a flight (BattleOutcome
  // says which); does not return when the player dies.
  void RunBattle(const BattleSetup& fight);

  // Stages of ReadCommand. WordPass returns true when the engine answered
  // the command itself (the words are then marked handled).
  enum class FirstWord {
    GoOn,       // the noise and word passes (and the room) take it from here
    Answered,   // the words are marked handled
    ReadAgain,  // the player backed out of quitting: a fresh command window
  };
  FirstWord FirstWordCommands();
  void NoisePass();
  bool WordPass();

  // The hidden test mode's echo of every word and its length.
  void EchoWords();
};

}  // namespace gf
