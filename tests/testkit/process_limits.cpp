// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testkit/process_limits.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace gf::test {

namespace {
bool SetAction(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  return ::sigaction(sig, &action, nullptr) == 0;
}
}  // namespace

bool ApplyProcessLimits(const ProcessLimits& limits) {
  // A signal the runner left ignored stays ignored across exec: it would
  // hide a game that dies of it.
  if (!SetAction(SIGXFSZ, SIG_DFL) || !SetAction(SIGPIPE, limits.pipeSignalIgnored ? SIG_IGN : SIG_DFL)) return false;
  if (limits.memoryBytes > 0) {
    const rlimit memory{static_cast<rlim_t>(limits.memoryBytes), static_cast<rlim_t>(limits.memoryBytes)};
    if (::setrlimit(RLIMIT_AS, &memory) != 0) return false;
  }
  if (limits.noFileSize) {
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return false;
  }
  if (limits.asNobody && ::geteuid() == 0) {
    constexpr id_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return false;
  }
  return true;
}

}  // namespace gf::test
