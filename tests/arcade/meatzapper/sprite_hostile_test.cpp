// SPDX-License-Identifier: GPL-3.0-or-later
// Meatzapper's pictures from the worst a folder can hold as mz2.spr, in a
// child process under a memory limit: the shooter says what is wrong in
// its box, holds no more than the file's cap, and gives the arcade back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "arcade/meatzapper/shooter.h"
#include "tests/arcade/meatzapper/meatzapper_game.h"
#include "tests/testkit/child_run.h"
#include "tests/testkit/hostile_files.h"
#include "tests/testkit/screen_test.h"

namespace gf::arcade {
namespace {

using test::Hostile;

std::string SpriteFileSays(Hostile kind) {
  switch (kind) {
    case Hostile::HugeSparse: return "mz2.spr is far too big to be the shooter's pictures.";
    case Hostile::DanglingLink: return "mz2.spr is missing: the shooter has no pictures without it.";
    case Hostile::Folder:
    case Hostile::Fifo:
    case Hostile::Unreadable: return "mz2.spr cannot be read: " + test::SystemReason(kind) + ".";
    default: return "mz2.spr has no picture \"" + std::string(kSprites.front().name) + "\".";
  }
}

struct HostileSpriteFile : ::testing::TestWithParam<std::pair<Hostile, const char*>> {};

TEST_P(HostileSpriteFile, SaysWhatIsWrongStaysSmallAndGivesTheArcadeBack) {
  const Hostile kind = GetParam().first;
  const test::TempFolder folder;
  // Root reads any file: the child runs as nobody, so unreadable is unreadable.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  test::MakeHostile(folder, "mz2.spr", kind);
  const test::ChildRun run = test::RunInChild({.memoryBytes = test::kHostileMemoryLimit, .asNobody = true}, [&] {
    MeatzapperGame g;
    g.ctx.dataFolders = {folder.Path()};
    g.fe.Press("k").Press("k");
    if (!g.PlayToTheEnd()) return std::string("waited for a key the script does not have");
    if (g.m.ActiveScreen() != ScreenMode::Text) return std::string("left the screen in graphics");
    return test::MessageBoxText(g.fe.LastScreen()).value_or("(no box)");
  });
  EXPECT_EQ(run.status, 0) << run.said;
  EXPECT_EQ(run.said, SpriteFileSays(kind));
  EXPECT_LT(run.peakKb, test::kHostilePeakKb);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileSpriteFile, ::testing::ValuesIn(test::kHostiles),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
}  // namespace gf::arcade
