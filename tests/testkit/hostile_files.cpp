// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testkit/hostile_files.h"

#include <sys/stat.h>

#include <filesystem>

namespace gf::test {

// Puts one awkward file, folder, pipe or link of the kind asked for into a test's folder, and
// gives the error text that goes with a kind. Files are written through the folder's Put first;
// their size or mode is changed afterwards, since both need the file to exist.
void MakeHostile(const TempFolder& folder, const std::string& name, Hostile kind) {
  const std::filesystem::path path = folder / name;
  switch (kind) {
    case Hostile::Empty: folder.Put(name, ""); break;
    case Hostile::HugeSparse:
      folder.Put(name, "");
      std::filesystem::resize_file(path, 4ull << 30);  // 4 GB of nothing, no disk
      break;
    case Hostile::Binary: {
      std::string bytes(4096, '\0');
      // 131 is odd, so each run of 256 bytes holds every byte value once, NUL and line feed
      // included: 7, 138, 13 and so on.
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
      folder.Put(name, bytes);
      break;
    }
    // The length is passed because the text begins with a NUL, where a plain C string would end
    // and leave an empty file.
    case Hostile::Nul: folder.Put(name, std::string("\0 8000 \0look\r\n\0\0\0\r\n", 19)); break;
    case Hostile::NoLineFeed: folder.Put(name, std::string(100 * 1024, 'z')); break;
    case Hostile::Folder: std::filesystem::create_directory(path); break;
    case Hostile::Fifo: ::mkfifo(path.c_str(), 0644); break;
    case Hostile::DanglingLink: std::filesystem::create_symlink("nowhere", path); break;
    case Hostile::Unreadable:
      folder.Put(name, " 8000 \r\n");
      std::filesystem::permissions(path, std::filesystem::perms::none);
      break;
  }
}

std::string SystemReason(Hostile kind) {
  switch (kind) {
    case Hostile::Folder: return "Is a directory";
    case Hostile::Fifo: return "Not a regular file";
    case Hostile::Unreadable: return "Permission denied";
    default: return "";
  }
}

}  // namespace gf::test
