// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer driver for one reader: any bytes as its file or its input. The
// build names the check (GF_READER_CHECK, see reader_checks.h and
// input_checks.h) and the reader (GF_READER_NAME).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/input_checks.h"
#include "tests/launcher/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = gf::test::GF_READER_CHECK({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", GF_READER_NAME, problem.c_str());
    std::abort();
  }
  return 0;
}
