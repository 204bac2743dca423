// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player's shell may have set for a program it starts (`ulimit -v`,
// `ulimit -f`, a signal left ignored), and who runs it; set in a child
// process before it runs the game.
namespace gf::test {

struct ProcessLimits {
  long memoryBytes = 0;     // address space; 0: none
  bool noFileSize = false;  // `ulimit -f 0`: no file may grow
  // Started by root: run as nobody, so that a file made unreadable is.
  bool asNobody = false;
  // SIGPIPE left ignored, as a service manager or a script's subprocess
  // call may leave it; else it has its default action, as from a shell,
  // whatever the test runner itself was given.
  bool pipeSignalIgnored = false;
};

// In a child between fork and exec, so only async-signal-safe calls; false
// when one of the limits could not be set.
bool ApplyProcessLimits(const ProcessLimits& limits);

}  // namespace gf::test
