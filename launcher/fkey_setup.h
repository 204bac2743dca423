// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Set Up F-Keys": the editor for the ten macros. Leaving it (Esc) writes
// "fkeys.gf2" and gives the keys their commands again.
namespace gf {

struct LauncherContext;

void SetUpFKeys(LauncherContext& c);

}  // namespace gf
