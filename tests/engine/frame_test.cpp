// SPDX-License-Identifier: GPL-3.0-or-later
// The area frame, shown on a small area of two rooms.
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

#include "engine/area_program.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

class TwoRooms : public AreaProgram {
 public:
  TwoRooms(Machine& m, GameState& s) : AreaProgram(m, s, "gfar9") {
    SetRooms({
        Room{.key = "hall",
             .describe = [] { return Description{"Hall", 12, {"     A draughty hall.", "Stairs lead down."}}; },
             .handlers = {{"look window", Say("The glass is filthy.")},
                          {"move on", [this] { SetWord(2, W(3)); Continue(); }},
                          {"move lamp", Say({"OK", "The lamp is on."})},
                          // Choosing to go on before answering still goes on.
                          {"ring rope", [this] { Continue(); Reply("The rope gives."); }},
                          {"ring *", Say("Nothing else gives.")},
                          {"look bell*", Say("It's a bell.  It's cracked.")},
                          {"go stairs", TakenAs("d")},
                          // Mistakes: a move and a second way on, or a move nowhere.
                          {"hop d", [this] { MoveTo("cellar"); Continue(); }},
                          {"hop back", [this] { Continue(); MoveTo("cellar"); }},
                          {"hop twice", [this] { Describe(); Redraw(); }},
                          {"hop out", [this] { MoveTo("garden"); }},
                          {"hop", [this] { Reply("Wheee!"); MoveTo("cellar"); }},
                          // Answered by the row above, as if "move lamp" had been typed.
                          {"get lamp", [this] {
                             Reply("You tug at the lamp.");
                             SetWord(1, "move");
                             DispatchAgain();
                           }}},
             .exits = {{"d", "cellar"}},
             .fallback = Say("Hall says no.")},
        Room{.key = "cellar",
             .describe = [] { return Description{"Cellar", 10, {"     Damp.", "", "     Very damp."}}; },
             .exits = {{"u", "hall"}},
             .fallback = SayThenDescribe("Cellar says no.")},
    });
  }
  int drawingPasses = 0;
  const Encounter* lurking = nullptr;  // turns up on the next drawing pass

 protected:
  void EventsBeforeChatter() override { ++drawingPasses; }
  void EventsAfterChatter() override {
    if (lurking) Meet(*std::exchange(lurking, nullptr));
  }
};

struct FrameTest : ::testing::Test {
  test::Headless h;
  std::unique_ptr<TwoRooms> area;
  void SetUp() override {
    h.state.CurrentRoom = "hall";
    area = std::make_unique<TwoRooms>(h.machine, h.state);
  }
  std::string Run() { return h.RunProgram(*area); }
};

TEST_F(FrameTest, TheDrawingPassShowsBackdropRoomAndWaitsWithTheRoomOnScreen) {
  Run();
  EXPECT_EQ(h.Text(10, 4, 1), "\xd5");           // window top from row 10
  EXPECT_EQ(h.Text(10, 38, 6), "[Hall]");
  EXPECT_EQ(h.Text(12, 6, 21), "     A draughty hall.");
  EXPECT_EQ(h.Text(13, 6, 17), "Stairs lead down.");
  EXPECT_EQ(h.Text(15, 4, 1), "\xd4");           // bottom two rows below the last line
  EXPECT_EQ(h.At(12, 10).bg, 11);
  EXPECT_EQ(h.Text(24, 64, 8), "Score: 0");
  EXPECT_EQ(area->drawingPasses, 1);
}

TEST_F(FrameTest, AHandlerAnswersAndEveryAnswerIsFollowedByARedraw) {
  h.keys.Line("look window").Type(" ");
  Run();
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"The glass is filthy."});
  EXPECT_EQ(area->drawingPasses, 2);
}

