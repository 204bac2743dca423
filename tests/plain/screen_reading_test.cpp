// Reading the screen as lines: windows, boxes over them, menus, text drawn
// again, and what is left of a line a later window covers.
#include "platform/plain/screen_reading.h"

#include <gtest/gtest.h>

#include "engine/screen/screen_helpers.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace gf::plain {
namespace {

using Lines = std::vector<std::string>;

// The tests draw on a machine's screen with the game's own helpers and ask the reader what is new.
// No keys are scripted, as nothing here waits for one. The front end is declared before the
// machine built on it.
struct ScreenReadingTest : ::testing::Test {
  HeadlessFrontEnd keys;
  Machine m{keys, MachineOptions{false, 1}};
  ScreenReader reader;
  // The reader remembers what it has told, so a Read() whose result is ignored sets the starting
  // point for the next one.
  Lines Read() { return reader.NewLines(m.Screen()); }

  // Text starts on row 10, two below the window's top, and the window grows with the number of
  // lines. An empty line is not printed, which leaves the blank row that separates paragraphs.
  void DrawRoom(const std::string& title, const std::vector<std::string>& lines) {
    DrawFramedWindow(m, 4, 8, 77, 10 + static_cast<int>(lines.size()) + 1, 1, title);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (!lines[i].empty()) m.PrintAt(10 + static_cast<int>(i), 6, lines[i]);
  }
  // A message box as ShowMessage draws it, without its wait.
  void DrawBox(const std::string& text) {
    // Centres the text on column 40: "Got it!" has 7 characters, so it starts at column 37 and its
    // window runs from 35 to 46.
    const int col = 40 - static_cast<int>(text.size()) / 2;
    DrawFramedWindow(m, col - 2, 10, col + static_cast<int>(text.size()) + 2, 14, 2, "");
    m.PrintAt(12, col, text);
  }
};

TEST_F(ScreenReadingTest, ARoomReadsAsItsTitleThenItsParagraphsOverTheBackdrop) {
  DrawTitleBackdrop(m, nullptr);
  DrawRoom("Bathroom", {"You are in a bathroom barely big enough", "to turn around in.", "", "The door is north."});
  EXPECT_EQ(Read(), (Lines{ToUtf8(BannerText()),
                           "", "[Bathroom]", "", "You are in a bathroom barely big enough", "to turn around in.", "",
                           "The door is north."}));
  EXPECT_EQ(Read(), Lines{});  // nothing new
}

TEST_F(ScreenReadingTest, ABoxOverARoomReadsAloneWithoutTheRoomsCutLines) {
  DrawRoom("Aboard Plane", {"one line of the room that runs long", "a second line of the room, long too",
                            "and a third one under the box"});
  // Tells the room first, so what the box leaves of its lines could only show up below as a false
  // novelty. The first line fills columns 6 to 40 and is cut where the box begins at 35.
  Read();
  DrawBox("Got it!");
  EXPECT_EQ(Read(), Lines{"Got it!"});
}

TEST_F(ScreenReadingTest, ARoomDrawnWithABoxAtOnceKeepsOnlyItsWholeLines) {
  // An event's box over a room just drawn: the room's lines that run on
  // under the box or its shadow are cut off, the ones that end before it whole.
  DrawRoom("Freefall", {"row ten of the room, under the box", "row eleven", "row twelve, under the box too",
                        "row thirteen", "row fourteen", "row fifteen, where the shadow falls on it", "row sixteen"});
  // 25 characters put the text at column 28 and the window's left edge at 26. Room lines start at
  // column 6, so "row eleven" ends at 15, clear of the box, while row ten's 34 characters run
  // under it. Dropped lines leave a blank one in the result.
  DrawBox("A gerbil falls out of it.");
  EXPECT_EQ(Read(), (Lines{"[Freefall]", "", "row eleven", "", "row thirteen", "row fourteen", "", "row sixteen", "",
                           "A gerbil falls out of it."}));
}

// Drawing the window again counts as new even with the same words, as after "look". The banner and
// the score lie outside the window and are told only when their text differs, as when 5 becomes 7.
TEST_F(ScreenReadingTest, TextDrawnAgainIsReadAgainButUnchangedLooseTextIsNot) {
  DrawTitleBackdrop(m, nullptr);
  DrawRoom("Mattress", {"Paths lead off."});
  m.Colour(15, 5);
  m.PrintAt(24, 64, "Score: 5");
  Read();
  DrawTitleBackdrop(m, nullptr);  // a drawing pass after "look"
  DrawRoom("Mattress", {"Paths lead off."});
  m.Colour(15, 5);
  m.PrintAt(24, 64, "Score: 5");
  EXPECT_EQ(Read(), (Lines{"[Mattress]", "", "Paths lead off."}));
  m.PrintAt(24, 64, "Score: 7");
  EXPECT_EQ(Read(), Lines{"Score: 7"});
}

// "-- More --" is the same text in the same place on both pages, but clearing the screen makes it
// new again.
TEST_F(ScreenReadingTest, AClearedScreenIsANewPageEvenForTheSameText) {
  for (const char* page : {"page one", "page two"}) {
    m.Cls();
    m.PrintAt(1, 1, page);
    m.PrintAt(24, 1, "-- More --");
    EXPECT_EQ(Read(), (Lines{page, "-- More --"}));
  }
}

TEST_F(ScreenReadingTest, AMenuIsNumberedWithTheSelectedItemMarkedUntilAWindowComesOverIt) {
  DrawFramedWindow(m, 20, 7, 60, 18, 7, "Goofhike II", TitleColumn::Launcher);
  const std::vector<std::string> items = {"Return to Game", "Save Game", "Start New Game", "Restore Previous Game",
                                          "Set Up F-Keys", "View Instructions", "Quit"};
  for (std::size_t i = 0; i < items.size(); ++i) m.PrintAt(10 + static_cast<int>(i), 31, items[i]);
  m.PrintAt(10, 29, std::string(1, cp437::kMenuMark));
  Read();
  m.PrintAt(10, 29, " ");  // the mark moves down to Quit
  m.PrintAt(16, 29, std::string(1, cp437::kMenuMark));
  // Found from the screen alone, by the mark in column 29. Selected() counts from 1 here: the mark
  // is on row 16 and the items begin on row 10, which makes it the seventh.
  const std::optional<Menu> menu = FindMenu(m.Screen());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->Count(), 7);
  EXPECT_EQ(menu->Selected(), 7);
  // Only the mark changed, yet the whole list is read again, without its title.
  EXPECT_EQ(Read(), (Lines{"  1. Return to Game", "  2. Save Game", "  3. Start New Game", "  4. Restore Previous Game",
                           "  5. Set Up F-Keys", "  6. View Instructions", "* 7. Quit"}));

