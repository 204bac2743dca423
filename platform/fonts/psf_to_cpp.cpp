// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: turns PSF console fonts with a Unicode table (as Debian's
// console-setup ships them) into the 256 glyphs of code page 437, in code
// order, as a C++ source file. A code takes its glyph from the first font
// that has it, fitted to the height (a shorter glyph grows by repeating its
// top and bottom rows, so lines and blocks still meet the next cell); the
// few signs no VGA console font carries are drawn here.
//
//   psf_to_cpp HEIGHT SYMBOL OUT.cpp FONT.psf [FONT.psf ...]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "psf_to_cpp: %s\n", why.c_str());
  return 1;
}

// Glyph index for each Unicode character the font's table names.
bool ReadTable(const std::vector<unsigned char>& f, std::map<char32_t, int>& index, int& height,
               std::size_t& glyphStart, std::size_t& glyphBytes, std::string& why) {
  if (f.size() >= 4 && f[0] == 0x36 && f[1] == 0x04) {  // PSF 1
    const int mode = f[2];
    height = f[3];
    const int count = (mode & 1) ? 512 : 256;
    glyphStart = 4;
    glyphBytes = static_cast<std::size_t>(height);
    if (!(mode & 2)) return why = "font has no Unicode table", false;
    std::size_t p = glyphStart + static_cast<std::size_t>(count) * glyphBytes;
    for (int g = 0; g < count && p + 1 < f.size(); ++g) {
      bool inSequence = false;
      for (; p + 1 < f.size(); p += 2) {
        const unsigned v = f[p] | (f[p + 1] << 8);
        if (v == 0xFFFF) { p += 2; break; }
        if (v == 0xFFFE) { inSequence = true; continue; }
        if (!inSequence && !index.count(v)) index[v] = g;
      }
    }
    return true;
  }
  if (f.size() >= 32 && f[0] == 0x72 && f[1] == 0xb5 && f[2] == 0x4a && f[3] == 0x86) {  // PSF 2
    auto u32 = [&](std::size_t at) { return f[at] | (f[at + 1] << 8) | (f[at + 2] << 16) | (static_cast<std::uint32_t>(f[at + 3]) << 24); };
    const std::uint32_t header = u32(8), flags = u32(12), count = u32(16), bytes = u32(20);
    height = static_cast<int>(u32(24));
    if (u32(28) != 8) return why = "only 8-pixel-wide fonts are used", false;
    if (!(flags & 1)) return why = "font has no Unicode table", false;
    glyphStart = header;
    glyphBytes = bytes;
    std::size_t p = header + static_cast<std::size_t>(count) * bytes;
    for (std::uint32_t g = 0; g < count && p < f.size(); ++g) {
      bool inSequence = false;
      gf::Utf8Decoder utf8;
      while (p < f.size()) {
        const unsigned char b = f[p++];
        if (b == 0xFF) break;
        if (b == 0xFE) { inSequence = true; continue; }
        const std::optional<char32_t> cp = utf8.Feed(b);
        if (cp && !inSequence && !index.count(*cp)) index[*cp] = static_cast<int>(g);
      }
    }
    return true;
  }
  return why = "not a PSF font", false;
}

struct Source {
  std::vector<unsigned char> bytes;
  std::map<char32_t, int> index;
  int height = 0;
  std::size_t start = 0, glyphBytes = 0;
};

// Our own 8 x 8 drawings of the signs the console fonts lack.
const std::map<int, std::vector<unsigned char>>& OwnGlyphs() {
  static const std::map<int, std::vector<unsigned char>> glyphs = {
      {16, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},   // right-pointing triangle
      {17, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},   // left-pointing triangle
      {158, {0xF0, 0x88, 0x88, 0xF4, 0x8E, 0x84, 0x85, 0x82}},  // peseta
      {169, {0x00, 0x00, 0xFC, 0xC0, 0xC0, 0x00, 0x00, 0x00}},  // reversed not
      {236, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
      {239, {0x00, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x66, 0x00}},  // intersection
      {240, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // identical to
      {252, {0x00, 0xB0, 0xC8, 0x88, 0x88, 0x00, 0x00, 0x00}},  // superscript n
  };
  return glyphs;
}

// A glyph of `rows.size()` rows fitted to `height` rows.
std::vector<unsigned char> Fit(const std::vector<unsigned char>& rows, int height) {
  const int from = static_cast<int>(rows.size());
  std::vector<unsigned char> out(static_cast<std::size_t>(height));
  if (from == height) return rows;
  if (from < height && from >= 12) {
    const int top = (height - from) / 2;
    for (int y = 0; y < height; ++y) out[y] = rows[static_cast<std::size_t>(std::min(std::max(y - top, 0), from - 1))];
    return out;
  }
  for (int y = 0; y < height; ++y) out[y] = rows[static_cast<std::size_t>(y * from / height)];
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return Fail("usage: psf_to_cpp HEIGHT SYMBOL OUT.cpp FONT.psf [FONT.psf ...]");
  const int height = std::stoi(argv[1]);
  std::vector<Source> sources;
  for (int a = 4; a < argc; ++a) {
    std::ifstream in(argv[a], std::ios::binary);
    if (!in) return Fail(std::string("cannot read ") + argv[a]);
    Source src;
    src.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string why;
    if (!ReadTable(src.bytes, src.index, src.height, src.start, src.glyphBytes, why))
      return Fail(std::string(argv[a]) + ": " + why);
    sources.push_back(std::move(src));
  }

  std::string out = "// Generated when the game is built, from Debian's VGA console fonts; do not edit.\n";
  out += "#include <array>\n#include <cstdint>\nnamespace gf::fonts {\n";
  const std::string type = "const std::array<std::uint8_t, " + std::to_string(256 * height) + "> ";
  out += "extern " + type + argv[2] + ";\n" + type + argv[2] + " = {\n";
  for (int code = 0; code < 256; ++code) {
    char32_t u = gf::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    if (code == 0) u = 0x20;  // code 0 shows as a blank on the PC
    std::vector<unsigned char> rows;
    for (const Source& src : sources) {
      auto it = src.index.find(u);
      if (it == src.index.end()) continue;
      const std::size_t at = src.start + static_cast<std::size_t>(it->second) * src.glyphBytes;
      rows.assign(src.bytes.begin() + static_cast<long>(at), src.bytes.begin() + static_cast<long>(at) + src.height);
      // Some fonts list a sign they draw as a blank (the 14-row font's
      // pilcrow); the next font may have it.
      const bool blank = code == 0 || code == 32 || code == 255;
      if (blank || std::any_of(rows.begin(), rows.end(), [](unsigned char r) { return r != 0; })) break;
      rows.clear();
    }
    if (rows.empty()) {
      auto own = OwnGlyphs().find(code);
      if (own == OwnGlyphs().end()) return Fail("no glyph for code " + std::to_string(code));
      rows = own->second;
    }
    for (unsigned char r : Fit(rows, height)) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02x,", r);
      out += hex;
    }
    out += "\n";
  }
  out += "};\n}  // namespace gf::fonts\n";
  std::ofstream o(argv[3], std::ios::binary);
  o << out;
  return o ? 0 : Fail(std::string("cannot write ") + argv[3]);
}
