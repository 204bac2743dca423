// Every scripted path through the game is one test: the *.play files of
// each area's folder here, run in the program the folder is named after
// (area2: gfar2.dat) unless the file names another.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/testkit/play_script.h"

namespace gf::test {
namespace {

struct PlayFile {
  std::string folder;
  std::string file;
};

// The seed for scripts without a seed line. Area 2's sends no monster for a
// hundred passes, so only the scripts about monsters meet them; new scripts
// say what they draw with "rng" lines instead.
std::uint32_t DefaultSeed(const std::string& folder) {
  const std::map<std::string, std::uint32_t> seeds = {{"area2", 13620}};
  const auto it = seeds.find(folder);
  return it == seeds.end() ? 1 : it->second;
}

std::string ProgramOf(const std::string& folder) { return "gfar" + folder.substr(std::string("area").size()) + ".dat"; }

std::vector<PlayFile> AllPlayFiles() {
  std::vector<PlayFile> all;
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(PLAY_ROOT))
    if (entry.is_directory() && entry.path().filename().string().starts_with("area"))
      folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  for (const std::string& folder : folders)
    for (const std::string& file : PlayFiles(std::string(PLAY_ROOT) + "/" + folder)) all.push_back({folder, file});
  return all;
}

class Play : public ::testing::TestWithParam<PlayFile> {};

TEST_P(Play, Passes) {
  const PlayFile& p = GetParam();
  const std::string script = ReadPlayFile(std::string(PLAY_ROOT) + "/" + p.folder + "/" + p.file);
  ASSERT_FALSE(script.empty());
  const PlayOutcome out = RunPlayScript(script, ProgramOf(p.folder), DefaultSeed(p.folder));
  for (const std::string& failure : out.failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(areas, Play, ::testing::ValuesIn(AllPlayFiles()),
                         [](const auto& info) { return info.param.folder + "_" + PlayTestName(info.param.file); });

}  // namespace
}  // namespace gf::test
