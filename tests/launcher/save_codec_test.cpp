// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/save_codec.h"

#include <gtest/gtest.h>

#include "state/program_table.h"
#include "tests/launcher/mall_game.h"

#include <cctype>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace gf {
namespace {

using test::kMallRecord;
using test::MallGame;

// A test label from a description: its letters and digits.
std::string LabelOf(const std::string& what) {
  std::string label;
  // The cast matters: isalnum is undefined for a negative char, which is what a byte above 127 can
  // be.
  for (char c : what)
    if (std::isalnum(static_cast<unsigned char>(c))) label += c;
  // The empty room of the round trip still gets a readable name this way, "RoomNone". The labels
  // of one suite must differ, so descriptions that differ only in blanks or punctuation would
  // clash.
  return label.empty() ? "None" : label;
}

// Pins the format line by line. A change made to the encoder and the decoder alike would pass the
// round trips below, yet break saves already written; it fails here.
TEST(SaveCodec, GoldenRecord) {
  auto lines = EncodeRecord(MallGame());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, kMallRecord);
}

// The decoder takes InGame and SaveName from the base state and the rest from the record. MallGame
// has InGame 1 as well, so only the name has to be adjusted before the comparison.
TEST(SaveCodec, GoldenRecordReadsBack) {
  GameState base;
  base.InGame = 1;
  base.SaveName = "whatever";
  DecodedRecord d = DecodeRecord(kMallRecord, base);
  ASSERT_TRUE(d.Ok());
  GameState want = MallGame();
  want.SaveName = "whatever";  // the record carries neither of these
  EXPECT_EQ(d.state, want);
}

// Every field gets a value of its own, so a swapped line shows up.
GameState EveryFieldDistinct(const std::string& room, float score) {
  GameState s;
  int i = 0;
  for (const GameStateField& f : kGameStateFields) {
    // The index modulo ten keeps the floats within 0 to 9, so that EncodeRecord accepts them,
    // while neighbouring fields still differ: entry 13 gets 3, entry 14 gets 4.
    if (auto p = std::get_if<float GameState::*>(&f.member)) s.*(*p) = static_cast<float>(i % 10);
    ++i;
  }
  // These follow the loop because they replace what it set: the area must be one the codec knows,
  // and the countdown and the score are tried below zero too.
  s.CurrentRoom = room;
  s.CurrentArea = "gfar4";
  s.CrashCountdown = -4;
  s.Score = score;
  return s;
}

struct RoundTripCase {
  std::string room;
  float score;
};

class SaveCodecRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SaveCodecRoundTrip, EveryFieldComesBack) {
  const GameState saved = EveryFieldDistinct(GetParam().room, GetParam().score);
  auto lines = EncodeRecord(saved);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), static_cast<std::size_t>(kRecordLines));
  GameState base;
  base.InGame = 1;
  base.SaveName = "slot";
  DecodedRecord d = DecodeRecord(*lines, base);
  ASSERT_TRUE(d.Ok());
  // Walks the field table rather than a list of its own, so a field added to the table is compared
  // without a change here. The two skipped fields come from the base and are checked after the
  // loop.
  for (const GameStateField& f : kGameStateFields) {
    const std::string name = f.name;
    if (name == "InGame" || name == "SaveName") continue;
    if (auto p = std::get_if<float GameState::*>(&f.member))
      EXPECT_EQ(d.state.*(*p), saved.*(*p)) << name;
    else
      EXPECT_EQ(d.state.*std::get<std::string GameState::*>(f.member), saved.*std::get<std::string GameState::*>(f.member))
          << name;
  }
  EXPECT_EQ(d.state.InGame, 1);
  EXPECT_EQ(d.state.SaveName, "slot");
}

// The rooms hold what a line-based text format could lose: a comma, an apostrophe, quotes, blanks
// at both ends, and nothing at all. The scores add zero and negative values.
INSTANTIATE_TEST_SUITE_P(Rooms, SaveCodecRoundTrip,
                         testing::Values(RoundTripCase{"plane", 0}, RoundTripCase{"fred's", 300},
                                         RoundTripCase{"taco bell, rear end", -10},
                                         RoundTripCase{"  blanks all around  ", 350}, RoundTripCase{"", 12},
                                         RoundTripCase{"\"quoted\", twice", -1}),
                         [](const auto& info) { return "Room" + LabelOf(info.param.room); });

