// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prompt_wakeup.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace gf {

#if defined(__linux__) && defined(SYS_sched_setattr) && defined(SYS_sched_getattr)

namespace {

// The kernel's struct sched_attr (the C library declares none before glibc 2.41).
struct SchedulingAttributes {
  std::uint32_t size;
  std::uint32_t policy;
  std::uint64_t flags;
  std::int32_t nice;
  std::uint32_t priority;
  std::uint64_t runtime;  // for the usual policy: the slice asked for, in ns
  std::uint64_t deadline;
  std::uint64_t period;
  std::uint32_t utilMin;
  std::uint32_t utilMax;
};

// The shortest slice the kernel grants.
constexpr std::uint64_t kShortestSliceNs = 100'000;

}  // namespace

void AskForPromptWakeUps() {
  SchedulingAttributes a{};
  if (syscall(SYS_sched_getattr, 0, &a, sizeof a, 0) != 0 || a.policy != SCHED_OTHER) return;
  a.size = sizeof a;
  a.flags = 0;  // the policy and niceness stay as they are
  a.runtime = kShortestSliceNs;
  syscall(SYS_sched_setattr, 0, &a, 0);
}

#else

void AskForPromptWakeUps() {}

#endif

}  // namespace gf
