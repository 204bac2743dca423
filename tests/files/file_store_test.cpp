// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "files/text_lines.h"
#include "tests/testkit/temp_folder.h"

namespace gf {
namespace {

// Exercises FileStore against real temporary folders, from plain reads and writes to links,
// interrupted writes and two competing writers. A test usually plants files directly, calls Update
// with a change callback that gets the current content and returns new bytes or nothing, then
// compares the Outcome with what is on disk. New content goes first into a file named by
// PendingName, which then takes the place of the old one. The hook given to SetBeforeReplace runs
// between those two steps, so tests use it to refuse the replacement, throw SimulatedKill or probe
// the folder lock.
struct SimulatedKill {};
using Outcome = FileStore::Outcome;

// A change that replaces the whole file.
FileStore::Change Becomes(std::string bytes) {
  // Captured by value because the parameter is gone by the time Update calls the lambda.
  return [bytes](const FileRead&) { return std::optional<std::string>(bytes); };
}

// A change that adds one line to what the file holds now.
FileStore::Change Appends(std::string line) {
  // On a missing file the bytes are empty, so the first append creates it. Later ones rely on the
  // old text ending its line: "b\r\n" with "c" gives "b\r\nc\r\n".
  return [line](const FileRead& now) { return std::optional<std::string>(now.bytes + line + "\r\n"); };
}

TEST(FileStore, WritesAndReadsBack) {
  test::TempFolder dir;
  FileStore files(dir.Path());
  EXPECT_EQ(files.Read("gfhike2.sgf").status, FileRead::Status::Missing);
  ASSERT_EQ(files.Update("gfhike2.sgf", Becomes("one\r\n")), Outcome::Written);
  FileRead r = files.Read("gfhike2.sgf");
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.bytes, "one\r\n");
  // The pending file became the real one, so nothing may remain under its name.
  EXPECT_FALSE(dir.Has(PendingName("gfhike2.sgf")));
}

TEST(FileStore, AChangeSeesTheFileAsItIsNowAndMayLeaveItAlone) {
  test::TempFolder dir;
  FileStore files(dir.Path());
  EXPECT_EQ(files.Update("speed.gf2", Appends("a")), Outcome::Written);
  // Bypasses the store. Had it kept its own earlier "a\r\n", the next append would give
  // "a\r\nc\r\n" and lose this line.
  dir.Put("speed.gf2", "b\r\n");  // someone else wrote meanwhile
  EXPECT_EQ(files.Update("speed.gf2", Appends("c")), Outcome::Written);
  EXPECT_EQ(dir.Get("speed.gf2"), "b\r\nc\r\n");
  // An empty optional means no write at all, which differs from returning an empty string.
  EXPECT_EQ(files.Update("speed.gf2", [](const FileRead&) { return std::optional<std::string>(); }),
            Outcome::Unchanged);
  EXPECT_EQ(dir.Get("speed.gf2"), "b\r\nc\r\n");
}

TEST(FileStore, EmptyFileIsThereButEmpty) {
  test::TempFolder dir;
  dir.Put("fkeys.gf2", "");
  FileRead r = FileStore(dir.Path()).Read("fkeys.gf2");
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.bytes, "");
}

TEST(FileStore, SomethingUnreadableInTheWayIsAFailureNotMissingAndIsNotWritten) {
  test::TempFolder dir;
  // A directory cannot be read as a file even by root, whereas permission bits would not stop
  // root.
  std::filesystem::create_directory(dir / "gfhike2.sgf");
  FileStore files(dir.Path());
  EXPECT_EQ(files.Read("gfhike2.sgf").status, FileRead::Status::Failed);
  // The change must not run after a failed read: it would take the content for empty and build a
  // replacement from that.
  bool asked = false;
  EXPECT_EQ(files.Update("gfhike2.sgf",
                         [&](const FileRead&) {
                           asked = true;
                           return std::optional<std::string>("x");
                         }),
            Outcome::Unreadable);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "gfhike2.sgf"));
}

TEST(FileStore, StoppedBeforeTheReplaceLeavesTheOldFileWhole) {
  test::TempFolder dir;
  dir.Put("gfhike2.sgf", "old\r\n");
  FileStore files(dir.Path());
  // Returning false calls the replacement off in an orderly way, so Update still removes its
  // pending file.
  files.SetBeforeReplace([] { return false; });
  EXPECT_EQ(files.Update("gfhike2.sgf", Becomes("new\r\n")), Outcome::Unwritable);
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "old\r\n");
  EXPECT_FALSE(dir.Has(PendingName("gfhike2.sgf")));
}

