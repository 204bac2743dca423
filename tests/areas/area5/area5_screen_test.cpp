// SPDX-License-Identifier: GPL-3.0-or-later
// What area 5 puts on the screen that play scripts cannot say: window rows
// and colours, the keypad's entry field, tile 5's door, and the ending: the
// epilogue, the final score, and the credit lines' fades and pauses.
#include <gtest/gtest.h>

#include "areas/area1/area1.h"
#include "areas/area5/area5.h"
#include "areas/area5/area5_program.h"
#include "state/number_form.h"
#include "tests/testkit/screen_test.h"

namespace gf::test {
namespace {

// Plays scripted keys against a headless machine and reads characters and colours back from the
// 80-column screen. The room tests set fields such as CurrentRoom and GridX first and then run
// gfar5.dat, which SetUp has put in the registry. The ending tests build an Area5 and call Ending
// directly; it leaves by an exception, EndGame once the credits are through or ScriptEnded when a
// key is wanted and none is queued. What later drawing has covered is read from WaitScreens, which
// keeps the screen as it stood at the waits for a key.
struct area5Screen : ::testing::Test {
  Headless h{1};

  // Area 1 is registered too because the lobby's south exit starts gfar1.dat.
  void SetUp() override { h.registry = TestRegistry({{"gfar1.dat", MakeArea1}, {"gfar5.dat", MakeArea5}}); }

  // Runs the ending on its own; true when it ended the game.
  bool RunEnding() {
    Area5 area(h.machine, h.state);
    try {
      area.Ending();
    } catch (const EndGame&) {
      return true;
    } catch (const ScriptEnded&) {
    }
    // False covers running out of keys and also a plain return, so the callers look at the screens
    // or messages as well.
    return false;
  }
};

struct RoomWindow {
  const char* room;
  int top;
  int bottom;
};

TEST_F(area5Screen, EveryRoomDrawsItsWindowOnItsRowsWithTextInsideTheFrame) {
  const RoomWindow windows[] = {{"lobby", 9, 14},   {"hall1", 9, 15}, {"assroom", 9, 15},   {"hall2", 9, 14},
                                {"arena", 9, 14},   {"arena2", 9, 14}, {"lancefight", 9, 15}};
  for (const RoomWindow& w : windows) {
    Headless run{1};
    run.state.CurrentRoom = w.room;
    run.state.GridX = 5;  // the longest tile line
    run.registry = h.registry;
    ASSERT_EQ(run.RunProgram("gfar5.dat"), "") << w.room;
    // 213 and 190 are the top left and bottom right corners of the frame; two opposite corners fix
    // all four edges.
    EXPECT_EQ(run.At(w.top, 4).ch, 213) << w.room;
    EXPECT_EQ(run.At(w.bottom, 77).ch, 190) << w.room;
    EXPECT_EQ(run.At(w.top + 1, 10).bg, 11) << w.room;
    EXPECT_EQ(run.Text(w.top + 2, 6, 5), "     ") << w.room;  // each paragraph opens with five blanks
    // Lines of at most 70 characters: columns 76 stays blank on every row.
    for (int r = w.top + 1; r < w.bottom; ++r) EXPECT_EQ(run.Text(r, 76, 1), " ") << w.room << " row " << r;
  }
}

TEST_F(area5Screen, OnlyTileFiveMentionsTheDoorToTheSouth) {
  for (int tile = 1; tile <= 5; ++tile) {
    Headless run{1};
    run.state.CurrentRoom = "arena2";
    run.state.GridX = static_cast<float>(tile);
    run.registry = h.registry;
    ASSERT_EQ(run.RunProgram("gfar5.dat"), "");
    const std::string door = "  There is a door to the south.";
    // The 31 cells from column 37 must hold the sentence on tile 5 and be blank on tiles 1 to 4,
    // so the text turning up on a wrong tile fails too.
    EXPECT_EQ(run.Text(12, 37, static_cast<int>(door.size())), tile == 5 ? door : std::string(door.size(), ' '))
        << "tile " << tile;
  }
}

TEST_F(area5Screen, TheKeypadIsAGreyWindowWithASixDigitBlackEntryField) {
  h.state.CurrentRoom = "hall1";
  // Type sends no Enter, so the run stops with the code half entered and the field still on the
  // screen.
  h.keys.Line("open door").Type("12");
  ASSERT_EQ(h.RunProgram("gfar5.dat"), "");
  EXPECT_EQ(h.At(10, 26).ch, 213);
  EXPECT_EQ(h.At(14, 54).ch, 190);
  EXPECT_EQ(h.At(11, 30).bg, 7);
  EXPECT_EQ(h.Text(12, 28, 18), "ENTER ACCESS CODE:");
  EXPECT_EQ(h.At(12, 28).bg, 7);
  // The prompt's 18 characters start at column 28, so the field begins at 28 + 18 = 46 and its six
  // cells end at 51; grey at 52 shows that it is no wider.
  EXPECT_EQ(h.Text(12, 46, 6), "12    ");
  for (int c = 46; c <= 51; ++c) EXPECT_EQ(h.At(12, c).bg, 0) << c;
  EXPECT_EQ(h.At(12, 52).bg, 7);
  EXPECT_EQ(h.At(12, 46).fg, 15);
}

TEST_F(area5Screen, TheLobbysSouthExitAndAreaOnesDoorLeadIntoEachOther) {
  h.state.CurrentRoom = "lobby";
  h.keys.Line("s").Line("n");
  const std::vector<std::string> started = h.RunGame("gfar5.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar5.dat", "gfar1.dat", "gfar5.dat"}));
  EXPECT_EQ(h.state.CurrentRoom, "lobby");
  EXPECT_EQ(h.Text(9, 38, 7), "[Lobby]");
}

