// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pure parts: where the picture goes, the pixels of a cell,
// and SDL's key events as the game's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include <string>

#include "platform/raster.h"
#include "platform/window/controller_keys.h"
#include "platform/window/picture_scale.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace gf::window {
namespace {

// Checks the steps from a screen to the window without opening one: text and graphics screens
// rendered into frames, the rectangle the picture takes, and frames scaled onto a canvas in
// memory. Redrawing only the changed parts is held against a full redraw, using frames whose
// pixels are numbered so that a misplaced one shows. The input half turns SDL key, text and
// controller values into the game's keys, where an empty optional means that nothing is typed. The
// last test calls an X error handler directly with made-up events.
struct RectCase {
  const char* name;
  int w, h;
  Rect want;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class PictureRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(PictureRectTest, KeepsFourToThreeAndWholeMultiples) {
  EXPECT_EQ(PictureRect(GetParam().w, GetParam().h), GetParam().want);
}

// The scale is the smaller whole number of times 640 and 480 fit, but at least 1, and the spare
// room is halved. For 1920 x 1080 that is min(3, 2) = 2, so the picture is 1280 x 960 at ((1920 -
// 1280) / 2, (1080 - 960) / 2) = (320, 60). At 1279 x 959 the scale stays 1 and the odd spare
// pixel is rounded away: 639 / 2 = 319. A window smaller than the picture gets offset 0 rather
// than a negative one.
INSTANTIATE_TEST_SUITE_P(
    Windows, PictureRectTest,
    ::testing::Values(RectCase{"Exact", 640, 480, {0, 0, 640, 480}},
                      RectCase{"DoubleSize", 1280, 960, {0, 0, 1280, 960}},
                      RectCase{"WideScreenIsPillarboxed", 1920, 1080, {320, 60, 1280, 960}},
                      RectCase{"TallWindowIsLetterboxed", 1300, 1500, {10, 270, 1280, 960}},
                      RectCase{"JustUnderTwiceStaysAtOnce", 1279, 959, {319, 239, 640, 480}},
                      RectCase{"SmallWindowShowsTheTopLeftAtOnce", 400, 400, {0, 0, 640, 480}},
                      RectCase{"LowWindowIsCentredAcross", 1000, 300, {180, 0, 640, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderTextTest, ACellIsItsGlyphInItsColours) {
  TextScreen s;
  s.Colour(14, 1);
  s.Locate(3, 5);
  s.Print("A");
  Frame f;
  RenderText(s, false, f);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 400);
  const Font& font = Font8x16();
  // Locate counts rows and columns from 1, pixels from 0: row 3, column 5 begins at x = 4 * 8 =
  // 32, y = 2 * 16 = 32. Colour 14 is 0xFFFF55 and background 1 is 0x0000AA.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(f.At(4 * 8 + x, 2 * 16 + y), font.Lit('A', x, y) ? 0xFFFF55u : 0x0000AAu) << x << "," << y;
}

TEST(RenderTextTest, TheCursorIsAnUnderlineInTheCellsColour) {
  TextScreen s;
  // Sets the colour for later printing only. Nothing is printed, so the cell under the cursor
  // keeps its own grey, and the underline must take that rather than colour 10.
  s.Colour(10, 0);
  s.Locate(5, 7);
  Frame off, on;
  RenderText(s, false, off);
  RenderText(s, true, on);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(off.At(6 * 8 + x, 4 * 16 + 15), 0x000000u);
    EXPECT_EQ(on.At(6 * 8 + x, 4 * 16 + 15), 0xAAAAAAu);  // the blank cell's colour is grey on black
  }
}

TEST(RenderGraphicsTest, PixelsInThePalette) {
  GraphicsScreen g(ScreenMode::Graphics320x200);
  g.SetPixel(3, 4, 6);
  // Colour 33 lies beyond the 16 colours and comes out as colour 1, since 33 = 2 * 16 + 1.
  g.SetPixel(319, 199, 33);
  Frame f;
  RenderGraphics(g, f);
  // The frame keeps the screen's own resolution; stretching it to the window is left to
  // DrawPicture.
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(f.At(3, 4), 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(f.At(319, 199), 0x0000AAu);
  EXPECT_EQ(f.At(0, 0), 0x000000u);
}

// Fields not named here are zero. The default modifier means Num Lock is off, which the keypad
// cases rely on.
SDL_Keysym Sym(SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.scancode = scan;
  k.sym = sym;
  k.mod = mod;
  return k;
}

struct KeyCase {
  const char* name;
  SDL_Keysym key;
  // Empty when the key press itself gives no key, either because the character arrives as SDL text
  // or because the game has no such key.
  std::optional<Key> want;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SdlKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeyTest, GivesTheTerminalsKey) { EXPECT_EQ(KeyFromKeyDown(GetParam().key), GetParam().want); }

// The two keypad 4 cases differ only in KMOD_NUM. With Num Lock on the press must give nothing,
// because SDL also sends the digit as text and it would otherwise be typed twice. The same holds
// for letters.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyTest,
    ::testing::Values(
        KeyCase{"Enter", Sym(SDL_SCANCODE_RETURN, SDLK_RETURN), keys::kEnter},
        KeyCase{"KeypadEnter", Sym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), keys::kEnter},
        KeyCase{"Escape", Sym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), keys::kEsc},
        KeyCase{"Backspace", Sym(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), keys::kBackspace},
        KeyCase{"Up", Sym(SDL_SCANCODE_UP, SDLK_UP), keys::kUp},
        KeyCase{"Left", Sym(SDL_SCANCODE_LEFT, SDLK_LEFT), keys::kLeft},
        KeyCase{"Insert", Sym(SDL_SCANCODE_INSERT, SDLK_INSERT), keys::kIns},
        KeyCase{"Delete", Sym(SDL_SCANCODE_DELETE, SDLK_DELETE), keys::kDel},
        KeyCase{"Home", Sym(SDL_SCANCODE_HOME, SDLK_HOME), keys::kHome},
        KeyCase{"End", Sym(SDL_SCANCODE_END, SDLK_END), keys::kEnd},
        KeyCase{"F1", Sym(SDL_SCANCODE_F1, SDLK_F1), keys::F(1)},
        KeyCase{"F10", Sym(SDL_SCANCODE_F10, SDLK_F10), keys::F(10)},
        KeyCase{"F11IsNotAPcKey", Sym(SDL_SCANCODE_F11, SDLK_F11), std::nullopt},
        KeyCase{"KeypadFourWithoutNumLockIsLeft", Sym(SDL_SCANCODE_KP_4, SDLK_KP_4), keys::kLeft},
        KeyCase{"KeypadFiveWithoutNumLockIsItsOwnKey", Sym(SDL_SCANCODE_KP_5, SDLK_KP_5), keys::kKeypad5},
        KeyCase{"KeypadZeroWithoutNumLockIsInsert", Sym(SDL_SCANCODE_KP_0, SDLK_KP_0), keys::kIns},
        KeyCase{"KeypadPointWithoutNumLockIsDelete", Sym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), keys::kDel},
        KeyCase{"KeypadWithNumLockTypesText", Sym(SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM), std::nullopt},
        KeyCase{"LettersComeAsText", Sym(SDL_SCANCODE_A, SDLK_a), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlTextTest, TextBecomesCodePage437Keys) {
  EXPECT_EQ(KeysFromText("ab 4"), (std::vector<Key>{"a", "b", " ", "4"}));
  // Two UTF-8 bytes become one key, the single code page 437 byte 0x82.
  EXPECT_EQ(KeysFromText("\xC3\xA9"), (std::vector<Key>{"\x82"}));  // é
  // A character without a code is dropped alone; the text after it still arrives.
  EXPECT_EQ(KeysFromText("\xE2\x82\xAC!"), (std::vector<Key>{"!"}));  // the euro sign has no PC code
}

// A frame of distinct pixels, so every window pixel tells which it shows.
Frame Numbered(int w, int h) {
  Frame f{w, h, {}};
  // Pixel (x, y) holds y * w + x + 1. Counting from 1 keeps 0 free for the black border.
  for (int i = 0; i < w * h; ++i) f.rgb.push_back(static_cast<std::uint32_t>(i + 1));
  return f;
}

// The pixels drawn into a canvas of the given size (black is 0).
std::vector<std::uint32_t> Drawn(const Frame& f, const Rect& r, int w, int h) {
  // The filler is neither black nor a number the small frames use, so a canvas pixel left
  // unpainted shows up in the comparison. This also proves that the border is really written.
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h), 0xDEADu);
  // The last member is the length of a canvas row in bytes, four for each pixel.
  DrawPicture(f, r, {out.data(), w, h, w * 4});
  return out;
}

