// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/number_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gf {
namespace {

TEST(NumberText, PrintsNumbersAsTheGameDoes) {
  // Zero and positive numbers carry a space where the minus would stand, and a lone zero before
  // the point is dropped. Seven digits still print in full; the eight of 12345678 turn to an
  // exponent, rounded to 1.234568E+07.
  const std::pair<float, const char*> cases[] = {
      {0.f, " 0"},          {5.f, " 5"},           {-3.f, "-3"},          {300.f, " 300"},
      {0.5f, " .5"},        {1.25f, " 1.25"},      {-0.75f, "-.75"},      {1234567.f, " 1234567"},
      {12345678.f, " 1.234568E+07"}, {2.5e6f, " 2500000"}, {-4.f, "-4"},  {0.1f, " .1"},
      {1e-8f, " 1E-08"},    {-0.f, " 0"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
}

// Whatever float a damaged file or a bug hands it, the printer answers with
// text and never throws.
TEST(NumberText, PrintsEveryFloatWithoutThrowing) {
  using limits = std::numeric_limits<float>;
  // 9999999.5 has no float of its own: floats are 1 apart there, so the literal becomes 10000000,
  // whose eight digits print as 1E+07.
  const std::pair<float, const char*> cases[] = {
      {limits::infinity(), " INF"},     {-limits::infinity(), "-INF"},
      {limits::quiet_NaN(), " NAN"},    {limits::max(), " 3.402823E+38"},
      {-limits::max(), "-3.402823E+38"}, {limits::min(), " 1.175494E-38"},
      {limits::denorm_min(), " 1.401298E-45"}, {9999999.5f, " 1E+07"},
  };
  for (auto [value, text] : cases) {
    // Declared outside the check so that the text can be compared after it.
    std::string printed;
    EXPECT_NO_THROW(printed = NumberText(value)) << value;
    EXPECT_EQ(printed, text) << value;
  }
}

}  // namespace
}  // namespace gf