TEST_F(area5Screen, TheEpilogueIsABlueWindowWithTheEndAndNoKeyLine) {
  // Turned on first, so that its absence below is the ending's doing.
  h.machine.ShowKeyLine(true);
  h.keys.Type(" ");  // the script runs out at the score box
  EXPECT_FALSE(RunEnding());
  ASSERT_FALSE(h.keys.WaitScreens().empty());
  const TextScreen& epilogue = h.keys.WaitScreens().front();
  EXPECT_FALSE(epilogue.KeyLineShown());
  EXPECT_EQ(epilogue.TextAt(4, 36, 10), "[Epilogue]");
  EXPECT_EQ(epilogue.At(4, 4).ch, 213);
  EXPECT_EQ(epilogue.At(19, 77).ch, 190);
  EXPECT_EQ(epilogue.At(10, 40).bg, 1);
  for (int row : {6, 10}) {  // two paragraphs
    EXPECT_EQ(epilogue.TextAt(row, 6, 5), "     ") << row;
    EXPECT_NE(epilogue.TextAt(row, 11, 1), " ") << row;
  }
  for (int row : {7, 8, 11, 12, 13, 14, 15}) EXPECT_NE(epilogue.TextAt(row, 6, 1), " ") << row;
  for (int row : {9, 16}) EXPECT_EQ(epilogue.TextAt(row, 5, 72), std::string(72, ' ')) << row;
  for (int row = 5; row <= 18; ++row) EXPECT_EQ(epilogue.TextAt(row, 76, 1), " ") << row;
  EXPECT_EQ(epilogue.TextAt(17, 37, 7), "THE END");
}

TEST_F(area5Screen, KeysTypedAheadAreDroppedAndTheEpilogueStillWaitsForOne) {
  // Were these kept, the first would dismiss the epilogue and the rest would carry the ending
  // through to EndGame, making RunEnding true.
  h.keys.TypeAhead(std::string(97, 'k'));
  h.keys.Type(" ");
  EXPECT_FALSE(RunEnding());
  ASSERT_GE(h.keys.WaitScreens().size(), 2u);
  EXPECT_EQ(h.keys.WaitScreens()[0].TextAt(17, 37, 7), "THE END");
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"Your Score: 0 out of a possible 300."});
}

struct FinalScore {
  float score;
  std::vector<std::string> boxes;
};

TEST_F(area5Screen, ThePraiseComesOnlyWithExactlyThreeHundred) {
  // A number that is not negative is written with a blank where the minus would stand, hence
  // "Score: 299" but "Score:-5".
  const FinalScore cases[] = {
      {299, {"Your Score: 299 out of a possible 300."}},
      {300, {"Your Score: 300 out of a possible 300.", "Whoah!  You don't suck at this game, do you?"}},
      {301, {"Your Score: 301 out of a possible 300."}},
      {-5, {"Your Score:-5 out of a possible 300."}},
  };
  for (const FinalScore& c : cases) {
    Headless run{1};
    run.state.Score = c.score;
    // One key for the epilogue and one for each box: three for a score of 300, two for the others.
    // The credit pauses run out by themselves.
    run.keys.Type(std::string(1 + c.boxes.size(), ' '));
    Area5 area(run.machine, run.state);
    EXPECT_THROW(area.Ending(), EndGame);
    EXPECT_EQ(run.Messages(), c.boxes) << NumberText(c.score);
  }
}

