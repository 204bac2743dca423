// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_files.h"

#include <system_error>

#ifndef GFHIKE_DATA_DIR
#define GFHIKE_DATA_DIR "/usr/local/share/games/gfhike2"
#endif
#ifndef GFHIKE_DATA_FROM_BIN
#define GFHIKE_DATA_FROM_BIN "../share/games/gfhike2"
#endif

namespace gf {

std::vector<std::filesystem::path> DefaultDataFolders() {
  std::vector<std::filesystem::path> folders = {"."};
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    folders.push_back(exe.parent_path());
    // An installed game moved elsewhere as a whole (a DESTDIR, say) finds its
    // data folder where the install put it, relative to the program.
    folders.push_back((exe.parent_path() / GFHIKE_DATA_FROM_BIN).lexically_normal());
  }
  folders.emplace_back(GFHIKE_DATA_DIR);
  return folders;
}

std::optional<std::filesystem::path> FindDataFile(const std::string& name,
                                                  const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    std::error_code ec;
    const std::filesystem::path p = folder / name;
    // One that is there but cannot be read is still the one meant: the
    // player is told why rather than shown another.
    if (std::filesystem::exists(p, ec)) return p;
  }
  return std::nullopt;
}

}  // namespace gf