TEST(FileStore, KilledBeforeTheReplaceLeavesTheOldFileAndTheNextWriteRemovesTheStaleOne) {
  test::TempFolder dir;
  dir.Put("gfhike2.sgf", "old\r\n");
  FileStore files(dir.Path());
  // The return type is spelled out because a lambda that only throws would be deduced as returning
  // void.
  files.SetBeforeReplace([]() -> bool { throw SimulatedKill{}; });
  EXPECT_THROW(files.Update("gfhike2.sgf", Becomes("new\r\n")), SimulatedKill);
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "old\r\n");
  EXPECT_EQ(dir.Get(PendingName("gfhike2.sgf")), "new\r\n");  // complete on disk, never half-renamed

  // A new store stands for the next start of the program; it knows of the stale file only from the
  // disk.
  FileStore after(dir.Path());
  ASSERT_EQ(after.Update("gfhike2.sgf", Becomes("newer\r\n")), Outcome::Written);
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "newer\r\n");
  EXPECT_FALSE(dir.Has(PendingName("gfhike2.sgf")));
}

TEST(FileStore, UnwritableLeavesTheOldFile) {
  test::TempFolder dir;
  dir.Put("gfhike2.sgf", "old\r\n");
  // A directory where the new file must go: even root cannot write there.
  std::filesystem::create_directory(dir / PendingName("gfhike2.sgf"));
  EXPECT_EQ(FileStore(dir.Path()).Update("gfhike2.sgf", Becomes("new\r\n")), Outcome::Unwritable);
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "old\r\n");
  // Without createFolder, a missing folder is an error and is not made.
  EXPECT_EQ(FileStore(dir / "no such folder").Update("gfhike2.sgf", Becomes("new\r\n")), Outcome::Unwritable);
}

TEST(FileStore, ALinkInPlaceOfTheNewFileIsRemovedNotFollowed) {
  test::TempFolder dir, elsewhere;
  elsewhere.Put("victim", "mine\n");
  // Opening the pending name through this link would overwrite the victim in the other folder.
  std::filesystem::create_symlink(elsewhere / "victim", dir / PendingName("fkeys.gf2"));
  EXPECT_EQ(FileStore(dir.Path()).Update("fkeys.gf2", Becomes("new\r\n")), Outcome::Written);
  EXPECT_EQ(elsewhere.Get("victim"), "mine\n");
  EXPECT_EQ(dir.Get("fkeys.gf2"), "new\r\n");
}

TEST(FileStore, WritesThroughLinksToTheirFinalTarget) {
  test::TempFolder dir, elsewhere;
  elsewhere.Put("real", "old\r\n");
  std::filesystem::create_symlink(elsewhere / "real", dir / "middle");
  // The relative target resolves against the folder holding the link, not the working directory.
  std::filesystem::create_symlink("middle", dir / "gfhike2.sgf");  // relative, and a link to a link
  EXPECT_EQ(FileStore(dir.Path()).Update("gfhike2.sgf", Appends("more")), Outcome::Written);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "gfhike2.sgf"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "middle"));
  EXPECT_EQ(elsewhere.Get("real"), "old\r\nmore\r\n");

  // A link to a file not yet there creates it.
  std::filesystem::create_symlink(elsewhere / "later", dir / "fkeys.gf2");
  EXPECT_EQ(FileStore(dir.Path()).Update("fkeys.gf2", Becomes("x\r\n")), Outcome::Written);
  EXPECT_EQ(elsewhere.Get("later"), "x\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "fkeys.gf2"));
}

TEST(FileStore, TheFolderIsLockedWhileAFileIsChanged) {
  test::TempFolder dir;
  FileStore files(dir.Path());
  bool lockedMeanwhile = false;
  files.SetBeforeReplace([&] {
    const int fd = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    // A flock belongs to the open file description, so this second open conflicts even within one
    // thread. Without LOCK_NB the call would wait for ever on the lock Update holds while this
    // hook runs.
    lockedMeanwhile = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return true;
  });
  EXPECT_EQ(files.Update("gfhike2.sgf", Becomes("x")), Outcome::Written);
  EXPECT_TRUE(lockedMeanwhile);
  // ... and free again afterwards.
  const int fd = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
}

// Two writers changing one file at once, each adding its own lines: with
// the lock no change is lost, however their steps interleave.
TEST(FileStore, TwoWritersAtOnceLoseNothing) {
  test::TempFolder dir;
  constexpr int kEach = 200;
  auto writer = [&](char who) {
    // Each thread has its own store, so the lock on the folder is all that keeps the two apart.
    FileStore files(dir.Path());
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(files.Update("gfhike2.sgf", Appends(std::string(1, who))), Outcome::Written);
  };
  std::thread a(writer, 'a'), b(writer, 'b');
  a.join();
  b.join();
  const std::vector<std::string> lines = SplitLines(dir.Get("gfhike2.sgf"));
  // 200 appends from each of two writers make 400 lines; an update built on outdated content would
  // leave fewer.
  EXPECT_EQ(lines.size(), 2u * kEach);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a"), kEach);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "b"), kEach);
}

}  // namespace
}  // namespace gf
