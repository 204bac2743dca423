// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the readers' fuzz corpus through the checks the fuzzers
// use, so `make test` keeps what the fuzzers once found.
#include "tests/fuzz/input_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gf::test {
namespace {

TEST(ReaderCorpus, EveryFilePassesItsReadersChecks) {
  const std::pair<const char*, std::string (*)(std::string_view)> kinds[] = {
      {"speed", SpeedFileProblem}, {"sprite", SpriteFileProblem}, {"plain", PlainInputProblem}, {"keys", KeyBytesProblem}};
  for (const auto& [kind, problem] : kinds) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GFHIKE_FUZZ_CORPUS) / kind)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      EXPECT_EQ(problem(bytes), "") << entry.path();
      ++files;
    }
    EXPECT_GT(files, 0) << kind;
  }
}

}  // namespace
}  // namespace gf::test
