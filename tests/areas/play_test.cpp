// SPDX-License-Identifier: GPL-3.0-or-later
// Every scripted path through the game is one test: the *.play files in
// each program's tests folder (the table of programs names it), run in that
// program unless the file names another.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "state/program_table.h"
#include "tests/testkit/play_script.h"

namespace gf::test {
namespace {

struct PlayFile {
  std::string folder;  // under tests/, as the table of programs has it
  std::string file;
  std::string program;
};

// The seed for scripts without a seed line. Area 2's sends no monster for a
// hundred passes, so only the scripts about monsters meet them; new scripts
// say what they draw with "rng" lines instead.
std::uint32_t DefaultSeed(const std::string& program) {
  const std::map<std::string, std::uint32_t> seeds = {{"gfar2.dat", 13620}};
  const auto it = seeds.find(program);
  return it == seeds.end() ? 1 : it->second;
}

std::vector<PlayFile> AllPlayFiles() {
  std::vector<PlayFile> all;
  for (const ProgramRow& row : kPrograms) {
    const std::string folder(row.testsFolder);
    if (!std::filesystem::is_directory(std::string(PLAY_ROOT) + "/" + folder)) continue;  // PlayFolders says so
    for (const std::string& file : PlayFiles(std::string(PLAY_ROOT) + "/" + folder))
      all.push_back({folder, file, std::string(row.file)});
  }
  return all;
}

// "areas/area2" and "x.play": "area2_x", as the tests have always been named.
std::string TestName(const PlayFile& p) {
  return std::filesystem::path(p.folder).filename().string() + "_" + PlayTestName(p.file);
}

// A folder named in the table that is not there would drop its play files unseen.
TEST(PlayFolders, EveryProgramsTestsFolderIsThere) {
  for (const ProgramRow& row : kPrograms)
    EXPECT_TRUE(std::filesystem::is_directory(std::string(PLAY_ROOT) + "/" + std::string(row.testsFolder))) << row.testsFolder;
}

class Play : public ::testing::TestWithParam<PlayFile> {};

TEST_P(Play, Passes) {
  const PlayFile& p = GetParam();
  const std::string script = ReadPlayFile(std::string(PLAY_ROOT) + "/" + p.folder + "/" + p.file);
  ASSERT_FALSE(script.empty());
  const PlayOutcome out = RunPlayScript(script, p.program, DefaultSeed(p.program));
  for (const std::string& failure : out.failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(areas, Play, ::testing::ValuesIn(AllPlayFiles()),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
}  // namespace gf::test
