// Where the player's files go, and a folder of the game's own made on the
// first write.
#include <gtest/gtest.h>

#include "files/file_store.h"
#include "tests/testkit/temp_folder.h"

namespace gf {
namespace {

using test::TempFolder;

TEST(WritableFolder, GfhikeDirThenAGameFolderThenXdgThenHome) {
  TempFolder plain, gameFolder;
  gameFolder.Put("gfhike2.doc", "instructions\r\n");
  const struct {
    const char* label;
    const char* dir;
    const char* xdg;
    const char* home;
    const TempFolder& current;
    std::filesystem::path folder;
    bool ours;
  } cases[] = {
      {"GFHIKE_DIR over everything", "/saves", "/xdg", "/home/me", gameFolder, "/saves", true},
      {"a game folder keeps its files", nullptr, "/xdg", "/home/me", gameFolder, gameFolder.Path(), false},
      {"XDG_DATA_HOME elsewhere", nullptr, "/xdg", "/home/me", plain, "/xdg/gfhike2", true},
      {"an empty GFHIKE_DIR is unset", "", "/xdg", "/home/me", plain, "/xdg/gfhike2", true},
      {"a relative XDG_DATA_HOME is ignored", nullptr, "rel", "/home/me", plain, "/home/me/.local/share/gfhike2", true},
      {"HOME's default", nullptr, nullptr, "/home/me", plain, "/home/me/.local/share/gfhike2", true},
      {"no HOME at all: here", nullptr, nullptr, nullptr, plain, plain.Path(), false},
  };
  for (const auto& c : cases) {
    const WritableFolder w = ChooseWritableFolder(c.dir, c.xdg, c.home, c.current.Path());
    EXPECT_EQ(w.path, c.folder) << c.label;
    EXPECT_EQ(w.ours, c.ours) << c.label;
  }
}

TEST(WritableFolder, AGameFolderHoldsASaveFKeysOrTheInstructions) {
  for (const char* name : {"gfhike2.sgf", "fkeys.gf2", "gfhike2.doc"}) {
    TempFolder f;
    EXPECT_FALSE(IsGameFolder(f.Path())) << name;
    f.Put(name, "");
    EXPECT_TRUE(IsGameFolder(f.Path())) << name;
  }
  TempFolder f;
  std::filesystem::create_directory(f / "gfhike2.sgf");  // a folder of that name is no save
  EXPECT_FALSE(IsGameFolder(f.Path()));
}

TEST(WritableFolder, AFolderOfOurOwnIsMadeOnTheFirstWriteAndOnlyThen) {
  TempFolder home;
  const std::filesystem::path folder = home / ".local/share/gfhike2";
  FileStore ours(folder, /*createFolder=*/true);
  EXPECT_FALSE(ours.Read("gfhike2.sgf").Ok());
  EXPECT_FALSE(std::filesystem::exists(folder));  // reading makes nothing
  const auto save = [](const FileRead&) { return std::optional<std::string>("save\r\n"); };
  ASSERT_EQ(ours.Update("gfhike2.sgf", save), FileStore::Outcome::Written);
  EXPECT_EQ(home.Get(".local/share/gfhike2/gfhike2.sgf"), "save\r\n");
  EXPECT_NE(FileStore(home / "elsewhere").Update("gfhike2.sgf", save), FileStore::Outcome::Written);  // a given folder must be there
}

}  // namespace
}  // namespace gf
