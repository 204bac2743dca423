// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command words of the current command, entries 1 to 10. Removing an
// entry moves the later ones down and leaves the last used entry's old
// text in place (it no longer counts), as the game's word array did.
#include <array>
#include <string>
#include <string_view>

namespace gf {

class Words {
 public:
  static constexpr int kMax = 10;

  // Entry k; positions outside 1..10 read as empty.
  const std::string& operator()(int k) const { return (k >= 1 && k <= kMax) ? entry_[k] : entry_[0]; }
  void Set(int k, std::string text) {
    if (k >= 1 && k <= kMax) entry_[k] = std::move(text);
  }
  int Count() const { return count_; }
  void SetCount(int n) { count_ = n < 0 ? 0 : (n > kMax ? kMax : n); }

  // Adds a word at the next entry; an eleventh and later word is dropped.
  void Add(std::string word);
  // Removes entry k (1 <= k <= Count()).
  void Remove(int k);
  // Empties entries 1..10 (the count stays) and forgets the handled mark.
  void ClearEntries();
  void Clear() {
    ClearEntries();
    count_ = 0;
  }

  // The engine answered the command itself, so the room never sees it.
  bool Handled() const { return handled_; }
  void MarkHandled() { handled_ = true; }

 private:
  std::array<std::string, kMax + 1> entry_{};  // entry 0 is never written
  int count_ = 0;
  bool handled_ = false;
};

// Splits a typed line into words at every blank (doubled, leading and
// trailing blanks make empty words), lower-casing A-Z only.
void SplitLine(std::string_view line, Words& words);

}  // namespace gf