TEST(SaveCodec, EveryCharacterLineIsPrintableAndNoBlankCommaOrQuote) {
  // Whatever the codec agrees to write, and every value the game uses.
  for (int v = -10; v <= 29; ++v) {
    GameState s;
    s.Asparagus = s.Crowbar = s.GridX = s.NunMoved = static_cast<float>(v);
    s.TestMode = s.CrashCountdown = s.Sublevel = s.Cushion = static_cast<float>(v);
    auto lines = EncodeRecord(s);
    if (v >= 0 && v <= 9) {
      ASSERT_TRUE(lines) << v;
    }
    if (!lines) continue;
    for (int line : {1, 3, 24, 26, 28, 39, 45}) {
      const std::string& text = (*lines)[line - 1];
      ASSERT_EQ(text.size(), 1u) << "line " << line << " value " << v;
      EXPECT_TRUE(IsRecordCharacter(static_cast<unsigned char>(text[0]))) << "line " << line << " value " << v;
    }
  }
  // Checks the predicate itself, since one that accepted everything would let the loop above pass.
  EXPECT_FALSE(IsRecordCharacter(' '));
  EXPECT_FALSE(IsRecordCharacter(','));
  EXPECT_FALSE(IsRecordCharacter('"'));
}

// A state the game can never reach is refused, so no save is written that
// could not be restored.
TEST(SaveCodec, RefusesAValueNoGameReaches) {
  using limits = std::numeric_limits<float>;
  const std::pair<float GameState::*, float> cases[] = {
      {&GameState::CrashCountdown, 40},  {&GameState::Asparagus, -1},       {&GameState::ItemCount, 1e9f},
      {&GameState::Score, limits::infinity()}, {&GameState::GridX, limits::quiet_NaN()}, {&GameState::Umbrella, 0.5f},
      {&GameState::Score, 1e6f},
  };
  // Each case spoils one field of a state that GoldenRecord shows to be encodable, so the refusal
  // can only come from that field.
  for (auto [field, value] : cases) {
    GameState s = MallGame();
    s.*field = value;
    EXPECT_FALSE(EncodeRecord(s)) << value;
  }
  GameState area = MallGame();
  area.CurrentArea = "gfar9";
  EXPECT_FALSE(EncodeRecord(area));
}

struct LineEdit {
  int line;  // 1-46
  std::string text;
};

struct TamperCase {
  const char* what;
  std::vector<LineEdit> edits;
  DecodedRecord::Status expected;
};

class SaveCodecTamper : public testing::TestWithParam<TamperCase> {};

// The edits go into the golden record, whose other lines stay sound. The base state does not
// matter here, as only the status is compared.
TEST_P(SaveCodecTamper, IsCaught) {
  std::vector<std::string> lines = kMallRecord;
  for (const LineEdit& e : GetParam().edits) lines[e.line - 1] = e.text;
  EXPECT_EQ(DecodeRecord(lines, GameState{}).status, GetParam().expected) << GetParam().what;
}

void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.what; }


using St = DecodedRecord::Status;
INSTANTIATE_TEST_SUITE_P(
    Edits, SaveCodecTamper,
    testing::Values(TamperCase{"longer room", {{13, "taco bell!"}}, St::RoomLengthWrong},
                    TamperCase{"room length", {{12, " 21 "}}, St::RoomLengthWrong},
                    TamperCase{"score not a multiple of the scale", {{38, " 330 "}}, St::ScoreLengthWrong},
                    TamperCase{"score one digit longer", {{38, " 700 "}}, St::ScoreLengthWrong},
                    TamperCase{"score length", {{36, "K"}}, St::ScoreLengthWrong},
                    TamperCase{"same-length room is accepted", {{13, "taco bull"}}, St::Ok},
                    TamperCase{"same-length score is accepted", {{38, " 336 "}}, St::Ok},
                    TamperCase{"two characters", {{1, "88"}}, St::Garbled},
                    TamperCase{"empty character line", {{5, ""}}, St::Garbled},
                    TamperCase{"letters for a number", {{2, " x13 "}}, St::Garbled},
                    TamperCase{"empty number line", {{4, ""}}, St::Garbled},
                    TamperCase{"number cut by a comma", {{27, ",10"}}, St::Garbled}),
    [](const auto& info) { return LabelOf(info.param.what); });

