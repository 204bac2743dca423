#include <curses.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/terminal/colour_map.h"
#include "platform/terminal/key_decode.h"
#include "platform/terminal/screen_text.h"
#include "platform/terminal/terminal_restore.h"

namespace gf::term {
namespace {

struct KeyRow {
  bool isKeyCode;
  std::uint32_t value;
  std::optional<Key> want;
};

TEST(KeyDecode, Table) {
  const KeyRow rows[] = {
      {true, KEY_UP, keys::kUp},
      {true, KEY_DOWN, keys::kDown},
      {true, KEY_LEFT, keys::kLeft},
      {true, KEY_RIGHT, keys::kRight},
      {true, KEY_HOME, keys::kHome},
      {true, KEY_END, keys::kEnd},
      {true, KEY_PPAGE, keys::kPageUp},
      {true, KEY_NPAGE, keys::kPageDown},
      {true, KEY_IC, keys::kIns},
      {true, KEY_DC, keys::kDel},
      {true, KEY_A1, keys::kHome},
      {true, KEY_A3, keys::kPageUp},
      {true, KEY_B2, keys::kKeypad5},
      {true, KEY_C1, keys::kEnd},
      {true, KEY_C3, keys::kPageDown},
      {true, KEY_F(1), keys::F(1)},
      {true, KEY_F(5), keys::F(5)},
      {true, KEY_F(10), keys::F(10)},
      {true, KEY_F(11), ExtendedKey(133)},
      {true, KEY_F(12), ExtendedKey(134)},
      {true, KEY_F(13), ExtendedKey(84)},
      {true, KEY_F(22), ExtendedKey(93)},
      {true, KEY_ENTER, "\r"},
      {true, KEY_BACKSPACE, "\b"},
      {true, KEY_BTAB, ExtendedKey(15)},
      {true, KEY_MOUSE, std::nullopt},
      {true, KEY_RESIZE, std::nullopt},
      {false, '\n', "\r"},
      {false, '\r', "\r"},
      {false, 127, "\b"},
      {false, 8, "\b"},
      {false, 27, "\x1b"},
      {false, '\t', "\t"},
      {false, 'a', "a"},
      {false, 'Z', "Z"},
      {false, '8', "8"},
      {false, ' ', " "},
      {false, '~', "~"},
      {false, 0, std::nullopt},
      {false, 0x00F1, "\xA4"},   // n with tilde
      {false, 0x00BB, "\xAF"},   // the menu mark
      {false, 0x00E9, "\x82"},   // e acute
      {false, 0x2591, "\xB0"},   // light shade
      {false, 0x20AC, std::nullopt},  // the euro sign is not on the PC
      {false, 0x1F600, std::nullopt},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.isKeyCode ? "key code " : "character ") << row.value);
    EXPECT_EQ(DecodeCursesInput(row.isKeyCode, row.value), row.want);
  }
}

TEST(KeyDecode, FunctionKeysAreTheMachinesFunctionKeys) {
  for (int n = 1; n <= 10; ++n) {
    auto k = DecodeCursesInput(true, KEY_F(n));
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(FunctionKeyNumber(*k), n);
  }
}

TEST(ColourPlan, Decisions) {
  struct Row {
    ColourCaps caps;
    ColourMode mode;
    bool palette;
  };
  const Row rows[] = {
      {{false, 0, 0, false, true}, ColourMode::kMono, false},
      {{true, 8, 64, false, true}, ColourMode::kEight, false},
      {{true, 8, 64, true, true}, ColourMode::kEight, false},
      {{true, 16, 256, false, true}, ColourMode::kSixteen, false},
      {{true, 16, 256, true, true}, ColourMode::kSixteen, true},
      {{true, 256, 65536, true, true}, ColourMode::kSixteen, true},
      {{true, 256, 65536, false, true}, ColourMode::kCube, false},
      {{true, 256, 65536, true, false}, ColourMode::kSixteen, false},
      {{true, 256, 65536, false, false}, ColourMode::kSixteen, false},
      {{true, 8, 1, false, true}, ColourMode::kMono, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.caps.colours << " colours, " << row.caps.pairs << " pairs, change "
                                    << row.caps.canChange << ", allowed " << row.caps.paletteAllowed);
    ColourPlan plan = ChooseColours(row.caps);
    EXPECT_EQ(plan.mode, row.mode);
    EXPECT_EQ(plan.setPalette, row.palette);
  }
}

TEST(ColourMap, DosToAnsiOrder) {
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(AnsiIndex(dos), want[dos]) << dos;
}