TEST(DrawPictureTest, EachWindowPixelShowsTheFramePixelUnderItsCentre) {
  // 2 x 2 over 4 x 2 at (1, 0) in a 6 x 3 canvas: doubled across, black round it.
  EXPECT_EQ(Drawn(Numbered(2, 2), {1, 0, 4, 2}, 6, 3),
            (std::vector<std::uint32_t>{0, 1, 1, 2, 2, 0,  //
                                        0, 3, 3, 4, 4, 0,  //
                                        0, 0, 0, 0, 0, 0}));
  // 3 rows over 5: the centres of window rows 0..4 fall in frame rows 0, 0, 1, 2, 2.
  const auto tall = Drawn(Numbered(1, 3), {0, 0, 1, 5}, 1, 5);
  // Window row y shows frame row (2y + 1) * 3 / 10, rounded down: 3/10, 9/10, 15/10, 21/10 and
  // 27/10 give 0, 0, 1, 2, 2. The numbers seen are one higher.
  EXPECT_EQ(tall, (std::vector<std::uint32_t>{1, 1, 2, 3, 3}));
}

TEST(DrawPictureTest, TheTextScreensRowsAreSpreadAsTheRendererSpreadsThem) {
  // 400 frame rows over 480 window rows: every fifth frame row is doubled.
  const auto drawn = Drawn(Numbered(1, 400), {0, 0, 1, 480}, 1, 480);
  // Rows 2 and 3 give 2000 / 960 and 2800 / 960, both 2, so frame row 2 is the first one shown
  // twice. The final + 1 matches the numbering from 1.
  for (int y = 0; y < 480; ++y) ASSERT_EQ(drawn[static_cast<std::size_t>(y)], static_cast<std::uint32_t>((2 * y + 1) * 400 / 960 + 1)) << y;
}

