// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for every input the launcher's file readers are given,
// however damaged: shared by the corpus and mutation tests and the libFuzzer
// drivers. Each check returns "" when all holds, else what went wrong.
#include <string>
#include <string_view>

namespace gf::test {

// The save file: every slot's record either decodes to a state the game
// could hold (which then saves and reads back unchanged) or is refused;
// names and records survive a rewrite.
std::string SaveFileProblem(std::string_view bytes);

// The F-key file: ten macros of at most 19 plain characters and their final
// Enter or blank, which survive a rewrite.
std::string MacroFileProblem(std::string_view bytes);

}  // namespace gf::test
