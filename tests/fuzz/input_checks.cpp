// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/input_checks.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "arcade/meatzapper/shooter.h"
#include "arcade/meatzapper/sprite_file.h"
#include "arcade/speed_file.h"
#include "platform/plain/input_lines.h"
#include "platform/terminal/key_decode.h"

namespace gf::test {

namespace {
// The ways a read may cut the bytes: one at a time, oddly, all at once.
constexpr std::size_t kChunkSizes[] = {1, 7, 4096};
}  // namespace

// Bytes that ParseSpeed refuses are a pass; only an accepted speed has rules to keep.
std::string SpeedFileProblem(std::string_view bytes) {
  const std::optional<double> speed = arcade::ParseSpeed(bytes);
  if (!speed) return "";
  // Written as a negated range so that a NaN, which fails both comparisons, is reported too. It
  // also bounds the value before the cast to int.
  if (!(*speed >= arcade::kFastestSpeed && *speed <= arcade::kSlowestSpeed)) return "a speed past the ends of the bar";
  // The screen writes whole numbers: those read back as they were.
  const int whole = static_cast<int>(*speed);
  // The cast drops any fraction, so 3.7 would be tried as 3. An empty result, when the parser
  // refuses the written text, also counts as a change.
  if (arcade::ParseSpeed(arcade::SpeedFileText(whole)) != static_cast<double>(whole))
    return "the speed changes when written and read back";
  return "";
}

std::string SpriteFileProblem(std::string_view bytes) {
  const std::vector<std::string> fields = arcade::SpriteFields(bytes);
  // The shooter's own pictures, and the first fields as names, as a
  // damaged file may have them.
  std::set<std::string> names;
  for (const arcade::SpriteLayout& layout : arcade::kSprites) names.emplace(layout.name);
  // The cap keeps a file of many fields from costing a lookup for each one; the set drops repeated
  // names.
  for (std::size_t i = 0; i < fields.size() && i < 16; ++i) names.insert(fields[i]);
  for (const std::string& name : names) {
    const arcade::SpriteRead read = arcade::ReadSprite(fields, name);
    // The two sides are equal exactly when record and problem are both there or both missing.
    if (read.record.has_value() == !read.problem.empty()) return "picture " + name + ": a record and a problem, or neither";
    if (!read.record) continue;
    const arcade::SpriteRecord& r = *read.record;
    if (r.width < 1 || r.height < 1 || r.width > arcade::kMaxSpriteSide || r.height > arcade::kMaxSpriteSide)
      return "picture " + name + " has a size no picture has";
    if (r.colours.size() != static_cast<std::size_t>(r.width * r.height)) return "picture " + name + " has the wrong number of colours";
    if (std::any_of(r.colours.begin(), r.colours.end(), [](std::uint8_t c) { return c > 15; }))
      return "picture " + name + " has a colour past 15";
  }
  return "";
}

// Feeds the same bytes through a new InputLines for each chunk size and holds the later results
// against the first, which came from one byte at a time.
std::string PlainInputProblem(std::string_view bytes) {
  std::optional<std::vector<plain::TypedLine>> first;
  for (const std::size_t chunk : kChunkSizes) {
    plain::InputLines input;
    std::vector<plain::TypedLine> lines;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
      input.Add(bytes.substr(at, chunk));
      while (std::optional<plain::TypedLine> line = input.Next()) lines.push_back(std::move(*line));
    }
    // Last hands over a final line that no line end closed, hence the one extra allowed below: an
    // a, a line end and a b make two lines from one line end.
    if (std::optional<plain::TypedLine> last = input.Last()) lines.push_back(std::move(*last));
    if (lines.size() > static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1) return "more lines than line ends";
    for (const plain::TypedLine& line : lines) {
      if (line.text.size() > plain::kLineLimit) return "a line past the limit";
      // The explicit length 2 keeps the NUL in the set; without it the literal would end there.
      if (line.text.find_first_of(std::string_view("\n\0", 2)) != std::string::npos) return "a line end or a NUL in a line";
    }
    const auto same = [](const plain::TypedLine& a, const plain::TypedLine& b) { return a.text == b.text && a.cut == b.cut; };
    // The move gives up the contents of lines, so it has to come after the checks on each line.
    if (!first) first = std::move(lines);
    else if (!std::equal(first->begin(), first->end(), lines.begin(), lines.end(), same))
      return "the lines depend on how the reads cut the bytes";
  }
  return "";
}

std::string KeyBytesProblem(std::string_view bytes) {
  const std::vector<term::KeyBinding> bindings = term::CommonKeyBindings();
  std::optional<std::deque<Key>> first;
  for (const std::size_t chunk : kChunkSizes) {
    term::KeyDecoder decoder(bindings);
    std::deque<Key> keys;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) decoder.Feed(bytes.substr(at, chunk), keys);
    // No more bytes will come, so the decoder must settle a half-received sequence now, adding to
    // keys before they are checked and compared.
    decoder.TimedOut(keys);
    if (decoder.Waiting()) return "still waiting for more after the time ran out";
    for (const Key& k : keys) {
      if (k.empty()) return "an empty key";
      // One character alone passes, and so does NUL plus one byte; a lone NUL or two ordinary
      // characters do not.
      if (k[0] == '\0' ? k.size() != 2 : k.size() != 1) return "a key that is neither a character nor NUL and a scan code";
    }
    if (!first) first = std::move(keys);
    else if (*first != keys) return "the keys depend on how the reads cut the bytes";
  }
  return "";
}

}  // namespace gf::test
