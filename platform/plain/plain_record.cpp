/*
 * Turns screens and key presses into a running text record. Each screen presented is kept as a
 * copy, and a wait for a key writes the keys taken since the last wait, then the lines newly shown
 * on that copy, so input stands before the text it brought. While the cursor is shown a line is
 * being typed: its keys are not queued one by one, and the entered line is recorded whole.
 */
#include "platform/plain/plain_record.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace gf::plain {

namespace {
struct Named {
  const char* name;
  Key key;
};
const std::array<Named, 24> kNamed = {{
    {"enter", keys::kEnter}, {"esc", keys::kEsc},       {"space", " "},         {"backspace", keys::kBackspace},
    {"tab", keys::kTab},     {"up", keys::kUp},         {"down", keys::kDown},  {"left", keys::kLeft},
    {"right", keys::kRight}, {"home", keys::kHome},     {"end", keys::kEnd},    {"pgup", keys::kPageUp},
    {"pgdn", keys::kPageDown}, {"ins", keys::kIns},     {"del", keys::kDel},    {"f1", keys::F(1)},
    {"f2", keys::F(2)},      {"f3", keys::F(3)},        {"f4", keys::F(4)},     {"f5", keys::F(5)},
    {"f6", keys::F(6)},      {"f7", keys::F(7)},        {"f8", keys::F(8)},     {"f9", keys::F(9)},
}};
const Named kF10 = {"f10", keys::F(10)};

bool Printable(const Key& k) { return k.size() == 1 && static_cast<unsigned char>(k[0]) > ' ' && k[0] != 127; }
}  // namespace

std::string KeyName(const Key& key) {
  // "[" opens a bracketed name, so it falls through and reads as its number, "[91]".
  if (Printable(key) && key != "[") return key;
  for (const Named& n : kNamed)
    if (n.key == key) return std::string("[") + n.name + "]";
  if (key == kF10.key) return "[f10]";
  if (IsExtended(key)) return "[key " + std::to_string(ScanCode(key)) + "]";
  return "[" + std::to_string(key.empty() ? 0 : static_cast<unsigned char>(key[0])) + "]";
}

std::optional<Key> KeyFromName(const std::string& name) {
  // Fewer than three characters leaves no name between the brackets, so "[]" is no key.
  if (name.size() < 3 || name.front() != '[' || name.back() != ']') return std::nullopt;
  std::string inner = name.substr(1, name.size() - 2);
  std::transform(inner.begin(), inner.end(), inner.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const Named& n : kNamed)
    if (inner == n.name) return n.key;
  if (inner == kF10.name) return kF10.key;
  return std::nullopt;
}

// Each wait's lines as a paragraph of their own.
void PlainRecord::Tell() {
  const std::vector<std::string> lines = reader_.NewLines(screen_, !inLine_);
  if (lines.empty()) return;
  // The first paragraph goes out without an empty line before it; later ones get one.
  if (std::exchange(told_, true)) sink_("");
  for (const std::string& line : lines) sink_(line);
}

void PlainRecord::FlushKeys() {
  if (echoInput_)
    for (const std::string& k : keys_) sink_("> " + k);
  keys_.clear();
}

void PlainRecord::Waiting() {
  if (inLine_) {
    if (std::exchange(lineWaited_, true)) return;
    // The key typed before the line, echoed just left of the cursor: the
    // line is the player's, already under way.
    const int col = screen_.Col();
    // After "g" at a wait, the cursor in column 3 and "g" in column 2 mean the line has begun:
    // nothing is told, and "g" stays queued for LineEntered to drop.
    if (keyBeforeLine_ && Printable(*keyBeforeLine_) && col > 1 &&
        screen_.At(screen_.Row(), col - 1).ch == static_cast<unsigned char>((*keyBeforeLine_)[0]))
      return;
    FlushKeys();
    Tell();
    return;
  }
  FlushKeys();
  keyBeforeLine_.reset();
  Tell();
}

void PlainRecord::KeyTaken(const Key& key) {
  if (inLine_) return;  // the finished line tells it
  keyBeforeLine_ = key;
  keys_.push_back(KeyName(key));
}

void PlainRecord::CursorShown(bool shown) {
  inLine_ = shown;
  lineWaited_ = false;
}

void PlainRecord::LineEntered(const std::string& line) {
  // A line begun by the key of the wait before holds that key already.
  if (keyBeforeLine_ && !keys_.empty() && Printable(*keyBeforeLine_) && line.starts_with(*keyBeforeLine_))
    keys_.pop_back();
  FlushKeys();
  if (echoInput_) sink_("> " + ToUtf8(line));
  keyBeforeLine_.reset();
  // Without this the line's own echo on the screen would be told as new text at the next wait.
  reader_.MarkRead(screen_);
}

void PlainRecord::Finish() {
  FlushKeys();
  Tell();
}

}  // namespace gf::plain
