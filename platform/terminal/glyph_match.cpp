// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/glyph_match.h"

namespace gf::term {
namespace {

bool IsBlock(std::uint8_t code) { return code == 0xDB || code == 0xDC || code == 0xDD || code == 0xDE || code == 0xDF; }

}  // namespace

bool ShownAsText(std::uint8_t code, bool spread) {
  if (!spread) return true;
  return code > ' ' && code < 127 && code != '_' && code != '|' && code != '-';
}

GlyphIndex::GlyphIndex(const Font& font) : height_(font.Height()) {
  // Lower codes win where two codes share a drawing (0 and the blank, say).
  for (int code = 255; code >= 1; --code) {
    std::string rows;
    for (int y = 0; y < height_; ++y) rows.push_back(static_cast<char>(font.Row(static_cast<std::uint8_t>(code), y)));
    codes_[rows] = static_cast<std::uint8_t>(code);
  }
}

std::optional<GlyphMatch> GlyphIndex::Match(const std::uint8_t* pixels, int stride) const {
  const int a = pixels[0];
  int b = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < 8; ++x) {
      const int p = pixels[y * stride + x];
      if (p == a) continue;
      if (b == -1) b = p;
      else if (p != b) return std::nullopt;  // three colours: a picture, not text
    }
  if (b == -1) return std::nullopt;
  // Either colour may be the glyph's; try the pixels of each as the lit ones.
  for (const int fg : {b, a}) {
    const int bg = fg == a ? b : a;
    std::string rows(static_cast<std::size_t>(height_), '\0');
    for (int y = 0; y < height_; ++y) {
      unsigned bits = 0;
      for (int x = 0; x < 8; ++x)
        if (pixels[y * stride + x] == fg) bits |= 0x80u >> x;
      rows[static_cast<std::size_t>(y)] = static_cast<char>(bits);
    }
    if (auto it = codes_.find(rows); it != codes_.end() && !IsBlock(it->second))
      return GlyphMatch{it->second, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
  }
  return std::nullopt;
}

}  // namespace gf::term
