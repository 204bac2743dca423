// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files go, and a folder of the game's own made on the
// first write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/file_store.h"
#include "tests/testkit/temp_folder.h"

namespace gf {
namespace {

using test::TempFolder;

// The variables are passed as arguments, so the cases neither read nor change the real
// environment. The rows follow the order of precedence, and each later one removes or spoils what
// decided before.
TEST(WritableFolder, GfhikeDirThenAGameFolderThenXdgThenHome) {
  TempFolder plain, gameFolder;
  gameFolder.Put("gfhike2.doc", "instructions\r\n");
  const struct {
    const char* label;
    // A null pointer stands for an unset variable here and in the next three fields.
    const char* dir;
    const char* xdg;
    const char* config;
    const char* home;
    // A reference, so the two folders declared above the table must outlive it.
    const TempFolder& current;
    std::filesystem::path folder;
    std::filesystem::path settings;
    // False in just the two rows that use the current folder: the one holding game files and the
    // one with no HOME.
    bool ours;
  } cases[] = {
      {"GFHIKE_DIR over everything", "/saves", "/xdg", "/cfg", "/home/me", gameFolder, "/saves", "/saves", true},
      {"a game folder keeps its files", nullptr, "/xdg", "/cfg", "/home/me", gameFolder, gameFolder.Path(), gameFolder.Path(), false},
      {"XDG_DATA_HOME and XDG_CONFIG_HOME", nullptr, "/xdg", "/cfg", "/home/me", plain, "/xdg/gfhike2", "/cfg/gfhike2", true},
      {"an empty GFHIKE_DIR is unset", "", "/xdg", nullptr, "/home/me", plain, "/xdg/gfhike2", "/home/me/.config/gfhike2", true},
      {"a relative XDG folder is ignored", nullptr, "rel", "rel", "/home/me", plain, "/home/me/.local/share/gfhike2",
       "/home/me/.config/gfhike2", true},
      {"HOME's defaults", nullptr, nullptr, nullptr, "/home/me", plain, "/home/me/.local/share/gfhike2", "/home/me/.config/gfhike2", true},
      {"no HOME, no config folder: with the saves", nullptr, "/xdg", nullptr, nullptr, plain, "/xdg/gfhike2", "/xdg/gfhike2", true},
      {"no HOME at all: here", nullptr, nullptr, "/cfg", nullptr, plain, plain.Path(), plain.Path(), false},
  };
  for (const auto& c : cases) {
    // Settings do not always follow their own variable. In the last row the config folder is
    // "/cfg", yet with the saves kept in the current folder the settings stay there too.
    const WritableFolder w = ChooseWritableFolder(c.dir, c.xdg, c.config, c.home, c.current.Path());
    EXPECT_EQ(w.path, c.folder) << c.label;
    EXPECT_EQ(w.SettingsFolder(), c.settings) << c.label;
    EXPECT_EQ(w.ours, c.ours) << c.label;
  }
}

TEST(WritableFolder, AGameFolderHoldsASaveFKeysOrTheInstructions) {
  for (const char* name : {"gfhike2.sgf", "fkeys.gf2", "gfhike2.doc"}) {
    // A new folder for each name, so that a file from an earlier round cannot make the check pass.
    TempFolder f;
    EXPECT_FALSE(IsGameFolder(f.Path())) << name;
    // An empty file is enough: the name counts, not the content.
    f.Put(name, "");
    EXPECT_TRUE(IsGameFolder(f.Path())) << name;
  }
  TempFolder f;
  std::filesystem::create_directory(f / "gfhike2.sgf");  // a folder of that name is no save
  EXPECT_FALSE(IsGameFolder(f.Path()));
}

TEST(WritableFolder, AFolderOfOurOwnIsMadeOnTheFirstWriteAndOnlyThen) {
  TempFolder home;
  // None of these three levels exists yet, so the first write has to make the whole chain.
  const std::filesystem::path folder = home / ".local/share/gfhike2";
  FileStore ours(folder, /*createFolder=*/true);
  EXPECT_FALSE(ours.Read("gfhike2.sgf").Ok());
  EXPECT_FALSE(std::filesystem::exists(folder));  // reading makes nothing
  const auto save = [](const FileRead&) { return std::optional<std::string>("save\r\n"); };
  ASSERT_EQ(ours.Update("gfhike2.sgf", save), FileStore::Outcome::Written);
  EXPECT_EQ(home.Get(".local/share/gfhike2/gfhike2.sgf"), "save\r\n");
  EXPECT_NE(FileStore(home / "elsewhere").Update("gfhike2.sgf", save), FileStore::Outcome::Written);  // a given folder must be there
}

TEST(WritableFolder, WhatTheGameMakesIsThePlayersAlone) {
  TempFolder home;
  // With a umask of 0 the system strips no permission bits, so the modes checked below are exactly
  // those the store asked for.
  const mode_t before = ::umask(0);  // the modes must not rest on a careful umask
  const FileStore ours(home / "share/gfhike2", /*createFolder=*/true);
  const auto save = [](const FileRead&) { return std::optional<std::string>("save\r\n"); };
  // Kept in a variable so that the umask, which holds for the whole process, is restored before an
  // ASSERT can leave the test.
  const FileStore::Outcome outcome = ours.Update("gfhike2.sgf", save);
  ::umask(before);
  ASSERT_EQ(outcome, FileStore::Outcome::Written);
  const auto mode = [](const std::filesystem::path& p) { return std::filesystem::status(p).permissions(); };
  // The parent folder made on the way must be as closed as the last one: 0700 for both, and 0600
  // for the file.
  EXPECT_EQ(mode(home / "share"), std::filesystem::perms::owner_all);
  EXPECT_EQ(mode(home / "share/gfhike2"), std::filesystem::perms::owner_all);
  EXPECT_EQ(mode(home / "share/gfhike2/gfhike2.sgf"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(WritableFolder, OldSettingsMoveOnceAndNeverOverANewerOne) {
  TempFolder home;
  // With only HOME given and no game file in the current folder, saves go to .local/share/gfhike2
  // and settings to .config/gfhike2, so there are two places to move between.
  const WritableFolder w = ChooseWritableFolder(nullptr, nullptr, nullptr, home.Path().c_str(), home.Path());
  std::filesystem::create_directories(w.path);
  home.Put(".local/share/gfhike2/fkeys.gf2", "old keys\r\n");
  home.Put(".local/share/gfhike2/speed.gf2", "old speed\r\n");
  home.Put(".local/share/gfhike2/gfhike2.sgf", "save\r\n");
  std::filesystem::create_directories(w.settings);
  // Only speed.gf2 exists in both places, which makes it the conflicting case; fkeys.gf2 has a
  // free destination.
  home.Put(".config/gfhike2/speed.gf2", "new speed\r\n");

  // The save is not in the list, so it must stay where it is.
  MoveOldSettings(w, {"fkeys.gf2", "speed.gf2"});
  EXPECT_EQ(home.Get(".config/gfhike2/fkeys.gf2"), "old keys\r\n");
  // Moved, not copied: an old file left behind would be a second version of the same settings.
  EXPECT_FALSE(std::filesystem::exists(w.path / "fkeys.gf2"));
  EXPECT_EQ(home.Get(".config/gfhike2/speed.gf2"), "new speed\r\n");
  EXPECT_EQ(home.Get(".local/share/gfhike2/speed.gf2"), "old speed\r\n");  // left for the player to look at
  EXPECT_EQ(home.Get(".local/share/gfhike2/gfhike2.sgf"), "save\r\n");
}

}  // namespace
}  // namespace gf
