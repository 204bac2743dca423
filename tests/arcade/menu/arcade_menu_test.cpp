// SPDX-License-Identifier: GPL-3.0-or-later
// The Goofcade's menu and speed screen cell by cell, speed.gf2 in every
// state, the games' table, and the way back to the mall with the state
// block as it came.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "arcade/arcade.h"
#include "arcade/speed_file.h"
#include "areas/area3/area3.h"
#include "state/number_form.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf::arcade {
namespace {

using test::Headless;
using test::TempFolder;
constexpr unsigned char kMark = 175;
constexpr unsigned char kShade = 177;

struct ArcadeRig {
  TempFolder folder;
  Headless h;
  ArcadeSetup setup;

  ArcadeRig() {
    setup.folder = folder.Path();
    setup.dataFolders = {folder.Path()};
    h.state.CurrentRoom = "mall3";
    h.state.CurrentArea = "gfar3";
    h.state.Score = 42;
    h.state.ItemCount = 3;
  }
  // Runs the arcade until it hands over or the keys run out.
  std::string Run() {
    std::unique_ptr<Program> arcade = MakeArcadeWith(h.machine, h.state, setup);
    return h.RunProgram(*arcade);
  }
  HeadlessFrontEnd& Keys() { return h.keys; }
  void Check(std::function<void()> check) { h.keys.Then(std::move(check)); }
  void RunChecks() {
    for (auto& check : h.keys.TakePendingChecks()) check();
  }
  void ToSpeedScreen() { Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter); }
  // The bar's length: its cells of medium shade from column 24.
  int Bar() const {
    int n = 0;
    while (n < 32 && h.At(12, 24 + n).ch == kShade) ++n;
    return n;
  }
};

void ExpectText(const Headless& h, int row, int col, const std::string& text, int fg, int bg) {
  EXPECT_EQ(h.Text(row, col, static_cast<int>(text.size())), text) << "row " << row;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    EXPECT_EQ(h.At(row, col + i).fg, fg) << text << " at row " << row << " col " << col + i;
    EXPECT_EQ(h.At(row, col + i).bg, bg) << text << " at row " << row << " col " << col + i;
  }
}

int MarkRow(const Headless& h) {
  int found = 0;
  for (int row = 1; row <= 24; ++row)
    if (h.At(row, 29).ch == kMark) found = found ? -1 : row;
  return found;
}

void ExpectMenu(const Headless& h) {
  EXPECT_EQ(h.Text(1, 9, 11), "Goofhike II") << "the launcher's banner";
  EXPECT_EQ(h.At(2, 1).ch, 176) << "the launcher's shaded backdrop";
  EXPECT_EQ(h.At(24, 64).ch, 176) << "no score bar";
  EXPECT_EQ(h.At(7, 20).ch, 213);
  EXPECT_EQ(h.At(7, 60).ch, 184);
  EXPECT_EQ(h.At(18, 20).ch, 212);
  EXPECT_EQ(h.At(18, 60).ch, 190);
  EXPECT_EQ(h.At(19, 19).bg, 8) << "the window's shadow";
  ExpectText(h, 7, 36, "[Goofcade]", 15, 7);
  ExpectText(h, 8, 26, "The World's Cheapest Arcade!", 4, 7);
  const char* items[] = {"Mopman - The Lost Levels", "Bouncebox", "Meatzapper II Preview", "SET GAME SPEED",
                         "RETURN TO MALL"};
  for (int i = 0; i < 5; ++i) ExpectText(h, 10 + i, 31, items[i], 1, 7);
  ExpectText(h, 16, 22, "SOME GAMES MAY NOT WORK WITH WIN '95!", 0, 7);
  EXPECT_EQ(h.Text(15, 21, 39), std::string(39, ' '));
  EXPECT_EQ(h.At(10, 29).ch, kMark);
  EXPECT_EQ(h.At(10, 29).fg, 0) << "the mark in the warning's colour";
  EXPECT_EQ(MarkRow(h), 10);
  EXPECT_EQ(h.Row(25), std::string(80, ' ')) << "the key line is hidden";
}