TEST(DrawPictureTest, APictureLargerThanTheCanvasKeepsItsTopLeft) {
  // The canvas has room for three pixels of the first row; pixel 4 and the whole second row are
  // cut off, not squeezed in.
  EXPECT_EQ(Drawn(Numbered(4, 2), {0, 0, 4, 2}, 3, 1), (std::vector<std::uint32_t>{1, 2, 3}));
}

// A window that keeps its last picture draws only the frame's changed
// parts; the pixels must come out as if the whole new frame were drawn.
struct PartsCase {
  const char* name;
  int frameW, frameH;
  // In window pixels. It may start inside the canvas, leaving a border, or reach beyond it.
  Rect picture;
  int canvasW, canvasH;
};
void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

class ChangedPartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(ChangedPartsTest, DrawingTheChangedPartsShowsTheNewFrame) {
  const PartsCase& c = GetParam();
  const Frame before = Numbered(c.frameW, c.frameH);
  Frame after = before;
  // A pixel in each corner, one on a tile's edge and a block across four tiles.
  for (auto [x, y] : {std::pair{0, 0}, {c.frameW - 1, 0}, {0, c.frameH - 1}, {c.frameW - 1, c.frameH - 1},
                      {kChangeTile, kChangeTile - 1}})
    if (x < c.frameW && y < c.frameH) after.rgb[static_cast<std::size_t>(y * c.frameW + x)] = 0xFFFFFFu;
  // The block straddles the corner where four tiles meet. Its far sides are cut at the frame's
  // edge, so a frame smaller than a tile gets no write outside its pixels.
  for (int y = kChangeTile - 3; y < std::min(c.frameH, kChangeTile + 3); ++y)
    for (int x = kChangeTile - 2; x < std::min(c.frameW, kChangeTile + 2); ++x) after.rgb[static_cast<std::size_t>(y * c.frameW + x)] = 7u;