TEST_F(FrameTest, LookAloneAroundOrAreaRedrawsAndOtherLooksReachTheRoom) {
  for (const char* line : {"look", "look around", "look area"}) h.keys.Line(line);
  h.keys.Line("look door").Type(" ");
  Run();
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"Hall says no."});
  EXPECT_EQ(area->drawingPasses, 5);
}

TEST_F(FrameTest, HandlersCanRewriteWordsForTheRowsAfterThem) {
  h.keys.Line("move on lamp").Type("  ");
  h.keys.Line("go stairs");
  Run();
  EXPECT_EQ(h.Messages(), (std::vector<std::string>{"OK", "The lamp is on."}));
  EXPECT_EQ(h.state.CurrentRoom, "cellar");
  EXPECT_EQ(h.Text(8, 37, 8), "[Cellar]");  // three rows with a gap: window 8-14
  EXPECT_EQ(h.Text(14, 4, 1), "\xd4");
  EXPECT_EQ(h.Text(11, 6, 5), "     ");
}

TEST_F(FrameTest, AHandlerThatChoosesToGoOnGoesOnWhetherItAnswersBeforeOrAfter) {
  h.keys.Line("ring rope").Type("  ");
  Run();
  EXPECT_EQ(h.Messages(), (std::vector<std::string>{"The rope gives.", "Nothing else gives."}));
}

TEST_F(FrameTest, AHandlerCanHandItsRewrittenWordsToTheRoomAgainWithoutARedraw) {
  h.keys.Line("get lamp").Type("   ");
  Run();
  EXPECT_EQ(h.Messages(), (std::vector<std::string>{"You tug at the lamp.", "OK", "The lamp is on."}));
  EXPECT_EQ(area->drawingPasses, 2);  // the start, and once after the whole answer
}

TEST_F(FrameTest, AWordBeginningWithAPrefixMatchesItsRow) {
  for (const char* line : {"look bell", "look bellrope", "look belfry"}) h.keys.Line(line).Type(" ");
  Run();
  EXPECT_EQ(h.Messages(),
            (std::vector<std::string>{"It's a bell.  It's cracked.", "It's a bell.  It's cracked.", "Hall says no."}));
}

TEST_F(FrameTest, TheKeyThatEndsTheWaitIsTheCommandsFirstCharacter) {
  h.keys.Type("l");  // pressed while the room is shown
  h.keys.Line("ook window").Type(" ");
  Run();
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"The glass is filthy."});
}

TEST_F(FrameTest, AnEmptyLineAsksAgainInAFreshCommandWindow) {
  h.keys.Press(keys::kEnter);
  Run();
  EXPECT_EQ(area->drawingPasses, 1);
  EXPECT_EQ(h.Text(10, 36, 9), "[Command]");
  EXPECT_EQ(h.At(12, 9).bg, 0);
  EXPECT_EQ(h.At(12, 72).bg, 4);
  EXPECT_EQ(h.Text(12, 9, 1), ">");
  for (int c = 5; c <= 71; ++c) EXPECT_EQ(h.At(15, c).bg, 8) << c;  // the shadow below it
  EXPECT_EQ(h.At(15, 72).ch, 205);                                    // the hall's border beside it
}

TEST_F(FrameTest, ALeadingBlankDrawsTheDescriptionInsteadOfTheFallback) {
  h.keys.Line(" jump");
  Run();
  EXPECT_TRUE(h.Messages().empty());
  EXPECT_EQ(area->drawingPasses, 2);  // the command pass fell through to the events
  EXPECT_EQ(h.Text(10, 38, 6), "[Hall]");
}

TEST_F(FrameTest, ALineOfFillerWordsAloneGetsTheFallbackOnceAndThenANewCommand) {
  h.keys.Line("my").Type(" ");
  h.keys.Line("look window").Type(" ");
  Run();
  EXPECT_EQ(h.Messages(), (std::vector<std::string>{"Hall says no.", "The glass is filthy."}));
  EXPECT_EQ(area->drawingPasses, 3);
}

