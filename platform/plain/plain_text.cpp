// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plain/plain_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "platform/cp437.h"

namespace gf::plain {

namespace {
struct Named {
  const char* name;
  Key key;
};
// Both directions use this table, so a name KeyName finds here reads back as the same key. The
// space is listed because Printable turns it down: it would not show on a line of its own.
const std::array<Named, 25> kNamed = {{
    {"enter", keys::kEnter}, {"esc", keys::kEsc},       {"space", " "},         {"backspace", keys::kBackspace},
    {"tab", keys::kTab},     {"up", keys::kUp},         {"down", keys::kDown},  {"left", keys::kLeft},
    {"right", keys::kRight}, {"home", keys::kHome},     {"end", keys::kEnd},    {"pgup", keys::kPageUp},
    {"pgdn", keys::kPageDown}, {"ins", keys::kIns},     {"del", keys::kDel},    {"f1", keys::F(1)},
    {"f2", keys::F(2)},      {"f3", keys::F(3)},        {"f4", keys::F(4)},     {"f5", keys::F(5)},
    {"f6", keys::F(6)},      {"f7", keys::F(7)},        {"f8", keys::F(8)},     {"f9", keys::F(9)},
    {"f10", keys::F(10)},
}};

bool Printable(const Key& k) { return k.size() == 1 && static_cast<unsigned char>(k[0]) > ' ' && k[0] != 127; }

// Strips spaces only, at both ends; a text of nothing but spaces becomes empty, which AddLines
// relies on to drop blank lines.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Joined(const std::vector<Key>& answers, const char* between) {
  std::string out;
  for (const Key& k : answers) {
    if (!out.empty()) out += between;
    out += KeyName(k);
  }
  return out;
}

void AddTitle(std::vector<std::string>& out, const std::string& title) {
  if (!title.empty()) out.push_back("[" + ToUtf8(title) + "]");
}

void AddLines(std::vector<std::string>& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (std::string text = Trim(line); !text.empty()) out.push_back(ToUtf8(text));
}
}  // namespace

std::string KeyName(const Key& key) {
  // Must come before the table and the numbers, so that "y" reads as itself and not as "[121]".
  if (Printable(key) && key != "[") return key;
  for (const Named& n : kNamed)
    if (n.key == key) return std::string("[") + n.name + "]";
  if (IsExtended(key)) return "[key " + std::to_string(ScanCode(key)) + "]";
  // What is left is a control character or "[", told by its byte value; an empty key reads "[0]".
  return "[" + std::to_string(key.empty() ? 0 : static_cast<unsigned char>(key[0])) + "]";
}

std::optional<Key> KeyFromName(const std::string& name) {
  if (name.size() < 3 || name.front() != '[' || name.back() != ']') return std::nullopt;
  std::string inner = name.substr(1, name.size() - 2);
  // The characters go through unsigned char because tolower is undefined for negative values,
  // which bytes above 127 can be where char is signed.
  std::transform(inner.begin(), inner.end(), inner.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const Named& n : kNamed)
    if (inner == n.name) return n.key;
  // "[[]" names the bracket itself, which the table does not hold.
  if (inner == "[") return Key("[");
  return std::nullopt;
}

std::string ToUtf8(const std::string& cp437) { return Cp437ToUtf8(cp437); }

std::string FromUtf8(const std::string& utf8) { return Utf8ToCp437(utf8); }

std::string MenuItemLine(int number, bool selected, const std::string& text) {
  return std::string(selected ? "* " : "  ") + std::to_string(number) + ". " + text;
}

std::vector<std::string> PlainLines(const Meaning& m) {
  std::vector<std::string> out;
  switch (m.kind) {
    case MeaningKind::Room:
    case MeaningKind::Window:
    case MeaningKind::Box:
    case MeaningKind::Page:
      AddTitle(out, m.title);
      AddLines(out, m.lines);
      break;
    // "Leave?" with the answers Y and N reads "Leave? (Y/N)". A "(" anywhere in the last line
    // counts as the keys being named already. With no lines the keys go after the title, and with
    // no title either they are not told here.
    case MeaningKind::Question:
      AddTitle(out, m.title);
      AddLines(out, m.lines);
      // A question that does not name its keys gets them named.
      if (!out.empty() && !m.answers.empty() && out.back().find('(') == std::string::npos)
        out.back() += " (" + Joined(m.answers, "/") + ")";
      break;
    case MeaningKind::Menu:
      AddTitle(out, m.title);
      // Numbers start at 1 but m.selected at 0: selected 1 puts the "*" before item 2. A value
      // outside the list marks no item.
      for (std::size_t i = 0; i < m.choices.size(); ++i)
        out.push_back(MenuItemLine(static_cast<int>(i) + 1, static_cast<int>(i) == m.selected, ToUtf8(Trim(m.choices[i]))));
      break;
    case MeaningKind::Status:
    case MeaningKind::Slider:
    case MeaningKind::Line:
      AddLines(out, m.lines);
      break;
    case MeaningKind::Command:
      break;
  }
  return out;
}

std::string ExpectedLine(const Meaning& asked) {
  // Three choices and the answer Esc give "Type a number from 1 to 3 or an item's name, or [esc]."
  if (asked.kind == MeaningKind::Menu) {
    std::string line = "Type a number from 1 to " + std::to_string(asked.choices.size()) + " or an item's name";
    if (!asked.answers.empty()) line += ", or " + Joined(asked.answers, " or ");
    return line + ".";
  }
  return "Type " + Joined(asked.answers, " or ") + ".";
}

void Narrator::Told(const Meaning& meaning) {
  // A menu or slider told again before anyone read it: only its last state counts.
  if (!pending_.empty() && (meaning.kind == MeaningKind::Menu || meaning.kind == MeaningKind::Slider)) {
    const Meaning& last = pending_.back();
    // The mark and the lines are left out of the comparison, since they are what may have changed.
    // Only the newest pending meaning is looked at, so a menu told again after something else is
    // kept twice.
    if (last.kind == meaning.kind && last.title == meaning.title && last.choices == meaning.choices) {
      pending_.back() = meaning;
      return;
    }
  }
  pending_.push_back(meaning);
}

void Narrator::Flush() {
  std::vector<Meaning> told;
  // Emptied before anything is written, so a meaning told from within the sink waits for the next
  // Flush and does not disturb this loop.
  told.swap(pending_);
  for (const Meaning& m : told) {
    std::vector<std::string> lines = PlainLines(m);
    if (m.kind == MeaningKind::Status) {
      std::string status;
      // The line ends keep the same words split differently from comparing equal.
      for (const std::string& line : lines) status += line + "\n";
      // Compared with the status last written, not the last one told: a score that changes and
      // changes back between two flushes is still written both times if both were told.
      if (status == status_) continue;
      status_ = status;
    }
    // The very first line written gets no gap above it, whether it came from here or straight
    // through Write.
    if (!m.title.empty() && wrote_) sink_("");
    for (const std::string& line : lines) Write(line);
  }
}

void Narrator::Typed(const std::string& typed) {
  // What was told before the input has to stand above it, or the answer would read ahead of its
  // question.
  Flush();
  Write(InputLine(typed));
}

// Does not flush: a line written directly comes out ahead of meanings still pending.
void Narrator::Write(const std::string& line) {
  wrote_ = true;
  sink_(line);
}

}  // namespace gf::plain
