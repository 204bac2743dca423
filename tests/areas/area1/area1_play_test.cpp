// Every scripted path through area 1 in this folder is one test. A script
// picks the program's random seed with a "# seed N" line (default 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/testkit/play_script.h"

namespace gf::test {
namespace {

std::vector<std::string> PlayFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(AREA1_PLAY_DIR))
    if (entry.path().extension() == ".play") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::uint32_t SeedOf(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("# seed ", 0) == 0) return static_cast<std::uint32_t>(std::stoul(line.substr(7)));
  return 1;
}

class area1Play : public ::testing::TestWithParam<std::string> {};

TEST_P(area1Play, Passes) {
  const std::string script = ReadPlayFile(std::string(AREA1_PLAY_DIR) + "/" + GetParam());
  ASSERT_FALSE(script.empty());
  const PlayOutcome out = RunPlayScript(script, "gfar1.dat", SeedOf(script));
  for (const std::string& failure : out.failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Scripts, area1Play, ::testing::ValuesIn(PlayFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 5);
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace gf::test
