// SPDX-License-Identifier: GPL-3.0-or-later
// The window under SDL's dummy video driver: what it draws, read back from
// the renderer, and keys arriving as SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "app/programs.h"
#include "platform/machine.h"
#include "platform/window/window_front_end.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

struct WindowTest : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    front = MakeWindowFrontEnd(WindowOptions{1});
  }
  std::unique_ptr<WindowFrontEnd> front;
};

// The colour number of a pixel, or -1 when it is not one of the VGA's.
int PaletteIndex(std::uint32_t rgb) {
  for (int i = 0; i < 16; ++i)
    if (kVgaPalette[static_cast<std::size_t>(i)] == rgb) return i;
  return -1;
}

// Reads the cell (row, col) back from the window and checks it is `want`:
// its glyph lit in its foreground colour on its background.
::testing::AssertionResult CellMatches(const window::Frame& shot, const window::Rect& pic, int row, int col,
                                       const Cell& want) {
  const Font& font = Font8x16();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The centre of the frame pixel's patch in the window.
      const int fx = (col - 1) * 8 + x, fy = (row - 1) * 16 + y;
      const int wx = pic.x + (2 * fx + 1) * pic.w / (2 * 640);
      const int wy = pic.y + (2 * fy + 1) * pic.h / (2 * 400);
      const int got = PaletteIndex(shot.At(wx, wy));
      const int expected = font.Lit(want.ch, x, y) ? want.fg : want.bg;
      if (got != expected)
        return ::testing::AssertionFailure() << "cell " << row << "," << col << " pixel " << x << "," << y << ": colour "
                                             << got << ", not " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(WindowTest, TheTitleMenuMatchesTheTextScreenCellByCell) {
  test::Headless h;
  h.registry = GameRegistry();
  (void)h.RunProgram("gfhike2");  // stops at the menu, waiting for a key
  ASSERT_NE(h.Row(8).find("Beyond Hamletopolis!"), std::string::npos);
  front->Present(h.Screen());
  const window::Frame shot = front->ReadBack();
  const window::Rect pic = front->Picture();
  EXPECT_EQ(pic, (window::Rect{0, 0, 640, 480}));
  int mismatches = 0;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) {
      auto r = CellMatches(shot, pic, row, col, h.At(row, col));
      if (!r && ++mismatches <= 5) ADD_FAILURE() << r.message();
    }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(WindowTest, AGraphicsScreenIsShownPixelForPixel) {
  GraphicsScreen g(ScreenMode::Graphics320x200);
  g.FilledBox(10, 20, 19, 29, 14);
  g.SetPixel(0, 0, 12);
  front->PresentGraphics(g);
  const window::Frame shot = front->ReadBack();
  // 320 pixels across 640: each is two window pixels wide; 200 rows over 480.
  auto at = [&](int x, int y) { return PaletteIndex(shot.At(2 * x + 1, (2 * y + 1) * 480 / 400)); };
  EXPECT_EQ(at(0, 0), 12);
  EXPECT_EQ(at(1, 0), 0);
  EXPECT_EQ(at(10, 20), 14);
  EXPECT_EQ(at(19, 29), 14);
  EXPECT_EQ(at(20, 29), 0);
}

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
  Push(e);
}

void PushKey(SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = scan;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  Push(e);
}

