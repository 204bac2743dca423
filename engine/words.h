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
  static constexpr std::string_view kHandled = "FINE";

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
  // Empties entries 1..10 (the count stays).
  void ClearEntries();
  void Clear() {
    ClearEntries();
    count_ = 0;
  }

  bool Handled() const { return entry_[1] == kHandled; }
  void MarkHandled() { entry_[1] = std::string(kHandled); }

 private:
  std::array<std::string, kMax + 1> entry_{};  // entry 0 is never written
  int count_ = 0;
};

// Splits a typed line into words at every blank (doubled, leading and
// trailing blanks make empty words), lower-casing A-Z only.
void SplitLine(std::string_view line, Words& words);

}  // namespace gf