  std::vector<std::uint32_t> shown(static_cast<std::size_t>(c.canvasW * c.canvasH), 0xDEADu);
  const Canvas canvas{shown.data(), c.canvasW, c.canvasH, c.canvasW * 4};
  // The old picture has to be drawn in full first, since the parts drawn afterwards cover only
  // what changed.
  DrawPicture(before, c.picture, canvas);
  // ChangedParts answers in frame pixels. WindowPart turns each part into the window pixels that
  // show it, given the canvas size because the picture may reach past the canvas.
  for (const Rect& part : ChangedParts(before, after))
    DrawPicturePart(after, c.picture, canvas, WindowPart(after, c.picture, part, c.canvasW, c.canvasH));
  // Compares the whole canvas, border included, so a changed pixel left out and a stray write both
  // fail.
  EXPECT_EQ(shown, Drawn(after, c.picture, c.canvasW, c.canvasH));
}

// Most of these scales are uneven in at least one direction, where rounding a part's edge wrongly
// would leave old pixels behind. For example, 200 rows over 480 are 2.4 window rows each, and 37 x
// 29 over 111 x 100 is exactly 3 across but about 3.45 down.
INSTANTIATE_TEST_SUITE_P(
    Windows, ChangedPartsTest,
    ::testing::Values(PartsCase{"LowResolutionDoubled", 320, 200, {0, 0, 640, 480}, 640, 480},
                      PartsCase{"EgaTripledAndCentred", 640, 350, {20, 10, 1920, 1440}, 1960, 1460},
                      PartsCase{"TextInAWindowTooSmall", 640, 400, {0, 0, 640, 480}, 500, 300},
                      PartsCase{"SmallerThanATile", 7, 5, {1, 2, 10, 9}, 12, 12},
                      PartsCase{"OddScale", 37, 29, {3, 0, 111, 100}, 120, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangedPartsTest, FarApartChangesAreSmallPartsAndNoChangeIsNone) {
  const Frame before = Numbered(640, 350);
  EXPECT_TRUE(ChangedParts(before, before).empty());
  Frame after = before;
  after.rgb[5] = 0;                  // top left
  // The last pixel of the frame: row 349, column 639.
  after.rgb[349 * 640 + 639] = 0;    // bottom right
  const std::vector<Rect> parts = ChangedParts(before, after);
  // Two parts, not one rectangle around both, which would cover the entire frame for two changed
  // pixels.
  ASSERT_EQ(parts.size(), 2u);
  // One changed pixel, at column 5, marks its whole tile.
  EXPECT_EQ(parts[0], (Rect{0, 0, kChangeTile, kChangeTile}));
  // The last band of tiles is cut at the frame's edge (350 rows).
  EXPECT_EQ(parts[1], (Rect{640 - kChangeTile, 336, kChangeTile, 350 - 336}));
}

struct ButtonCase {
  const char* name;
  SDL_GameControllerButton button;
  // Empty for a button that types nothing, such as the shoulder.
  std::optional<Key> want;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ControllerButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ControllerButtonTest, TypesTheGamesKey) { EXPECT_EQ(KeyForButton(GetParam().button), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(
    Buttons, ControllerButtonTest,
    ::testing::Values(ButtonCase{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, keys::kUp},
                      ButtonCase{"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, keys::kDown},
                      ButtonCase{"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, keys::kLeft},
                      ButtonCase{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, keys::kRight},
                      ButtonCase{"AJumpsAndFires", SDL_CONTROLLER_BUTTON_A, Key(" ")},
                      ButtonCase{"BRaisesTheShield", SDL_CONTROLLER_BUTTON_B, Key("x")},
                      ButtonCase{"XSwapsTheBeam", SDL_CONTROLLER_BUTTON_X, Key("0")},
                      ButtonCase{"StartChooses", SDL_CONTROLLER_BUTTON_START, keys::kEnter},
                      ButtonCase{"BackLeaves", SDL_CONTROLLER_BUTTON_BACK, keys::kEsc},
                      ButtonCase{"AShoulderTypesNothing", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StickKeysTest, APushToASideTypesOneArrow) {
  // One object serves the whole sequence, because each answer depends on the moves before it and
  // the lines cannot be reordered. Falling from 32767 to 12000 does not count as letting go, so
  // the return to 20000 types nothing; only after 0 does 20000 type Right again. A jump to the
  // other side types at once, without a stop in the middle. The left stick's up and down answers
  // come while its other axis is still held left.
  StickKeys stick;
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, 20000), keys::kRight);
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, 32767), std::nullopt);  // held there
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, 12000), std::nullopt);  // trembling at the edge
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, 20000), std::nullopt);
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, 0), std::nullopt);      // back in the middle
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, 20000), keys::kRight);  // and pushed again
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTX, -32768), keys::kLeft);  // straight over
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTY, -20000), keys::kUp);    // the axes apart
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_LEFTY, 20000), keys::kDown);
  EXPECT_EQ(stick.Move(SDL_CONTROLLER_AXIS_RIGHTX, 20000), std::nullopt);
}

}  // namespace
}  // namespace gf::window