TEST(arcadeMenu, TheMenuCellByCell) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  r.h.machine.ShowKeyLine(true);  // as area 3 left it
  EXPECT_EQ(r.Run(), "");
  ExpectMenu(r.h);
  EXPECT_EQ(r.h.RowAscii(21).find("speed"), std::string::npos) << "no notice with a good file";
}

// Up on the top item and Down on the last leave the mark; "8"/"2" move it.
TEST(arcadeMenu, TheSelectorStopsAtBothEnds) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  r.Keys().Press(keys::kUp);
  r.Check([&r] { EXPECT_EQ(MarkRow(r.h), 10); });
  for (int i = 0; i < 6; ++i) r.Keys().Press("2");
  r.Check([&r] { EXPECT_EQ(MarkRow(r.h), 14); });
  r.Keys().Press("8");
  r.Check([&r] { EXPECT_EQ(MarkRow(r.h), 13); });
  r.Keys().Press("x");
  r.Run();
  r.RunChecks();
}

// Keys typed while the menu was drawn: twenty are dropped, the next counts.
TEST(arcadeMenu, TwentyKeysTypedAheadAreDropped) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  for (int i = 0; i < 21; ++i) r.Keys().Press(keys::kDown, HeadlessFrontEnd::Arrival::WithPrevious);
  r.Check([&r] { EXPECT_EQ(MarkRow(r.h), 11); });
  r.Keys().Press("x");
  r.Run();
  r.RunChecks();
}

struct LeaveCase {
  const char* name;
  std::vector<Key> keys;
};

class arcadeLeave : public testing::TestWithParam<LeaveCase> {};

TEST_P(arcadeLeave, BackToTheMallWithTheBlockUnchanged) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  const GameState before = r.h.state;
  for (const Key& k : GetParam().keys) r.Keys().Press(k);
  EXPECT_EQ(r.Run(), kMallProgram);
  EXPECT_EQ(r.h.state, before);
  EXPECT_EQ(r.h.Screen().Fg(), 15);
  EXPECT_EQ(r.h.Screen().Bg(), 1);
  EXPECT_TRUE(r.h.Screen().KeyLineShown());
  EXPECT_EQ(r.folder.Get(kSpeedFileName), " 8000 \r\n") << "leaving writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, arcadeLeave,
    testing::Values(LeaveCase{"esc_on_the_first_item", {keys::kEsc}},
                    LeaveCase{"esc_on_set_game_speed", {keys::kDown, keys::kDown, keys::kDown, keys::kEsc}},
                    LeaveCase{"return_to_mall", {keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter}}),
    [](const auto& info) { return std::string(info.param.name); });

// From the mall going south, Esc, and the mall again: the player stands in
// mall3 with the F-key line shown, score and items as they were.
TEST(arcadeMenu, FromTheMallAndBackThroughTheRunner) {
  TempFolder folder;
  Headless h;
  ArcadeSetup setup;
  setup.folder = folder.Path();
  h.registry = test::TestRegistry({{"gfar3.dat", MakeArea3},
                                   {kArcadeName, [&setup](Machine& m, GameState& s) { return MakeArcadeWith(m, s, setup); }}});
  h.state.CurrentRoom = "mall3";
  h.state.Score = 40;
  h.machine.ShowKeyLine(true);
  h.keys.Line("s");
  h.keys.Then([&h] {
    ExpectMenu(h);
    EXPECT_EQ(h.state.CurrentRoom, "mall3");
  });
  h.keys.Press(keys::kEsc);
  h.keys.Then([&h] {
    EXPECT_NE(h.RowAscii(9).find("[Mall]"), std::string::npos) << h.RowAscii(9);
    EXPECT_TRUE(h.Screen().KeyLineShown());
    EXPECT_NE(h.Row(25), std::string(80, ' '));
  });
  h.keys.Press(" ");
  const GameState before = h.state;
  const std::vector<std::string> started = h.RunGame("gfar3.dat");
  for (auto& check : h.keys.TakePendingChecks()) check();
  EXPECT_EQ(started, (std::vector<std::string>{"gfar3.dat", kArcadeName, "gfar3.dat"}));
  EXPECT_EQ(h.state.CurrentRoom, "mall3");
  EXPECT_EQ(h.state.Score, before.Score);
  EXPECT_EQ(h.state.ItemCount, before.ItemCount);
}

