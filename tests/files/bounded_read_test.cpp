// SPDX-License-Identifier: GPL-3.0-or-later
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

// A file of /proc says it holds nothing and holds a page: it is read as
// far as it goes, or up to the limit.
TEST(ReadFileUpTo, AFileHoldingMoreThanItsSizeSaysIsReadToItsEnd) {
  const std::filesystem::path status = "/proc/self/status";
  ASSERT_EQ(std::filesystem::file_size(status), 0u);
  const FileRead whole = ReadFileUpTo(status, 1 << 20);
  ASSERT_TRUE(whole.Ok());
  EXPECT_FALSE(whole.cut);
  EXPECT_GT(whole.bytes.size(), 200u);
  EXPECT_EQ(whole.bytes.rfind("Name:", 0), 0u);
  EXPECT_EQ(whole.bytes.back(), '\n');
  const FileRead start = ReadFileUpTo(status, 5);
  EXPECT_EQ(start.bytes, "Name:");
  EXPECT_TRUE(start.cut);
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

// A replacement is the file it replaces as far as who may read it goes;
// a first file is the player's alone, whatever the umask lets through.
TEST(FileStoreWrite, TheReplacementKeepsTheModeAndGroupAndAFirstFileIsPrivate) {
  test::TempFolder folder;
  const FileStore store(folder.Path());
  const mode_t umaskBefore = ::umask(0);
  const auto Replace = [&store](const char* name) {
    return store.Update(name, [](const FileRead&) { return std::optional<std::string>("new\r\n"); });
  };
  EXPECT_EQ(Replace("first"), FileStore::Outcome::Written);
  struct stat st {};
  ASSERT_EQ(::stat((folder / "first").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  folder.Put("shared", "old\r\n");
  ::chmod((folder / "shared").c_str(), 02640);  // the set-group bit is never handed on
  // A group of our own to keep: root may give any, others the ones they are in.
  const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
  ASSERT_EQ(::chown((folder / "shared").c_str(), static_cast<uid_t>(-1), group), 0);
  EXPECT_EQ(Replace("shared"), FileStore::Outcome::Written);
  ASSERT_EQ(::stat((folder / "shared").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(folder.Get("shared"), "new\r\n");
  ::umask(umaskBefore);
}

}  // namespace
}  // namespace gf
