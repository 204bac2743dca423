// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf {
namespace {

// Cuts a typed line into lower-case words and checks the list and its count. Words is read from 1
// to Count(), and this helper copies that range into a vector so whole lines compare at once.
std::vector<std::string> Split(const std::string& line) {
  Words w;
  SplitLine(line, w);
  std::vector<std::string> out;
  for (int i = 1; i <= w.Count(); ++i) out.push_back(w(i));
  return out;
}

TEST(SplitLine, BlanksAreSignificant) {
  using V = std::vector<std::string>;
  // Each blank ends a word, so two in a row leave an empty word between them and a lone blank
  // gives two.
  const std::pair<const char*, V> cases[] = {
      {"look", V{"look"}},
      {"LOOK AT THE Crowbar", V{"look", "at", "the", "crowbar"}},
      {"Look  crowbar", V{"look", "", "crowbar"}},
      {"look ", V{"look", ""}},
      {" look", V{"", "look"}},
      {" ", V{"", ""}},
      {"GET Ñ-2000 éX", V{"get", "Ñ-2000", "éx"}},  // only A-Z are lowered
      {"a b c d e f g h i j k l", V{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},  // the first ten
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(Split(line), words) << line;
}

TEST(Words, RemovingMovesLaterWordsDownAndLeavesTheOldLastText) {
  Words w;
  SplitLine("pick up the crowbar", w);
  w.Remove(2);
  EXPECT_EQ(w.Count(), 3);
  EXPECT_EQ(w(2), "the");
  EXPECT_EQ(w(3), "crowbar");
  EXPECT_EQ(w(4), "crowbar");  // no longer counts, but still there
  // Positions outside 1 to 10 read as empty.
  EXPECT_EQ(w(11), "");
  EXPECT_EQ(w(0), "");
}

}  // namespace
}  // namespace gf