TEST(arcadeSpeed, TheSpeedScreenCellByCell) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  r.ToSpeedScreen();
  r.Run();
  const Headless& h = r.h;
  EXPECT_EQ(h.At(9, 15).ch, 213);
  EXPECT_EQ(h.At(9, 65).ch, 184);
  EXPECT_EQ(h.At(16, 15).ch, 212);
  EXPECT_EQ(h.At(16, 65).ch, 190);
  EXPECT_EQ(h.At(10, 16).bg, 2);
  ExpectText(h, 9, 31, "[Select Game Speed]", 15, 2);
  ExpectText(h, 11, 22, "Slow                            Fast", 15, 2);
  ExpectText(h, 13, 26, "Use <- and -> to select speed", 15, 2);
  ExpectText(h, 14, 20, "Press ENTER to confirm or ESC to cancel.", 15, 2);
  for (int c = 24; c < 40; ++c) {
    EXPECT_EQ(h.At(12, c).ch, kShade) << "col " << c;
    EXPECT_EQ(h.At(12, c).fg, 4);
    EXPECT_EQ(h.At(12, c).bg, 0);
  }
  ExpectText(h, 12, 40, std::string(16, ' '), 15, 0);
  EXPECT_EQ(h.At(12, 23).bg, 2);
  EXPECT_EQ(h.At(12, 56).bg, 2);
}

struct EndCase {
  const char* name;
  const char* file;
  int bar;
  Key outward;  // the key that would pass the end
};

class arcadeSpeedEnds : public testing::TestWithParam<EndCase> {};

TEST_P(arcadeSpeedEnds, TheBarStopsAtItsEnds) {
  const EndCase& e = GetParam();
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, e.file);
  r.ToSpeedScreen();
  r.Check([&r, &e] { EXPECT_EQ(r.Bar(), e.bar); });
  r.Keys().Press(e.outward).Press(e.outward);
  r.Check([&r, &e] { EXPECT_EQ(r.Bar(), e.bar) << "nothing past the end"; });
  r.Keys().Press(keys::kEnter);
  r.Run();
  r.RunChecks();
  EXPECT_EQ(r.folder.Get(kSpeedFileName), SpeedFileText(ParseSpeed(e.file).value()));
}

INSTANTIATE_TEST_SUITE_P(Ends, arcadeSpeedEnds,
                         testing::Values(EndCase{"fastest_right_arrow", " 0 \r\n", 32, keys::kRight},
                                         EndCase{"fastest_six", " 0 \r\n", 32, "6"},
                                         EndCase{"slowest_left_arrow", " 16000 \r\n", 0, keys::kLeft},
                                         EndCase{"slowest_four", " 16000 \r\n", 0, "4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Esc after moving: the speed and the file as they were (a file the game
// would not have written that way stays byte for byte).
TEST(arcadeSpeed, EscAfterMovingKeepsTheOldSpeedAndFile) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, "8000\n");
  r.ToSpeedScreen();
  r.Keys().Press(keys::kRight).Press("6").Press(keys::kLeft).Press(keys::kRight);
  r.Check([&r] { EXPECT_EQ(r.Bar(), 18); });
  r.Keys().Press(keys::kEsc);
  r.Check([&r] { ExpectMenu(r.h); });
  r.ToSpeedScreen();
  r.Check([&r] { EXPECT_EQ(r.Bar(), 16) << "the old speed"; });
  r.Keys().Press(keys::kEsc);
  r.Run();
  r.RunChecks();
  EXPECT_EQ(r.folder.Get(kSpeedFileName), "8000\n");
  EXPECT_FALSE(r.folder.Has(PendingName(kSpeedFileName)));
}

TEST(arcadeSpeed, EnterWritesTheFileEvenUnmoved) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, "8000\n");
  r.ToSpeedScreen();
  r.Keys().Press(keys::kEnter);
  r.Check([&r] { ExpectMenu(r.h); });
  r.Run();
  r.RunChecks();
  EXPECT_EQ(r.folder.Get(kSpeedFileName), " 8000 \r\n");
}

// The speed moved and confirmed reaches the games and the file; "4" and
// "6" move the bar like the arrows; a key that means nothing redraws nothing.
void ShowTheSpeed(ArcadeContext& c) {
  c.m.PrintAt(1, 1, "speed" + NumberText(c.SpeedDelay) + " ");
  c.m.WaitKey();
}