TEST_F(FrameTest, TheFallbackThenDescriptionFormSkipsTheRedraw) {
  h.state.CurrentRoom = "cellar";
  h.keys.Line("dance").Type(" ");
  h.keys.Line("u");
  Run();
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"Cellar says no."});
  // one drawing pass, one command pass through the description, then the hall's
  EXPECT_EQ(area->drawingPasses, 3);
  EXPECT_EQ(h.state.CurrentRoom, "hall");
}

TEST_F(FrameTest, KeysTypedAfterAMessageBoxClosesAreDiscardedBeforeTheRedraw) {
  h.keys.Line("look window").Type(" ").TypeAhead("garbage");
  h.keys.Line("look door").Type(" ");
  Run();
  EXPECT_EQ(h.Messages(), (std::vector<std::string>{"The glass is filthy.", "Hall says no."}));
}

TEST_F(FrameTest, ARoomThatIsNotThereDrawsNothingAndAnswersNoRoomCommand) {
  h.state.CurrentRoom = "nowhere";
  h.keys.Line("look window");
  Run();
  EXPECT_TRUE(h.Messages().empty());
  EXPECT_EQ(h.Text(17, 6, 5), std::string(5, char(176)));  // only the backdrop
  EXPECT_EQ(h.Text(10, 36, 9), "[Command]");                // and the command window again
}

TEST_F(FrameTest, TheParrotCanSpeakTwiceBeforeTheCommandWindow) {
  h.state.Parrot = 1;
  area->engine().rng.Script({0.1, 0.7, 0.1, 0.0, 0.5});  // remark 7, remark 0, then silence
  h.keys.Type("   ");
  Run();
  auto boxes = h.Messages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "`I'm Spiffy the parrot!  I'm Spiffy the parrot!  You suck!' says Spiffy.");
  EXPECT_EQ(area->drawingPasses, 3);
}

TEST_F(FrameTest, TestModeEchoesEveryWordAndItsLength) {
  h.state.TestMode = 1;
  h.keys.Line("look  it").Type("   ").Type(" ");
  Run();
  auto boxes = h.Messages();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "look  4");
  EXPECT_EQ(boxes[1], "  0");
  EXPECT_EQ(boxes[2], "it  2");
}

// A key typed while the room is still being drawn (after the turn's own
// clearing of type-ahead) must not close a monster's announcement unseen.
TEST(FrameTypeAhead, KeysTypedWhileTheRoomIsDrawnDoNotAnswerAMonstersFirstBox) {
  test::Headless h{1, /*pacing=*/true};
  h.state.CurrentRoom = "hall";
  TwoRooms area(h.machine, h.state);
  const Encounter rat{{"A rat!", "It looks cross."},
                      {.name = "rat", .playerHealth = 5, .opponentHealth = 1, .damage = 1, .escape = 0}};
  area.lurking = &rat;
  const double backdropDrawn = h.keys.VirtualTime() + kPaceSeconds * 2000 / kPaceCells;
  h.keys.Press(" ", HeadlessFrontEnd::Arrival::AtTime, backdropDrawn + 0.01);  // while the hall's window is drawn
  h.RunProgram(area);
  EXPECT_EQ(test::MessageBoxText(h.Screen()), "A rat!");
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"A rat!"});
}

// An effect's way on is chosen once: a second choice, in either order, is
// a mistake the first run of the row finds, never a move that then shows
// the old room's fallback.
TEST(FrameFlow, AnEffectThatChoosesTwoWaysOnOrMovesNowhereIsAMistake) {
  for (const char* line : {"hop d", "hop back", "hop twice", "hop out"}) {
    test::Headless h;
    h.state.CurrentRoom = "hall";
    TwoRooms area(h.machine, h.state);
    h.keys.Line(line).Type(" ");
    EXPECT_THROW(h.RunProgram(area), std::logic_error) << line;
    EXPECT_TRUE(h.Messages().empty()) << line;  // no fallback of either room
  }
}

