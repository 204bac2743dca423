// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for any bytes the arcade's files and the two keyboards
// (plain lines, terminal keys) are given: shared by the corpus test and the
// libFuzzer drivers. Each check returns "" when all holds, else what went
// wrong.
#include <string>
#include <string_view>

namespace gf::test {

// speed.gf2: a speed lies within the bar, and a whole one reads back the
// same once written.
std::string SpeedFileProblem(std::string_view bytes);

// mz2.spr: each picture is found whole, with a small size and colours
// 0-15, or is refused with words for the player; never both, never neither.
std::string SpriteFileProblem(std::string_view bytes);

// Plain standard input: lines no longer than the limit, without line ends
// or NUL bytes, the same however the reads cut the bytes.
std::string PlainInputProblem(std::string_view bytes);

// Terminal bytes: every key is a character or NUL and a scan code, the same
// however the reads cut the bytes, and nothing is left waiting at the end.
std::string KeyBytesProblem(std::string_view bytes);

}  // namespace gf::test
