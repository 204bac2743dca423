// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words.h"

namespace gf {

// Entries count from 1, so the count is raised before the store and the first word lands in entry
// 1.
void Words::Add(std::string word) {
  if (count_ >= kMax) return;  // keep the first ten words of a long line
  entry_[++count_] = std::move(word);
}

void Words::Remove(int k) {
  if (k < 1 || k > count_) return;
  // Removing 2 of 4 copies entry 3 into 2 and 4 into 3; entry 4 keeps its text.
  for (int j = k; j < count_; ++j) entry_[j] = entry_[j + 1];
  --count_;
}

void Words::ClearEntries() {
  for (int k = 1; k <= kMax; ++k) entry_[k].clear();
  handled_ = false;
}

namespace {
std::string LowerAZ(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
}  // namespace

void SplitLine(std::string_view line, Words& words) {
  words.SetCount(0);
  std::size_t start = 0;
  for (std::size_t p = 0; p < line.size(); ++p) {
    // Each blank closes a word, even an empty one: "go  north" gives "go", "" and "north".
    if (line[p] == ' ') {
      words.Add(LowerAZ(line.substr(start, p - start)));
      start = p + 1;
    }
    // A trailing blank leaves start at the line's size, which substr accepts, giving one last
    // empty word.
    if (p + 1 == line.size()) words.Add(LowerAZ(line.substr(start)));
  }
}

}  // namespace gf