// The built games with the first one showing the speed instead.
std::vector<ArcadeGameEntry> FirstGameShowsTheSpeed() {
  std::vector<ArcadeGameEntry> games(ArcadeGames().begin(), ArcadeGames().end());
  games.front().play = ShowTheSpeed;
  return games;
}

TEST(arcadeSpeed, AConfirmedSpeedReachesTheGamesAndTheFile) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  r.setup.games = FirstGameShowsTheSpeed();
  r.ToSpeedScreen();
  r.Keys().Press(keys::kLeft).Press("4").Press("4").Press("6");
  r.Check([&r] { EXPECT_EQ(r.Bar(), 14); });
  r.Keys().Press("x");
  r.Check([&r] { EXPECT_EQ(r.Bar(), 14); });
  r.Keys().Press(keys::kEnter);
  r.Keys().Press(keys::kEnter);  // the first item: the game that shows the speed
  r.Check([&r] { EXPECT_EQ(r.h.Text(1, 1, 11), "speed 9000 "); });
  r.Keys().Press(" ");
  r.Check([&r] { ExpectMenu(r.h); });
  r.Keys().Press(keys::kEsc);
  EXPECT_EQ(r.Run(), kMallProgram);
  r.RunChecks();
  EXPECT_EQ(r.folder.Get(kSpeedFileName), " 9000 \r\n");
}

// A game more is a row more in the games' table: the menu lists it below
// the others, grows by a row, and its choice plays it; the speed screen
// and the way back move down a row.
void SayHello(ArcadeContext& c) {
  c.m.PrintAt(1, 1, "hello");
  c.m.WaitKey();
}

TEST(arcadeMenu, AFourthGameIsOneRowOfTheTable) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  std::vector<ArcadeGameEntry> games(ArcadeGames().begin(), ArcadeGames().end());
  games.push_back({"Hello World Deluxe", SayHello});
  r.setup.games = games;
  r.Check([&r] {
    ExpectText(r.h, 13, 31, "Hello World Deluxe", 1, 7);
    ExpectText(r.h, 14, 31, "SET GAME SPEED", 1, 7);
    ExpectText(r.h, 15, 31, "RETURN TO MALL", 1, 7);
    ExpectText(r.h, 17, 22, "SOME GAMES MAY NOT WORK WITH WIN '95!", 0, 7);
    EXPECT_EQ(r.h.At(19, 20).ch, 212) << "the window's bottom a row lower";
  });
  r.Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter);
  r.Check([&r] { EXPECT_EQ(r.h.Text(1, 1, 5), "hello"); });
  r.Keys().Press(" ");
  for (int i = 0; i < 5; ++i) r.Keys().Press(keys::kDown);
  r.Check([&r] { EXPECT_EQ(MarkRow(r.h), 15) << "the mark stops at the way back"; });
  r.Keys().Press(keys::kEnter);
  EXPECT_EQ(r.Run(), kMallProgram);
  r.RunChecks();
}

struct BadFile {
  const char* name;
  std::optional<std::string> bytes;  // nullopt: no file
  SpeedFileState state;
};

class arcadeBadSpeedFile : public testing::TestWithParam<BadFile> {};