TEST(ColourMap, VgaPalette) {
  EXPECT_EQ(VgaRgb(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(VgaRgb(1), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(VgaRgb(6), (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(VgaRgb(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(VgaRgb(14), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(VgaRgb(15), (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(ColourMap, CubeNearest) {
  EXPECT_EQ(NearestXterm256(VgaRgb(0)), 16);
  EXPECT_EQ(NearestXterm256(VgaRgb(15)), 231);
  EXPECT_EQ(NearestXterm256(VgaRgb(4)), 124);   // 175,0,0
  EXPECT_EQ(NearestXterm256(VgaRgb(1)), 19);    // 0,0,175
  EXPECT_EQ(NearestXterm256(VgaRgb(6)), 130);   // 175,95,0
  EXPECT_EQ(NearestXterm256(VgaRgb(12)), 203);  // 255,95,95
  EXPECT_EQ(LookFor(12, 8, ColourMode::kCube).fg, 203);
}

TEST(ColourMap, SixteenColours) {
  EXPECT_EQ(LookFor(15, 1, ColourMode::kSixteen), (CellLook{15, 4, false, false}));
  EXPECT_EQ(LookFor(0, 11, ColourMode::kSixteen), (CellLook{0, 14, false, false}));
  EXPECT_EQ(LookFor(12, 8, ColourMode::kSixteen), (CellLook{9, 8, false, false}));
  // Bright backgrounds are colours, never blink.
  for (int bg = 8; bg < 16; ++bg) EXPECT_GE(LookFor(0, bg, ColourMode::kSixteen).bg, 8);
}

TEST(ColourMap, EightColours) {
  // Bright foreground by bold; bright background as its dark counterpart.
  EXPECT_EQ(LookFor(14, 1, ColourMode::kEight), (CellLook{3, 4, true, false}));
  EXPECT_EQ(LookFor(0, 11, ColourMode::kEight), (CellLook{0, 6, false, false}));
  // Would vanish: the contrasting colour instead.
  EXPECT_EQ(LookFor(9, 1, ColourMode::kEight), (CellLook{7, 4, true, false}));     // light blue on blue
  EXPECT_EQ(LookFor(7, 15, ColourMode::kEight), (CellLook{0, 7, false, false}));   // grey on white
  EXPECT_EQ(LookFor(8, 0, ColourMode::kEight), (CellLook{7, 0, false, false}));    // dark grey on black
  EXPECT_EQ(LookFor(3, 11, ColourMode::kEight), (CellLook{0, 6, false, false}));   // cyan on bright cyan
  // Same colour on purpose (hidden text) stays hidden.
  EXPECT_EQ(LookFor(4, 4, ColourMode::kEight), (CellLook{1, 1, false, false}));
  // Every different pair stays readable.
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 16; ++bg) {
      if (fg == bg) continue;
      CellLook look = LookFor(fg, bg, ColourMode::kEight);
      EXPECT_NE(look.fg, look.bg) << fg << " on " << bg;
      EXPECT_LT(look.fg, 8);
      EXPECT_LT(look.bg, 8);
    }
}

TEST(ColourMap, Mono) {
  EXPECT_EQ(LookFor(7, 0, ColourMode::kMono), (CellLook{-1, -1, false, false}));
  EXPECT_EQ(LookFor(15, 0, ColourMode::kMono), (CellLook{-1, -1, true, false}));
  EXPECT_EQ(LookFor(0, 11, ColourMode::kMono), (CellLook{-1, -1, false, true}));
  EXPECT_EQ(LookFor(15, 1, ColourMode::kMono), (CellLook{-1, -1, true, false}));
}

TEST(ScreenText, GoodbyeOnClearedScreen) {
  TextScreen s;
  EXPECT_EQ(ExitText(s, true), "");
  s.Print("Buh-bye.", true);
  EXPECT_EQ(ExitText(s, true), "Buh-bye.\n");
}

TEST(ScreenText, RowsTrimmedAndConverted) {
  TextScreen s;
  s.Locate(3, 5);
  s.Print("\xAF Menu");
  s.Locate(5, 1);
  s.Print("\xCD\xCD   ");
  EXPECT_EQ(ExitText(s, true), "    \xC2\xBB Menu\n\n\xE2\x95\x90\xE2\x95\x90\n");
  EXPECT_EQ(ExitText(s, false).substr(0, 5), "    >");
}

TEST(ScreenText, Utf8) {
  std::string out;
  AppendUtf8(out, U'A');
  AppendUtf8(out, U'\u00F1');
  AppendUtf8(out, U'\u2591');
  AppendUtf8(out, U'\U0001F600');
  EXPECT_EQ(out, "A\xC3\xB1\xE2\x96\x91\xF0\x9F\x98\x80");
}

TEST(Restore, PaddingRemoved) {
  EXPECT_EQ(WithoutPadding("\x1b[H\x1b[2J$<50>"), "\x1b[H\x1b[2J");
  EXPECT_EQ(WithoutPadding("a$<2*/>b"), "ab");
  EXPECT_EQ(WithoutPadding("cost $5"), "cost $5");
}

}  // namespace
}  // namespace gf::term

namespace gf::term {
namespace {

TEST(KeyDecode, CommonSequencesAreEscapeSequencesOfKnownKeys) {
  std::set<std::string> seen;
  for (const KeySequence& k : CommonKeySequences()) {
    std::string s = k.sequence;
    EXPECT_GE(s.size(), 3u) << s;
    EXPECT_EQ(s[0], '\x1b');
    EXPECT_TRUE(seen.insert(s).second) << "twice: " << s.substr(1);
    EXPECT_TRUE(DecodeCursesInput(true, static_cast<std::uint32_t>(k.code)).has_value()) << s.substr(1);
  }
}

}  // namespace
}  // namespace gf::term
