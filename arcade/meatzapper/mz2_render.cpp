// SPDX-License-Identifier: GPL-3.0-or-later
// mz2_render FILE OUT.ppm: lays every picture of a sprite file out the way
// the shooter does, captures it, and writes the fifteen pictures side by
// side, four times their size on grey, as a picture file to look at.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "arcade/meatzapper/shooter.h"
#include "arcade/meatzapper/sprite_file.h"
#include "platform/graphics_screen.h"
#include "platform/vga_palette.h"

namespace {
constexpr int kScale = 4, kGap = 4;
}  // namespace

int main(int argc, char** argv) {
  using namespace gf::arcade;
  if (argc != 3) {
    std::fprintf(stderr, "usage: mz2_render mz2.spr out.ppm\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto fields = SpriteFields(text.str());
  std::vector<gf::Picture> pictures;
  for (const SpriteLayout& layout : kSprites) {
    SpriteRead read = ReadSprite(fields, layout.name);
    if (!read.record) {
      std::fprintf(stderr, "%s\n", read.problem.c_str());
      return 1;
    }
    gf::GraphicsScreen screen;
    LaySprite(screen, *read.record);
    pictures.push_back(screen.Capture(layout.left, layout.top, layout.right, layout.bottom));
  }
  int width = kGap, height = 0;
  for (const auto& p : pictures) {
    width += p.width * kScale + kGap;
    height = std::max(height, p.height * kScale);
  }
  height += 2 * kGap;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width * height * 3), 60);
  int left = kGap;
  for (const auto& p : pictures) {
    for (int y = 0; y < p.height * kScale; ++y)
      for (int x = 0; x < p.width * kScale; ++x) {
        const int colour = p.At(x / kScale, y / kScale);
        unsigned char* out = &rgb[static_cast<std::size_t>(((y + kGap) * width + left + x) * 3)];
        out[0] = gf::VgaRed(colour), out[1] = gf::VgaGreen(colour), out[2] = gf::VgaBlue(colour);
      }
    left += p.width * kScale + kGap;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return out ? 0 : 1;
}
