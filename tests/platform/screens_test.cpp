// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's switch between the text screen and the graphics screens.
#include <gtest/gtest.h>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace gf {
namespace {

// Checks which screen receives the machine's output as it switches between text and graphics, and
// when the front end is shown it. Tests draw through the machine, then call Present or wait for a
// key, and look at the last picture the front end was given. The front end must be declared before
// the machine that is built on it.
struct ScreensTest : ::testing::Test {
  HeadlessFrontEnd front;
  Machine m{front, MachineOptions{false, 1}};
};

TEST_F(ScreensTest, TextGoesToTheGraphicsScreenWhileItIsOn) {
  m.PrintAt(1, 1, "menu");
  m.SetScreen(ScreenMode::Graphics640x350);
  m.Colour(14);
  m.PrintAt(12, 34, "Death 'o' You");
  m.Graphics().FilledBox(0, 0, 3, 3, 1);
  front.Type("x");
  // No Present is called here: waiting for a key is what brings the drawing to the front end.
  EXPECT_EQ(m.WaitKey(), "x");
  const GraphicsScreen& shown = front.LastGraphics();
  EXPECT_EQ(shown.Pixel(0, 0), 1);
  // The 'D' of row 12, column 34 has lit pixels in yellow.
  int yellow = 0;
  // A character cell is 8 by 14 pixels, so 640x350 holds 80 columns of 25 rows. Row 12 covers y
  // 154 to 167 and column 34 covers x 264 to 271, both counted from 0.
  for (int y = 11 * 14; y < 12 * 14; ++y)
    for (int x = 33 * 8; x < 34 * 8; ++x) yellow += shown.Pixel(x, y) == 14;
  EXPECT_GT(yellow, 10);
  EXPECT_EQ(m.Screen().RowText(12).find("Death"), std::string::npos);
}

TEST_F(ScreensTest, SwitchingClearsTheScreenSwitchedTo) {
  m.SetScreen(ScreenMode::Graphics320x200);
  EXPECT_EQ(m.Graphics().Width(), 320);
  m.Graphics().SetPixel(5, 5, 4);
  // Asking for the mode already in use still counts as a switch and wipes the pixel.
  m.SetScreen(ScreenMode::Graphics320x200);
  EXPECT_EQ(m.Graphics().Pixel(5, 5), 0);
  m.PrintAt(3, 3, "x");
  m.SetScreen(ScreenMode::Text);
  EXPECT_EQ(m.ActiveScreen(), ScreenMode::Text);
  m.PrintAt(2, 1, "back");
  front.Type("y");
  (void)m.WaitKey();
  EXPECT_EQ(front.LastScreen().TextAt(2, 1, 4), "back");
}

TEST_F(ScreensTest, AnUnchangedGraphicsScreenIsNotPresentedAgain) {
  m.SetScreen(ScreenMode::Graphics640x350);
  m.Graphics().SetPixel(1, 1, 2);
  m.Present();
  // Later counts are compared with this one, so the test does not depend on how many presents came
  // before.
  const int presents = front.Presents();
  m.Present();
  // Sleeping must not show an unchanged picture again either.
  m.Sleep(0.1);
  EXPECT_EQ(front.Presents(), presents);
  m.Graphics().SetPixel(1, 1, 3);
  m.Present();
  EXPECT_EQ(front.Presents(), presents + 1);
}

TEST(ScreensWithoutPixelsTest, TheTextScreenStaysInView) {
  HeadlessFrontEnd front;
  front.WithAbilities({false, false});
  Machine m(front, MachineOptions{false, 1});
  EXPECT_FALSE(m.Abilities().pixels);
  m.PrintAt(1, 1, "menu");
  m.SetScreen(ScreenMode::Graphics640x350);
  m.Graphics().SetPixel(0, 0, 4);
  m.Present();
  // Drawing is still allowed without pixels, so callers need no special case, but the picture
  // never reaches the front end and its pixel stays 0.
  EXPECT_EQ(front.LastGraphics().Pixel(0, 0), 0);
}

TEST(InputEndTest, AScriptRunningOutIsTheEndOfInput) {
  HeadlessFrontEnd front;
  Machine m(front, MachineOptions{false, 1});
  // With no key left to arrive, the wait must end in an exception rather than block.
  EXPECT_THROW((void)m.WaitKey(), InputEnded);
}

}  // namespace
}  // namespace gf
