// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/meatzapper/sprite_file.h"

#include <cctype>
#include <system_error>

#include "files/file_store.h"
#include "platform/graphics_screen.h"

namespace gf::arcade {

namespace {

// Finds the sprite file, cuts its text into fields, and turns those into checked records that can
// be laid out as pixels. FindSpriteFile takes the first folder holding the file and returns its
// bytes, SpriteFields flattens them into one list, and ReadSprite searches that list from its
// start on each call, so pictures can be asked for in any order. Failures come back as a sentence,
// in the result or through the problem pointer. LaySprite relies on the nonzero width that
// ReadSprite has checked.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A small whole number written in digits only, or nullopt.
std::optional<int> WholeNumber(std::string_view field, int most) {
  // Six digits keep v below 1000000, so the sum below cannot overflow an int. Leading zeros count
  // towards the six: "0007" is 7.
  if (field.empty() || field.size() > 6) return std::nullopt;
  int v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > most) return std::nullopt;
  return v;
}

std::string Quoted(std::string_view s) {
  // A garbled field can be anything: show a short, printable piece of it.
  std::string out;
  for (char c : s.substr(0, 12)) out += (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) ? c : '?';
  if (s.size() > 12) out += "...";
  return "\"" + out + "\"";
}

// The sprite file in a folder, its name matched without regard to case as
// DOS did (a copy from a DOS disk is MZ2.SPR); the exact name first.
std::optional<std::filesystem::path> SpriteFileIn(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path exact = folder / kSpriteFileName;
  if (std::filesystem::exists(exact, ec)) return exact;
  // With ec given, a folder that is missing or cannot be opened sets ec instead of throwing; the
  // loop is then skipped and the caller tries the next folder.
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Equal lengths keep the index into kSpriteFileName in range. Only the name on disk is
    // lowered, so the constant itself must stay in lower case.
    if (name.size() != kSpriteFileName.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == kSpriteFileName[i];
    if (same && it->exists(ec)) return it->path();
  }
  return std::nullopt;
}

}  // namespace

// Line ends separate fields just as commas do, so a record may run over several lines. "A, 2,"
// followed by a line "3" gives A, 2 and 3, while "A,,3" keeps an empty field in the middle.
std::vector<std::string> SpriteFields(std::string_view text) {
  std::vector<std::string> fields;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a final newline the rest of the text is the last line, and emptying text ends the
    // loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (Trim(line).empty()) continue;
    for (;;) {
      const std::size_t comma = line.find(',');
      std::string_view field = Trim(line.substr(0, comma));
      if (comma == std::string_view::npos) {
        // The empty field after a trailing comma is no field.
        if (!field.empty()) fields.emplace_back(field);
        break;
      }
      fields.emplace_back(field);
      line = line.substr(comma + 1);
    }
  }
  return fields;
}

// One index walks through the name, the two sizes, the colours and on to STOP. The name must match
// exactly, case included, and the first field equal to it wins. A 2 by 3 picture takes the six
// fields after its sizes as colours.
SpriteRead ReadSprite(const std::vector<std::string>& fields, std::string_view name) {
  const std::string label = "\"" + std::string(name) + "\"";
  std::size_t i = 0;
  while (i < fields.size() && fields[i] != name) ++i;
  if (i == fields.size()) return {std::nullopt, "mz2.spr has no picture " + label + "."};
  ++i;
  const auto cutShort = [&] { return SpriteRead{std::nullopt, "mz2.spr ends in the middle of the picture " + label + "."}; };
  // Both sizes must exist before either is read: with i on the last field, fields[i + 1] would be
  // out of range.
  if (i + 2 > fields.size()) return cutShort();
  const std::optional<int> w = WholeNumber(fields[i], kMaxSpriteSide);
  const std::optional<int> h = WholeNumber(fields[i + 1], kMaxSpriteSide);
  if (!w || !h || *w == 0 || *h == 0)
    return {std::nullopt, "mz2.spr: the picture " + label + " has a bad size " + Quoted(fields[i]) + " by " + Quoted(fields[i + 1]) + "."};
  i += 2;
  SpriteRecord r{std::string(name), *w, *h, {}};
  // Both sides are 1 to 64 here, so the product is at most 4096 and the reservation stays small
  // whatever the file says.
  const std::size_t count = static_cast<std::size_t>(*w * *h);
  r.colours.reserve(count);
  for (std::size_t k = 0; k < count; ++k, ++i) {
    if (i >= fields.size()) return cutShort();
    const std::optional<int> c = WholeNumber(fields[i], 15);
    if (!c) return {std::nullopt, "mz2.spr: the picture " + label + " has a bad colour " + Quoted(fields[i]) + "."};
    r.colours.push_back(static_cast<std::uint8_t>(*c));
  }
  while (i < fields.size() && fields[i] != "STOP") ++i;
  if (i == fields.size()) return cutShort();
  return {std::move(r), ""};
}

// With width 3, values 1 to 6 land at (2, 1), (3, 1), (1, 2), (2, 2), (3, 2) and (1, 3), so the
// last value falls in column 1 of the row below the grid.
void LaySprite(GraphicsScreen& screen, const SpriteRecord& record) {
  const int w = record.width;
  for (int k = 1; k <= static_cast<int>(record.colours.size()); ++k)
    screen.SetPixel(k % w + 1, k / w + 1, record.colours[static_cast<std::size_t>(k - 1)]);
}

// The first folder that has the file decides: if that copy is too big or unreadable, the search
// stops there and later folders are not tried. problem may be null, and is left alone on success.
std::optional<SpriteFileText> FindSpriteFile(const std::vector<std::filesystem::path>& folders, std::string* problem) {
  for (const auto& folder : folders) {
    const std::optional<std::filesystem::path> found = SpriteFileIn(folder);
    if (!found) continue;
    const FileRead read = ReadFileUpTo(*found, kMaxSpriteFileBytes);
    if (read.cut) {
      if (problem) *problem = "mz2.spr is far too big to be the shooter's pictures.";
      return std::nullopt;
    }
    if (!read.Ok()) {
      if (problem) *problem = "mz2.spr cannot be read: " + (read.reason.empty() ? "it went away" : read.reason) + ".";
      return std::nullopt;
    }
    return SpriteFileText{*found, read.bytes};
  }
  if (problem) *problem = "mz2.spr is missing: the shooter has no pictures without it.";
  return std::nullopt;
}

}  // namespace gf::arcade
