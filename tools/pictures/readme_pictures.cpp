// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the README's pictures from the game itself: the title menu and the
// first room, played headless and drawn with the window's font and palette,
// so the pictures stay true as the game changes.
//
//   readme_pictures FOLDER     writes FOLDER/title.png and FOLDER/plane.png
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "areas/area1/area1.h"
#include "launcher/launcher.h"
#include "platform/raster.h"
#include "tests/testkit/screen_test.h"

namespace {

// The 640 x 400 raster as the window shows it: 4:3, every fifth row doubled.
bool WritePng(const gf::window::Frame& frame, const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  const int height = frame.height * 6 / 5;
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(frame.width) * 3);
  for (int y = 0; y < height; ++y) {
    const int from = y * 5 / 6;
    for (int x = 0; x < frame.width; ++x) {
      const std::uint32_t c = frame.At(x, from);
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(c >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(c >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool Picture(const gf::TextScreen& screen, const std::filesystem::path& path) {
  gf::window::Frame frame;
  gf::window::RenderText(screen, false, frame);
  if (WritePng(frame, path)) return true;
  std::fprintf(stderr, "readme_pictures: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: readme_pictures FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];

  gf::test::Headless title;
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "gfhike2-pictures";
  std::filesystem::create_directories(empty);
  auto launcher = gf::MakeLauncherWith(title.machine, title.state, gf::LauncherSetup{.folder = empty, .dataFolders = {}, .beforeReplace = {}});
  title.RunProgram(*launcher);  // until it waits at the menu

  gf::test::Headless plane;
  plane.state.CurrentRoom = "plane";
  auto area = gf::MakeArea1(plane.machine, plane.state);
  plane.RunProgram(*area);  // until the room waits for a command

  const bool ok = Picture(title.Screen(), folder / "title.png") && Picture(plane.Screen(), folder / "plane.png");
  std::filesystem::remove_all(empty);
  return ok ? 0 : 1;
}
