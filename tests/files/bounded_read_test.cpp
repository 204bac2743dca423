// Reading a file no further than its reader's limit, and never anything
// that is no file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_store.h"
#include "tests/testkit/temp_folder.h"

namespace gf {
namespace {

TEST(ReadFileUpTo, AFileLongerThanTheLimitGivesItsStartAndSaysSo) {
  test::TempFolder folder;
  folder.Put("small", "12345");
  folder.Put("huge", "");
  std::filesystem::resize_file(folder / "huge", 4ull << 30);  // sparse: no disk, nothing to wait for
  const struct {
    const char* name;
    std::size_t limit;
    std::string bytes;
    bool cut;
  } cases[] = {{"small", 5, "12345", false}, {"small", 4, "1234", true}, {"small", 0, "", true}, {"huge", 3, std::string(3, '\0'), true}};
  for (const auto& c : cases) {
    const FileRead read = ReadFileUpTo(folder / c.name, c.limit);
    EXPECT_TRUE(read.Ok()) << c.name;
    EXPECT_EQ(read.bytes, c.bytes) << c.name << " up to " << c.limit;
    EXPECT_EQ(read.cut, c.cut) << c.name << " up to " << c.limit;
  }
}

// A pipe would wait for a writer and a device can be endless: neither is
// opened to be read, and each says what it is.
TEST(ReadFileUpTo, WhatIsNoFileFailsAtOnceWithItsReasonAndMissingIsMissing) {
  test::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::create_symlink("nowhere", folder / "dangling");
  folder.Put("file", "x");
  const std::pair<std::filesystem::path, std::string> failing[] = {
      {folder / "pipe", "Not a regular file"}, {folder / "folder", "Is a directory"}, {"/dev/zero", "Not a regular file"}};
  for (const auto& [path, reason] : failing) {
    const FileRead read = ReadFileUpTo(path, 16);
    EXPECT_EQ(read.status, FileRead::Status::Failed) << path;
    EXPECT_EQ(read.reason, reason) << path;
    EXPECT_TRUE(read.bytes.empty()) << path;
  }
  for (const auto& path : {folder / "dangling", folder / "none", folder / "file" / "below"})
    EXPECT_EQ(ReadFileUpTo(path, 16).status, FileRead::Status::Missing) << path;
}

}  // namespace
}  // namespace gf
