// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in speech service as a program, for tests of the game as a
// process: prints the SPEECHD_ADDRESS that reaches it, then each thing it
// is asked ("say TEXT", "cancel") on a line of its own, until SIGTERM or
// SIGINT.
#include <signal.h>

#include <cstdio>

#include "tests/speech/ssip_stand_in.h"

int main() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // the server's thread too
  {
    gf::test::SsipStandIn service([](const std::string& asked) {
      std::printf("%s\n", asked.c_str());
      std::fflush(stdout);
    });
    std::printf("%s\n", service.Address().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
  }
  return 0;
}