TEST_F(FrameTest, AMoveAfterAnAnswerRedrawsInTheNewRoom) {
  h.keys.Line("hop").Type(" ");
  Run();
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"Wheee!"});
  EXPECT_EQ(h.state.CurrentRoom, "cellar");
  EXPECT_EQ(h.Text(8, 37, 8), "[Cellar]");
}

// Mistakes in an area's room table stop the area from being built at all.
class BrokenRooms : public AreaProgram {
 public:
  BrokenRooms(Machine& m, GameState& s, int mistake) : AreaProgram(m, s, "gfar9") {
    Room hall{.key = "hall", .exits = {{"d", "cellar"}}, .fallback = Say("No.")};
    Room cellar{.key = "cellar", .handlers = {{"climb", Go("hall")}}, .fallback = Say("No.")};
    switch (mistake) {
      case 0: cellar.key = "hall"; break;                         // a key twice
      case 1: hall.exits.push_back({"n", "attic"}); break;         // an exit to a room that is not there
      case 2: cellar.handlers.push_back({"jump", Go("roof")}); break;  // a move to one
      case 3: cellar.fallback = {}; break;                        // no fallback
      default: break;
    }
    SetRooms({hall, cellar});
  }
};

TEST(RoomTable, MistakesAreFoundWhenTheAreaIsBuilt) {
  test::Headless h;
  EXPECT_NO_THROW(BrokenRooms(h.machine, h.state, -1));
  for (int mistake = 0; mistake <= 3; ++mistake)
    EXPECT_THROW(BrokenRooms(h.machine, h.state, mistake), std::logic_error) << "mistake " << mistake;
}

// A row waiting for a word the parser always rewrites never matches, so
// the table refuses it, unless it is marked as the game's own dead row;
// a mark on a row whose words all arrive is refused too.
class OneRow : public AreaProgram {
 public:
  OneRow(Machine& m, GameState& s, Handler row) : AreaProgram(m, s, "gfar9") {
    SetRooms({Room{.key = "hall", .handlers = {std::move(row)}, .fallback = Say("No.")}});
  }
};

TEST(RoomTable, ARowWithAWordTheParserRewritesIsRefusedUnlessMarked) {
  test::Headless h;
  const Action nothing = [] {};
  struct RowCase {
    Handler row;
    bool accepted;
  };
  const RowCase cases[] = {
      {{"pull lever", nothing}, false},                  // "pull" arrives as "move"
      {{"look cash|register", nothing}, false},          // one dead alternative is enough
      {{"get the banner", nothing}, false},              // filler words are dropped
      {{"kill * doors", nothing}, false},                // any position
      {{"raise flag", nothing}, false},                  // "raise" is "wave" first, then "move"
      {{DeadWords{"pull lever"}, nothing}, true},        // kept, marked, as the game's table has it
      {{DeadWords{"look how to"}, FieldIs(h.state.Score, 0), nothing}, true},
      {{DeadWords{"move lever"}, nothing}, false},       // nothing dead to mark
      {{"move lever|handle", nothing}, true},
      {{"look pul* -", nothing}, true},                  // prefixes and "-" stand for many words
  };
  for (const RowCase& c : cases) {
    if (c.accepted)
      EXPECT_NO_THROW(OneRow(h.machine, h.state, c.row)) << c.row.words;
    else
      EXPECT_THROW(OneRow(h.machine, h.state, c.row), std::logic_error) << c.row.words;
  }
}

TEST(RoomTable, TheRefusalSaysWhatThePlayerTypedAndWhatTheRoomIsShown) {
  test::Headless h;
  try {
    OneRow(h.machine, h.state, Handler("push button", [] {}));
    FAIL() << "accepted";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("room \"hall\": the row \"push button\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("makes \"push\" \"move\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace gf
