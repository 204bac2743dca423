// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace gf {
namespace {

// Checks how music strings become timed tones, and how tones spend time on the machine's clock.
// The string tests feed a MusicPlayer, whose style, length, tempo and octave persist from one
// Parse to the next, and compare the tones it returns with a table. A second table holds strings
// that must be refused without changing those settings. The sound tests go through a Machine
// instead, whose front end records each tone with its starting time.
constexpr double kA3 = 220.0, kA4 = 440.0, kA2 = 110.0;
// These names follow the usual pitch numbering, where A4 is 440 hertz. The music strings count
// octaves one lower, so "O3 A" is kA4. The values are equal-tempered steps from it: D4 is 7
// semitones down, 440 * 2^(-7/12) = 293.6648.
constexpr double kD4 = 293.6648, kCSharp4 = 277.1826, kC4 = 261.6256;

// A silence is written as a tone of 0 hertz, so gaps and pauses count as entries in the expected
// list.
struct MusicCase {
  const char* name;
  std::vector<std::string> strings;  // played one after another on one player
  std::vector<Tone> tones;           // of the last string
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class MusicTest : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicTest, TurnsTheStringIntoTimedTones) {
  MusicPlayer player;
  std::vector<Tone> got;
  // Each pass overwrites the result, so earlier strings matter just for the settings they leave in
  // the player.
  for (const std::string& s : GetParam().strings) got = player.Parse(s);
  const auto& want = GetParam().tones;
  // This has to stop the test on a mismatch, because the loop indexes both lists by the expected
  // size.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    // The pitch tolerance covers the constants above, which are rounded to four decimals; lengths
    // need room just for floating-point error.
    EXPECT_NEAR(got[i].hertz, want[i].hertz, 0.01) << "tone " << i;
    EXPECT_NEAR(got[i].seconds, want[i].seconds, 1e-9) << "tone " << i;
  }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits. Each dot multiplies the length by 1.5, so two dots give 0.5 * 1.5 * 1.5 = 1.125 seconds.
// Octave steps stop at 0 and 6, which leaves the last A there at 3520 hertz. Note numbers count
// semitones from 1 at the C of octave 0: 46 is 1 + 3 * 12 + 9, the A of octave 3, and 0 is a rest.
INSTANTIATE_TEST_SUITE_P(
    Macros, MusicTest,
    ::testing::Values(
        // A quarter note at 120 a minute is half a second; normal style sounds 7/8 of it.
        MusicCase{"NormalStyleLeavesAGap", {"O3A"}, {{kA4, 0.4375}, {0, 0.0625}}},
        MusicCase{"StaccatoSoundsThreeQuarters", {"MS O3 A"}, {{kA4, 0.375}, {0, 0.125}}},
        MusicCase{"LegatoSoundsTheWholeLength", {"ML O3 A"}, {{kA4, 0.5}}},
        MusicCase{"ADefaultNoteIsOctaveFourQuarter", {"ML A"}, {{880.0, 0.5}}},
        MusicCase{"TempoSixtyDoublesTheLength", {"ML T60 O3 A"}, {{kA4, 1.0}}},
        MusicCase{"DotsLengthenByHalfEach", {"ML O3 A. A.."}, {{kA4, 0.75}, {kA4, 1.125}}},
        MusicCase{"PerNoteLengthLeavesTheLengthAlone", {"ML O3 A8 A"}, {{kA4, 0.25}, {kA4, 0.5}}},
        MusicCase{"LengthCommand", {"ML L16 O3 A"}, {{kA4, 0.125}}},
        MusicCase{"OctaveStepsUpAndDown", {"ML O2 A > A < < A"}, {{kA3, 0.5}, {kA4, 0.5}, {kA2, 0.5}}},
        MusicCase{"OctaveStepsStopAtTheEnds", {"ML O0 < O6 > A"}, {{3520.0, 0.5}}},
        MusicCase{"SharpsAndFlats", {"ML O3 C# D- C+ C"}, {{kCSharp4, 0.5}, {kCSharp4, 0.5}, {kCSharp4, 0.5}, {kC4, 0.5}}},
        MusicCase{"NoteNumbers", {"ML N46 N0"}, {{kA4, 0.5}, {0, 0.5}}},
        MusicCase{"Pauses", {"P4 P8."}, {{0, 0.5}, {0, 0.375}}},
        MusicCase{"LowerCaseAndBlanks", {"ml l64 o3 d"}, {{kD4, 240.0 / 120 / 64}}},
        // A tune played a note at a time: style, length and octave carry on.
        MusicCase{"SettingsCarryOverToTheNextString", {"MLl64o3d", "o2a"}, {{kA3, 0.03125}}},
        MusicCase{"ForegroundAndBackgroundAreAccepted", {"MF MB ML O3 A"}, {{kA4, 0.5}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  const char* text;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadMusicTest : public ::testing::TestWithParam<BadCase> {};

// The settings made first differ from the defaults of octave 4, quarter notes and tempo 120, so a
// player that reset itself on an error would fail here as well as one that kept half of the bad
// string.
TEST_P(BadMusicTest, IsRefusedAndLeavesTheSettings) {
  MusicPlayer player;
  (void)player.Parse("O2 L8 T150");
  EXPECT_THROW((void)player.Parse(GetParam().text), BadMusic);
  EXPECT_EQ(player.Octave(), 2);
  EXPECT_EQ(player.Length(), 8);
  EXPECT_EQ(player.Tempo(), 150);
}

// "O5 O7" and "O3 Z" begin with a valid octave command, and the octave must still be 2 afterwards:
// a string takes effect as a whole or not at all. Several others sit just past a limit, such as a
// length of 65 where 64 is accepted.
INSTANTIATE_TEST_SUITE_P(Macros, BadMusicTest,
                         ::testing::Values(BadCase{"UnknownLetter", "O3 Z"}, BadCase{"OctaveTooHigh", "O5 O7"},
                                           BadCase{"LengthZero", "L0"}, BadCase{"TempoTooSlow", "T31"},
                                           BadCase{"NoteLengthTooShort", "A65"}, BadCase{"OctaveWithoutNumber", "O"},
                                           BadCase{"UnknownStyle", "MX"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lengths are in ticks of 1/18.2 second, so 3 ticks last about 0.165 seconds. Sound returns after
// the tone has run its time, which is why the second tone starts exactly where the first ends.
// This holds with pacing off.
TEST(SoundTest, ToneLastsItsTicksOnTheClock) {
  HeadlessFrontEnd front;
  Machine m(front, MachineOptions{false, 1});
  const double start = front.VirtualTime();
  m.Sound(200, 3);
  m.Sound(150, 1.5);
  ASSERT_EQ(front.Tones().size(), 2u);
  EXPECT_DOUBLE_EQ(front.Tones()[0].hertz, 200);
  EXPECT_NEAR(front.Tones()[0].seconds, 3 / 18.2, 1e-12);
  EXPECT_NEAR(front.Tones()[1].at - start, 3 / 18.2, 1e-9);
  EXPECT_NEAR(front.VirtualTime() - start, 4.5 / 18.2, 1e-9);
}

TEST(SoundTest, MusicWaitsThroughTheClock) {
  HeadlessFrontEnd front;
  Machine m(front, MachineOptions{false, 1});
  const double start = front.VirtualTime();
  m.Play("T120 O3 A B");
  EXPECT_NEAR(front.VirtualTime() - start, 1.0, 1e-9);
  // Two notes make four entries because each is followed by its gap: 0.4375 + 0.0625 seconds.
  // Entry 2 is therefore the B, starting at half a second.
  ASSERT_EQ(front.Tones().size(), 4u);
  EXPECT_NEAR(front.Tones()[2].at - start, 0.5, 1e-9);
}

TEST(SoundTest, WithoutASpeakerToneIsAWaitOfTheSameLength) {
  HeadlessFrontEnd front;
  // The first ability is pixels, the second the speaker. 18.2 ticks come to one second, which must
  // pass even though no tone is recorded.
  front.WithAbilities({true, false});
  Machine m(front, MachineOptions{false, 1});
  const double start = front.VirtualTime();
  m.Sound(440, 18.2);
  EXPECT_TRUE(front.Tones().empty());
  EXPECT_NEAR(front.VirtualTime() - start, 1.0, 1e-9);
}

}  // namespace
}  // namespace gf
