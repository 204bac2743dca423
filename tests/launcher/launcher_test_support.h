// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless launcher that keeps its files in a fresh folder of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/launcher.h"
#include "tests/testkit/screen_test.h"
#include "tests/testkit/temp_folder.h"

namespace gf::test {

// The headless machine with a launcher whose files live in a fresh folder.
struct LauncherRig {
  TempFolder folder;
  Headless h;
  LauncherSetup setup;

  LauncherRig() {
    setup.folder = folder.Path();
    setup.dataFolders = {folder.Path()};
  }

  // Runs the launcher until it hands over, ends, or the keys run out.
  std::string Run() {
    std::unique_ptr<Program> launcher = MakeLauncherWith(h.machine, h.state, setup);
    return h.RunProgram(*launcher);
  }
  HeadlessFrontEnd& Keys() { return h.keys; }
};

}  // namespace gf::test