// Numbers no game can hold: the record is damaged, never a crash, never
// infinity in the state block.
INSTANTIATE_TEST_SUITE_P(
    Impossible, SaveCodecTamper,
    testing::Values(TamperCase{"beyond float range", {{2, " 1e300 "}}, St::Garbled},
                    TamperCase{"huge item count", {{4, " 1e30 "}}, St::Garbled},
                    TamperCase{"item count in the millions", {{4, " 1000011 "}}, St::Garbled},
                    TamperCase{"item beyond its states", {{2, " 37 "}}, St::Garbled},
                    TamperCase{"item a third", {{2, " 8 "}}, St::Garbled},
                    TamperCase{"flag a half", {{3, "D"}}, St::Garbled},
                    TamperCase{"coordinate far away", {{26, "z"}}, St::Garbled},
                    TamperCase{"area seven", {{25, " 18 "}}, St::Garbled},
                    TamperCase{"huge room length", {{12, " 1e30 "}}, St::Garbled},
                    TamperCase{"huge score", {{38, " 1e30 "}}, St::Garbled},
                    TamperCase{"score of a thousand and one", {{36, "M"}, {38, " 7007 "}}, St::Garbled},
                    TamperCase{"score a fraction of the same length", {{36, "U"}, {38, " 330 "}}, St::Garbled},
                    TamperCase{"swearing beyond counting", {{21, " 1e20 "}}, St::Garbled}),
    [](const auto& info) { return LabelOf(info.param.what); });

// RoomLengthWrong and not Garbled shows that decoding stops at the first fault. The order matters
// to the player: the restore screen treats a wrong length as cheating and a garbled line as
// damage.
TEST(SaveCodec, ChecksComeInReadingOrder) {
  std::vector<std::string> lines = kMallRecord;
  lines[12] = "taco bell!";  // check 1 fails at line 13 ...
  lines[29] = "garbage";     // ... before line 30 is reached
  EXPECT_EQ(DecodeRecord(lines, GameState{}).status, St::RoomLengthWrong);
}

TEST(SaveCodec, RecordCutShort) {
  // No lines at all, the lines before the room (13), those before the score (38), and all but the
  // last of 46. A missing room or score must count as a cut, not as a wrong length.
  for (std::size_t keep : {0u, 12u, 37u, 45u}) {
    std::vector<std::string> lines(kMallRecord.begin(), kMallRecord.begin() + keep);
    EXPECT_EQ(DecodeRecord(lines, GameState{}).status, St::CutShort) << keep;
  }
}

TEST(SaveCodec, AreaComesBackFromItsDigit) {
  std::vector<std::string> lines = kMallRecord;
  // The line holds the area digit plus 11: the golden " 14 " is gfar3, and 16 - 11 = 5.
  lines[24] = " 16 ";  // area 5
  DecodedRecord d = DecodeRecord(lines, GameState{});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d.state.CurrentArea, "gfar5");
}

// Every area of the table of programs survives a save, and a game that was
// never in an area stays so.
TEST(SaveCodec, EveryAreaOfTheTableComesBackAsSaved) {
  for (const ProgramRow& row : kPrograms) {
    GameState s = MallGame();
    // Rows with digit 0 are not areas; they stand for the game that was never in one, whose empty
    // area must come back empty.
    s.CurrentArea = row.areaDigit == 0 ? "" : std::string(row.name);
    const auto lines = EncodeRecord(s);
    ASSERT_TRUE(lines) << row.name;
    EXPECT_EQ(DecodeRecord(*lines, GameState{}).state.CurrentArea, s.CurrentArea) << row.name;
  }
}

struct NumberCase {
  std::string line;
  std::optional<float> value;
};

// Blanks around a number are allowed, blanks within it are not. "nan", "inf" and a value too large
// for a float give no number, so they cannot reach a state through this function. Whether a number
// suits its field is for DecodeRecord to decide.
TEST(SaveCodec, NumberLines) {
  const std::vector<NumberCase> cases = {
      {" 13 ", 13.f}, {"-3 ", -3.f}, {" .5 ", .5f}, {"329", 329.f}, {" 1.234568E+07 ", 1.234568e7f},
      {"", std::nullopt}, {"   ", std::nullopt}, {"1 2", std::nullopt}, {"abc", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt}, {"--1", std::nullopt},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(ParseNumberLine(c.line), c.value) << '"' << c.line << '"';
}

}  // namespace
}  // namespace gf
