/*
 * Checks that FileStore replaces a file as a whole or leaves the old one as it was, with each test
 * in its own temporary folder. New bytes go first to the name PendingName gives, and the
 * SetBeforeReplace hook runs between that and the replacement, so a test can stop a write after
 * the new file is complete but before the old one is gone.
 */
#include "launcher/file_store.h"

#include <gtest/gtest.h>

#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

// Not a std::exception, so a handler for those would not swallow it on its way out of Write.
struct SimulatedKill {};

TEST(FileStore, WritesAndReadsBack) {
  test::TempFolder dir;
  FileStore files(dir.Path());
  EXPECT_EQ(files.Read("gfhike2.sgf").status, FileRead::Status::Missing);
  ASSERT_TRUE(files.Write("gfhike2.sgf", "one\r\n"));
  FileRead r = files.Read("gfhike2.sgf");
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.bytes, "one\r\n");
  EXPECT_FALSE(dir.Has(PendingName("gfhike2.sgf")));
}

TEST(FileStore, EmptyFileIsThereButEmpty) {
  test::TempFolder dir;
  dir.Put("fkeys.gf2", "");
  FileRead r = FileStore(dir.Path()).Read("fkeys.gf2");
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.bytes, "");
}

TEST(FileStore, SomethingUnreadableInTheWayIsAFailureNotMissing) {
  test::TempFolder dir;
  std::filesystem::create_directory(dir / "gfhike2.sgf");
  EXPECT_EQ(FileStore(dir.Path()).Read("gfhike2.sgf").status, FileRead::Status::Failed);
}

TEST(FileStore, StoppedBeforeTheReplaceLeavesTheOldFileWhole) {
  test::TempFolder dir;
  dir.Put("gfhike2.sgf", "old\r\n");
  FileStore files(dir.Path());
  // Returning false makes Write give up in an orderly way and remove the pending file; the throw
  // in the next test leaves it behind.
  files.SetBeforeReplace([] { return false; });
  EXPECT_FALSE(files.Write("gfhike2.sgf", "new\r\n"));
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "old\r\n");
  EXPECT_FALSE(dir.Has(PendingName("gfhike2.sgf")));
}

TEST(FileStore, KilledBeforeTheReplaceLeavesTheOldFileAndTheNextWriteWorks) {
  test::TempFolder dir;
  dir.Put("gfhike2.sgf", "old\r\n");
  FileStore files(dir.Path());
  files.SetBeforeReplace([]() -> bool { throw SimulatedKill{}; });
  EXPECT_THROW(files.Write("gfhike2.sgf", "new\r\n"), SimulatedKill);
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "old\r\n");
  EXPECT_EQ(dir.Get(PendingName("gfhike2.sgf")), "new\r\n");  // complete on disk, never half-renamed

  // A new store stands for the restarted program; the leftover pending file must not block its
  // write.
  FileStore after(dir.Path());
  ASSERT_TRUE(after.Write("gfhike2.sgf", "newer\r\n"));
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "newer\r\n");
}

TEST(FileStore, UnwritableLeavesTheOldFile) {
  test::TempFolder dir;
  dir.Put("gfhike2.sgf", "old\r\n");
  // A directory where the new file must go: even root cannot write there.
  std::filesystem::create_directory(dir / PendingName("gfhike2.sgf"));
  EXPECT_FALSE(FileStore(dir.Path()).Write("gfhike2.sgf", "new\r\n"));
  EXPECT_EQ(dir.Get("gfhike2.sgf"), "old\r\n");
  // Write reports failure for a missing folder.
  EXPECT_FALSE(FileStore(dir / "no such folder").Write("gfhike2.sgf", "new\r\n"));
}

}  // namespace
}  // namespace gf
