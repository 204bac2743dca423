#include "state/number_form.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST(NumberText, PrintsNumbersAsTheGameDoes) {
  const std::pair<float, const char*> cases[] = {
      {0.f, " 0"},          {5.f, " 5"},           {-3.f, "-3"},          {300.f, " 300"},
      {0.5f, " .5"},        {1.25f, " 1.25"},      {-0.75f, "-.75"},      {1234567.f, " 1234567"},
      {12345678.f, " 1.234568E+07"}, {2.5e6f, " 2500000"}, {-4.f, "-4"},  {0.1f, " .1"},
      {1e-8f, " 1E-08"},    {-0.f, " 0"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
}

}  // namespace
}  // namespace gf