// The middle speed and one line saying so, until Enter writes a good file.
TEST_P(arcadeBadSpeedFile, TheMiddleSpeedAndALineUntilWritten) {
  const BadFile& b = GetParam();
  ArcadeRig r;
  if (b.bytes) r.folder.Put(kSpeedFileName, *b.bytes);
  const std::string notice = SpeedFileNotice(b.state);
  ASSERT_FALSE(notice.empty());
  ASSERT_LE(notice.size(), 78u);
  r.Check([&r, &notice] {
    ExpectMenu(r.h);
    const int col = static_cast<int>(r.h.RowAscii(21).find(notice));
    ASSERT_GT(col, 0) << r.h.RowAscii(21);
    ExpectText(r.h, 21, col + 1, notice, 15, 4);
  });
  r.ToSpeedScreen();
  r.Check([&r] { EXPECT_EQ(r.Bar(), 16); });
  r.Keys().Press(keys::kEnter);
  r.Check([&r] {
    ExpectMenu(r.h);
    EXPECT_EQ(r.h.RowAscii(21).find("speed.gf2"), std::string::npos) << "the line goes once the file is good";
  });
  r.Keys().Press(keys::kEsc);
  EXPECT_EQ(r.Run(), kMallProgram);
  r.RunChecks();
  EXPECT_EQ(r.folder.Get(kSpeedFileName), " 8000 \r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, arcadeBadSpeedFile,
    testing::Values(BadFile{"missing", std::nullopt, SpeedFileState::Missing},
                    BadFile{"empty", "", SpeedFileState::Empty},
                    BadFile{"blank_lines", "  \r\n\r\n", SpeedFileState::Empty},
                    BadFile{"a_word", "fast\r\n", SpeedFileState::Garbled},
                    BadFile{"too_slow", " 16500 \r\n", SpeedFileState::Garbled},
                    BadFile{"negative", "-500\r\n", SpeedFileState::Garbled},
                    BadFile{"trailing_letters", "8000abc\r\n", SpeedFileState::Garbled},
                    BadFile{"huge_exponent", "1e400\r\n", SpeedFileState::Garbled},
                    BadFile{"not_a_number", "nan\r\n", SpeedFileState::Garbled},
                    BadFile{"first_line_empty", "\r\n8000\r\n", SpeedFileState::Garbled},
                    BadFile{"binary", std::string("\x00\xff\x80\x01", 4), SpeedFileState::Garbled}),
    [](const auto& info) { return std::string(info.param.name); });

// A speed between the bar's steps, written by hand, is a speed: the games
// get it as it is, and the bar shows the nearest whole number of cells.
struct BetweenSteps {
  const char* file;
  double speed;
  int bar;
};

class arcadeSpeedBetweenSteps : public testing::TestWithParam<BetweenSteps> {};

TEST_P(arcadeSpeedBetweenSteps, IsASpeedWithTheNearestBar) {
  const BetweenSteps& b = GetParam();
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, b.file);
  r.setup.games = FirstGameShowsTheSpeed();
  r.Keys().Press(keys::kEnter);
  r.Check([&r, &b] {
    EXPECT_EQ(r.h.Text(1, 1, 6 + static_cast<int>(NumberText(static_cast<float>(b.speed)).size())),
              "speed" + NumberText(static_cast<float>(b.speed)) + " ");
    EXPECT_EQ(r.h.RowAscii(21).find("speed.gf2"), std::string::npos) << "no notice: the file is good";
  });
  r.Keys().Press(" ");
  r.ToSpeedScreen();
  r.Check([&r, &b] { EXPECT_EQ(r.Bar(), b.bar); });
  r.Keys().Press(keys::kEsc);
  r.Run();
  r.RunChecks();
  EXPECT_EQ(r.folder.Get(kSpeedFileName), b.file) << "Esc leaves the file";
}

INSTANTIATE_TEST_SUITE_P(Files, arcadeSpeedBetweenSteps,
                         testing::Values(BetweenSteps{" 7250 \r\n", 7250, 17}, BetweenSteps{"8001\r\n", 8001, 16},
                                         BetweenSteps{" 260 \r\n", 260, 31}, BetweenSteps{"15800\n", 15800, 0},
                                         BetweenSteps{" 7400.5 \r\n", 7400.5, 17}));

// Fields as the game reads them: blanks dropped, up to a comma, any line end.
TEST(arcadeSpeed, GoodFilesReadAsTheirSpeed) {
  const std::pair<const char*, int> cases[] = {{" 8000 \r\n", 8000}, {"0", 0},       {"16000\n", 16000},
                                               {" 500 , 3\r\n", 500}, {"1.5E+04\r", 15000}, {"7500.0\r\n", 7500}};
  for (const auto& [bytes, speed] : cases) EXPECT_EQ(ParseSpeed(bytes), speed) << bytes;
  EXPECT_EQ(SpeedFileText(0), " 0 \r\n");
  EXPECT_EQ(SpeedFileText(16000), " 16000 \r\n");
}