// Keeps the colour of the credit line's first character at every pause.
struct FadeWatcher : HeadlessFrontEnd {
  std::vector<int> shades;
  int column = 0;
  void Sleep(double seconds) override {
    shades.push_back(LastScreen().At(12, column).fg);
    HeadlessFrontEnd::Sleep(seconds);
  }
};

TEST_F(area5Screen, ACreditLineFadesInThroughGreyStaysWhiteAndFadesOut) {
  FadeWatcher front;
  const std::string first = CreditLines().front();
  front.column = 40 - static_cast<int>(first.size()) / 2;
  front.Type("  ");  // the epilogue and the score
  Machine machine(front, MachineOptions{false, 1});
  GameState state;
  Area5 area(machine, state);
  EXPECT_THROW(area.Ending(), EndGame);
  ASSERT_GE(front.shades.size(), 4u);
  // Two steps of grey in and two out; white is absent because that pause is a wait for a key and
  // does not go through Sleep.
  EXPECT_EQ(std::vector<int>(front.shades.begin(), front.shades.begin() + 4), (std::vector<int>{8, 7, 7, 8}));
  // Every line is shown white, centred on row 12, while it waits.
  std::vector<std::string> shown;
  for (const TextScreen& s : front.WaitScreens()) {
    if (s.RowText(5) != std::string(80, ' ')) continue;  // the epilogue and the score box
    const std::string row = s.RowText(12);
    const auto start = row.find_first_not_of(' ');
    // A blank row gives npos, and substr would throw on it.
    if (start == std::string::npos) continue;
    const std::string text = row.substr(start, row.find_last_not_of(' ') - start + 1);
    EXPECT_EQ(static_cast<int>(start) + 1, 40 - static_cast<int>(text.size()) / 2) << text;
    EXPECT_EQ(s.At(12, static_cast<int>(start) + 1).fg, 15) << text;
    EXPECT_EQ(s.At(12, static_cast<int>(start) + 1).bg, 0) << text;
    shown.push_back(text);
  }
  EXPECT_EQ(shown, CreditLines());
  // The last screen: the last line faded to black.
  EXPECT_EQ(machine.Screen().At(12, 24).fg, 0);
}

TEST_F(area5Screen, TheCastListNamesTheFrameAndTheShadeByTheirGlyphs) {
  const std::vector<std::string> lines = CreditLines();
  ASSERT_EQ(lines.size(), 19u);
  // Each escape is the code just named, in hex: 184 is b8, 213 is d5. The closing bracket also
  // ends the escape, which would otherwise swallow any hex digit after it.
  EXPECT_EQ(lines[3], "Characters 184 (\xb8), 190(\xbe), 212(\xd4), and 213(\xd5) as The Border");
  EXPECT_EQ(lines[4], "Featuring Character 176 (\xb0) as The Background");
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 79u) << line;
    // The credits are jokes, not a note of whom they are about.
    for (const char* standIn : {"a Film Director", "a Certain Pop Singer", "a Stand-Up Comedian"})
      EXPECT_EQ(line.find(standIn), std::string::npos) << line;
  }
}

TEST_F(area5Screen, AKeyEndsACreditPauseEarlyButNeverShortensTheFades) {
  auto creditsTime = [](int keysDuringCredits) {
    Headless run{1};
    // Two keys go to the epilogue and the score box, as a score of 0 brings no praise; the rest
    // fall to the credit pauses.
    run.keys.Type(std::string(2 + keysDuringCredits, ' '));
    Area5 area(run.machine, run.state);
    const double start = run.keys.VirtualTime();
    EXPECT_THROW(area.Ending(), EndGame);
    return run.keys.VirtualTime() - start;
  };
  // Nineteen lines, four fade steps each, 0.15 seconds a step: 11.4 seconds. Unbroken pauses add 4
  // seconds a line, so no keys give 87.4, one key 83.4 and nineteen keys 11.4.
  const double fades = 19 * 4 * 0.15;
  EXPECT_NEAR(creditsTime(0), fades + 19 * 4.0, 1e-6);
  EXPECT_NEAR(creditsTime(19), fades, 1e-6);
  EXPECT_NEAR(creditsTime(1), fades + 18 * 4.0, 1e-6);
}

}  // namespace
}  // namespace gf::test
