// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_choice.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace gf {
namespace {

// Checks how ChooseDisplay weighs command-line options, the value of a display variable, and
// whether there is a terminal or a window system. One parameterized test runs each row of the
// table and expects no error, the wanted display and the fall-back flag; a separate test covers a
// variable value that is refused. A new rule for choosing usually needs just another row.
struct ChoiceCase {
  // Also becomes the test's name suffix, so gtest needs it unique and made of letters, digits and
  // underscores.
  const char* name;
  std::vector<std::string> args;
  // Null stands for a variable that is not set; an empty string must give the same choice as null.
  const char* variable;
  bool fromTerminal;
  bool windowSystem;
  Display want;
  // True just in the rows where a window is asked for, by option or variable, and fromTerminal is
  // true.
  bool fallBack;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class DisplayChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DisplayChoiceTest, PicksTheDisplay) {
  const ChoiceCase& c = GetParam();
  const DisplayChoice got = ChooseDisplay(c.args, c.variable, c.fromTerminal, c.windowSystem);
  EXPECT_EQ(got.error, "");
  EXPECT_EQ(got.display, c.want);
  EXPECT_EQ(got.fallBackToTerminal, c.fallBack);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DisplayChoiceTest,
    ::testing::Values(
        ChoiceCase{"FromATerminalPlaysInIt", {}, nullptr, true, true, Display::Terminal, false},
        ChoiceCase{"FromADesktopOpensAWindow", {}, nullptr, false, true, Display::Window, false},
        ChoiceCase{"NoTerminalAndNoDisplayTriesTheTerminal", {}, nullptr, false, false, Display::Terminal, false},
        ChoiceCase{"WindowAskedForFromATerminalFallsBackToIt", {"--window"}, nullptr, true, true, Display::Window, true},
        ChoiceCase{"WindowAskedForWithoutATerminalHasNoFallBack", {"--window"}, nullptr, false, false, Display::Window, false},
        ChoiceCase{"TerminalAskedForOnADesktop", {"--terminal"}, nullptr, false, true, Display::Terminal, false},
        ChoiceCase{"VariableSaysWindow", {}, "window", true, true, Display::Window, true},
        ChoiceCase{"VariableSaysTerminal", {}, "terminal", false, true, Display::Terminal, false},
        ChoiceCase{"EmptyVariableIsNotSet", {}, "", false, true, Display::Window, false},
        ChoiceCase{"OptionBeatsVariable", {"--terminal"}, "window", false, true, Display::Terminal, false},
        ChoiceCase{"LastOptionWins", {"--window", "--terminal"}, nullptr, true, true, Display::Terminal, false},
        ChoiceCase{"PlainAskedFor", {"--plain"}, nullptr, true, true, Display::Plain, false},
        ChoiceCase{"VariableSaysPlain", {}, "plain", false, true, Display::Plain, false},
        ChoiceCase{"OtherOptionsAreLeftAlone", {"--transcript", "x"}, nullptr, true, true, Display::Terminal, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A misspelt value must come back as an error that quotes it and lists the accepted ones.
TEST(DisplayChoiceErrorTest, AnUnknownVariableValueIsSaidInOneLine) {
  const DisplayChoice got = ChooseDisplay({}, "windwo", true, true);
  EXPECT_EQ(got.error, "GFHIKE_DISPLAY is \"windwo\"; it may be \"window\", \"terminal\" or \"plain\"");
}

}  // namespace
}  // namespace gf
