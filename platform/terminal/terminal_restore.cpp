#include "platform/terminal/terminal_restore.h"

#include <array>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace gf::term {
namespace {

constexpr std::array<int, 8> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// What the handler needs; the only process-wide state of the front end.
struct Saved {
  volatile std::sig_atomic_t armed = 0;
  int fd = -1;
  bool haveModes = false;
  termios modes{};
  char sequence[1024]{};
  std::size_t length = 0;
  std::array<struct sigaction, kSignals.size()> previous{};
};
Saved g_saved;

extern "C" void RestoreAndDie(int sig) {
  if (g_saved.armed) {
    g_saved.armed = 0;
    std::size_t done = 0;
    while (done < g_saved.length) {
      ssize_t n = write(g_saved.fd, g_saved.sequence + done, g_saved.length - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (g_saved.haveModes) tcsetattr(g_saved.fd, TCSADRAIN, &g_saved.modes);
  }
  // SA_RESETHAND has put the default action back and SA_NODEFER leaves the
  // signal unblocked, so this ends the process the usual way.
  std::signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

std::string WithoutPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
      std::size_t end = capability.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

RestoreOnSignal::RestoreOnSignal(int fd, const termios* saved, std::string_view sequence) {
  g_saved.fd = fd;
  g_saved.haveModes = saved != nullptr;
  if (saved) g_saved.modes = *saved;
  SetSequence(sequence);
  g_saved.armed = 1;
  struct sigaction action {};
  action.sa_handler = RestoreAndDie;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &g_saved.previous[i]);
}

RestoreOnSignal::~RestoreOnSignal() {
  g_saved.armed = 0;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_saved.previous[i], nullptr);
}

void RestoreOnSignal::SetSequence(std::string_view sequence) {
  g_saved.armed = 0;
  std::size_t n = std::min(sequence.size(), sizeof g_saved.sequence);
  std::memcpy(g_saved.sequence, sequence.data(), n);
  g_saved.length = n;
  g_saved.armed = 1;
}

}  // namespace gf::term