  // This window covers rows 10 to 14, so the mark on row 16 is still on the screen. The menu must
  // not be found all the same, because the window over it has taken its place.
  DrawFramedWindow(m, 20, 10, 60, 14, 1, "Quit Game", TitleColumn::Launcher);
  m.PrintAt(12, 22, "Are you sure you want to quit? (Y/N)");
  EXPECT_FALSE(FindMenu(m.Screen()));
  EXPECT_EQ(Read(), (Lines{"[Quit Game]", "", "Are you sure you want to quit? (Y/N)"}));
}

// The item's own number must equal its place in the list to replace the added one: "3 -hiker" is
// third and stays as it is, while the 12 of "12 Monkeys" is part of the name of item 1.
TEST(MenuItemLine, NumbersAnItemUnlessItCarriesItsOwnNumber) {
  const struct {
    int number;
    bool selected;
    const char* text;
    const char* line;
  } cases[] = {
      {1, true, "Start New Game", "* 1. Start New Game"},
      {2, false, "Quit", "  2. Quit"},
      {3, false, "3 -hiker", "  3 -hiker"},          // a save slot
      {1, false, "12 Monkeys", "  1. 12 Monkeys"},   // a number that is not its own
  };
  for (const auto& c : cases) EXPECT_EQ(MenuItemLine(c.number, c.selected, c.text), c.line);
}

}  // namespace
}  // namespace gf::plain