namespace gf::window {
namespace {

// A wake-up that reaches X after the window closed is forgiven; any other
// error still reaches the handler the program had.
int g_errorsPassedOn = 0;
// Stands in for the program's own handler and counts what is passed on to it. Xlib ignores the
// value returned.
int CountingHandler(Display*, XErrorEvent*) {
  ++g_errorsPassedOn;
  return 0;
}

TEST(XErrorsTest, AWakeUpToAClosedWindowIsForgivenAndEveryOtherErrorPassedOn) {
  // Must be set before the forgiving handler, which passes other errors to the one it finds in
  // place.
  XSetErrorHandler(CountingHandler);
  ForgiveWakeUpsToAClosedWindow();
  // The second call must not take the forgiving handler for the program's own, or errors would be
  // passed round to itself without end.
  ForgiveWakeUpsToAClosedWindow();  // again, as a second window does
  // XSetErrorHandler returns the handler it replaces, which is how the test gets hold of the
  // forgiving one. It needs no display.
  const XErrorHandler installed = XSetErrorHandler(CountingHandler);
  ASSERT_NE(installed, nullptr);

  XErrorEvent wakeUp{};
  wakeUp.error_code = BadWindow;
  wakeUp.request_code = X_SendEvent;
  installed(nullptr, &wakeUp);
  EXPECT_EQ(g_errorsPassedOn, 0);

  // Each of these shares one code with the forgiven error and differs in the other, so a handler
  // that looked at only one of them would swallow an error and the count would fall short of 2.
  XErrorEvent others[] = {{}, {}};
  others[0].error_code = BadWindow;
  others[0].request_code = X_ConfigureWindow;
  others[1].error_code = BadValue;
  others[1].request_code = X_SendEvent;
  for (XErrorEvent& e : others) installed(nullptr, &e);
  EXPECT_EQ(g_errorsPassedOn, 2);
}

}  // namespace
}  // namespace gf::window
