// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of Meatzapper II on the headless machine, from the shipped
// pictures unless a test points it at other folders.
#include "arcade/meatzapper/meatzapper.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace gf::arcade {

struct MeatzapperGame {
  HeadlessFrontEnd fe;
  Machine m{fe, MachineOptions{false, 1}};
  Random rng{11};
  ArcadeContext ctx{m, rng, 4000, {MZ2_DATA_DIR}};
  // False when the shooter waited for a key the script does not have.
  bool PlayToTheEnd() {
    try {
      PlayMeatzapper(ctx);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
};

}  // namespace gf::arcade