// A speed.gf2 that is a folder cannot be read: the middle speed, the line
// with the system's reason,
// and Enter says the speed could not be kept without touching the folder.
TEST(arcadeSpeed, AFileThatCannotBeReadOrWritten) {
  ArcadeRig r;
  std::filesystem::create_directory(r.folder / kSpeedFileName);
  r.Check([&r] {
    EXPECT_NE(r.h.RowAscii(21).find("speed.gf2: Is a directory: middle speed until you set one."), std::string::npos);
  });
  r.ToSpeedScreen();
  r.Keys().Press(keys::kLeft).Press(keys::kEnter);
  r.Keys().Press(" ");  // the message
  r.Check([&r] { ExpectMenu(r.h); });
  r.ToSpeedScreen();
  r.Check([&r] { EXPECT_EQ(r.Bar(), 15) << "the new speed holds for this visit"; });
  r.Keys().Press(keys::kEsc);
  r.Run();
  r.RunChecks();
  EXPECT_EQ(r.h.Messages(), (std::vector<std::string>{"Could not write speed.gf2: the speed lasts till you leave."}));
  EXPECT_TRUE(std::filesystem::is_directory(r.folder / kSpeedFileName));
}

// A write that fails at the last moment leaves the old file.
TEST(arcadeSpeed, AFailedWriteKeepsTheOldFile) {
  ArcadeRig r;
  r.folder.Put(kSpeedFileName, " 8000 \r\n");
  r.setup.beforeReplace = [] { return false; };
  r.ToSpeedScreen();
  r.Keys().Press(keys::kRight).Press(keys::kEnter);
  r.Keys().Press(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages().size(), 1u);
  EXPECT_EQ(r.folder.Get(kSpeedFileName), " 8000 \r\n");
}

}  // namespace
}  // namespace gf::arcade

namespace gf::arcade {
namespace {

// The speeds in real time: the fastest still sleeps each step (nothing
// spins), the slowest is slow but a game still moves, and every step
// slower than the one before.
TEST(arcadeSpeed, EverySpeedIsAPlayableWait) {
  test::Headless h;
  Random rng;
  ArcadeContext c{h.machine, rng, 8000, {}};
  double before = 0;
  for (int speed = kFastestSpeed; speed <= kSlowestSpeed; speed += kSpeedStep) {
    const double start = h.keys.VirtualTime();
    WaitLoopUnits(c, speed);
    const double took = h.keys.VirtualTime() - start;
    EXPECT_GT(took, before) << "speed " << speed;
    before = took;
  }
  const double start = h.keys.VirtualTime();
  WaitLoopUnits(c, kFastestSpeed);
  EXPECT_GE(h.keys.VirtualTime() - start, 0.005) << "the fastest step";
  EXPECT_LE(before, 0.25) << "the slowest step";
}

}  // namespace
}  // namespace gf::arcade

namespace gf::arcade {
namespace {

// Whatever speed.gf2 holds, the reader gives a speed the bar can show, or
// says the file is bad: thousands of number-like and random files.
TEST(arcadeSpeed, AnyFileGivesASpeedTheBarCanShow) {
  std::mt19937 dice(16);
  const std::string alphabet = "0123456789 .,-+eE\r\n\t\x7f";
  TempFolder folder;
  FileStore files(folder.Path());
  for (int i = 0; i < 3000; ++i) {
    std::string bytes;
    const int length = static_cast<int>(dice() % 12);
    for (int k = 0; k < length; ++k)
      bytes += (dice() % 4 == 0) ? static_cast<char>(dice() % 256) : alphabet[dice() % alphabet.size()];
    if (const std::optional<double> speed = ParseSpeed(bytes)) {
      EXPECT_GE(*speed, kFastestSpeed) << testing::PrintToString(bytes);
      EXPECT_LE(*speed, kSlowestSpeed) << testing::PrintToString(bytes);
    }
    if (i % 100 == 0) {
      folder.Put(kSpeedFileName, bytes);
      const SpeedRead read = ReadSpeed(files);
      EXPECT_EQ(read.state == SpeedFileState::Ok, ParseSpeed(bytes).has_value()) << testing::PrintToString(bytes);
      EXPECT_GE(read.speed, kFastestSpeed);
      EXPECT_LE(read.speed, kSlowestSpeed);
    }
  }
}

}  // namespace
}  // namespace gf::arcade
