// libFuzzer driver for the F-key file reader: any bytes as fkeys.gf2.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/launcher/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = gf::test::MacroFileProblem({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "F-key file reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