TEST_F(WindowTest, KeysReachTheLineEditor) {
  Machine m(*front, MachineOptions{false, 1});
  m.SetFunctionKey(2, "ok");
  PushText("lk");
  PushKey(SDL_SCANCODE_LEFT, SDLK_LEFT);
  PushText("oo");
  PushKey(SDL_SCANCODE_END, SDLK_END);
  PushKey(SDL_SCANCODE_F2, SDLK_F2);
  PushKey(SDL_SCANCODE_KP_4, SDLK_KP_4);  // Num Lock off: Left
  PushKey(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
  m.Locate(5, 1);
  EXPECT_EQ(m.ReadLine(">"), "lookk");  // F2 typed "ok"; Left and Backspace took the "o"
  EXPECT_EQ(m.Screen().TextAt(5, 1, 7), ">lookk ");
}

TEST_F(WindowTest, AltEnterIsTheWindowsNotAKey) {
  Machine m(*front, MachineOptions{false, 1});
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
  PushText("x");
  EXPECT_EQ(m.WaitKey(), "x");
}

TEST_F(WindowTest, ClosingTheWindowEndsTheInput) {
  Machine m(*front, MachineOptions{false, 1});
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  EXPECT_THROW((void)m.WaitKey(), InputEnded);
}

TEST_F(WindowTest, AWaitForAKeyTimesOut) {
  Machine m(*front, MachineOptions{false, 1});
  EXPECT_EQ(m.WaitKeyFor(0.01), std::nullopt);
  EXPECT_EQ(m.InKey(), "");
}

// The window surface (no GPU) and a renderer (one asked for by name) must
// show the same picture, pixel for pixel, at a size that is no whole
// multiple of the frame's.
TEST(WindowPathsTest, TheSurfaceAndARendererShowTheSamePicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::Headless h;
  h.registry = GameRegistry();
  (void)h.RunProgram("gfhike2");
  GraphicsScreen g(ScreenMode::Graphics320x200);
  g.Line(0, 0, 319, 199, 14);
  g.FilledBox(100, 50, 101, 51, 12);
  auto shoot = [&](bool renderer) {
    if (renderer) setenv("SDL_RENDER_DRIVER", "software", 1);
    else unsetenv("SDL_RENDER_DRIVER");
    auto front = MakeWindowFrontEnd(WindowOptions{2});
    front->Present(h.Screen());
    const window::Frame text = front->ReadBack();
    front->PresentGraphics(g);
    const window::Frame graphics = front->ReadBack();
    unsetenv("SDL_RENDER_DRIVER");
    return std::make_pair(text, graphics);
  };
  const auto surface = shoot(false), renderer = shoot(true);
  ASSERT_EQ(surface.first.width, 1280);
  ASSERT_EQ(renderer.first.width, 1280);
  EXPECT_TRUE(surface.first.rgb == renderer.first.rgb) << "the text screen differs";
  EXPECT_TRUE(surface.second.rgb == renderer.second.rgb) << "the graphics screen differs";
  EXPECT_EQ(PaletteIndex(surface.second.At(1279, 959)), 14);  // the line's last pixel, in the corner
}

// A game controller, as SDL's virtual joystick: its d-pad, stick and
// buttons arrive as the keys the arcade's games read.
TEST_F(WindowTest, AGameControllerTypesTheGamesKeys) {
  // SDL passes a controller on only to a window with the keyboard's focus,
  // which the dummy driver's window never gets.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  Machine m(*front, MachineOptions{false, 1});
  EXPECT_EQ(m.WaitKeyFor(0.05), std::nullopt);  // the window finds the controller
  auto press = [&](SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(pad, b, SDL_PRESSED);
    SDL_PumpEvents();
    SDL_JoystickSetVirtualButton(pad, b, SDL_RELEASED);
    return m.WaitKeyFor(1.0);
  };
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT), keys::kLeft);
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A), " ");
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_B), "x");
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_X), "0");
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_BACK), keys::kEsc);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(m.WaitKeyFor(1.0), keys::kDown);
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
}

TEST(WindowUnavailableTest, NoDisplayIsSaidInOneLine) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("DISPLAY", ":987654", 1);
  try {
    (void)MakeWindowFrontEnd(WindowOptions{1});
    FAIL() << "a window opened without a display";
  } catch (const WindowUnavailable& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.find('\n'), std::string::npos);
    EXPECT_EQ(what.rfind("no window", 0), 0u) << what;
  }
}

// Without a display SDL would settle for an offscreen window: the game
// would run on with nobody seeing it, instead of going to the terminal.
TEST(WindowUnavailableTest, NoDisplayAtAllIsNoWindowAndSaysNothingElse) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  char path[] = "/tmp/gfhike_stderr_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(fd, STDERR_FILENO);
  bool refused = false;
  try {
    (void)MakeWindowFrontEnd(WindowOptions{1});
  } catch (const WindowUnavailable&) {
    refused = true;
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(path);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  close(fd);
  std::remove(path);
  EXPECT_TRUE(refused);
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace gf

// Libraries SDL loads (D-Bus, X11) keep some memory for the life of the
// process; that is theirs, not a leak of the game's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\nleak:libasound.so\nleak:libpulse\n";
}
