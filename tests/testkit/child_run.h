// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Part of a test run in a child process of its own, so that it can be
// given a player's limits (process_limits.h) and its peak memory measured
// apart from the test's.
#include <functional>
#include <string>

#include "tests/testkit/process_limits.h"

namespace gf::test {

struct ChildRun {
  int status = -1;  // 0 when `body` returned; -1 when the child died
  long peakKb = 0;  // the most memory the child held at once
  std::string said;  // what `body` returned, or why it threw
};

// Runs `body` in a forked child under `limits` and waits for it. The test
// process must have no other threads.
ChildRun RunInChild(const ProcessLimits& limits, const std::function<std::string()>& body);

}  // namespace gf::test
