// libFuzzer driver for the save file reader: any bytes as gfhike2.sgf.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/launcher/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = gf::test::SaveFileProblem({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "save file reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
