// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_restore.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace gf::term {
namespace {

// The signals whose default action ends the process (the real-time ones
// are added at run time: their numbers are not constants).
constexpr int kFatalSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

constexpr int kSignalSlots = 65;  // signal numbers 1..64

// What the hooks need; the only process-wide state of the front end.
struct Saved {
  volatile std::sig_atomic_t armed = 0;
  int fd = -1;
  bool haveModes = false;
  termios modes{};
  char sequence[1024]{};
  std::size_t length = 0;
  std::array<bool, kSignalSlots> caught{};
  std::array<struct sigaction, kSignalSlots> previous{};
};
Saved g_saved;

// atexit, set_terminate and the sanitizer's hook can only be added, never
// taken away: they are set once and do nothing while disarmed.
bool g_exitHooksSet = false;
std::terminate_handler g_previousTerminate = nullptr;

// Async-signal-safe; runs at most once per arming.
void GiveTerminalBack() {
  if (!g_saved.armed) return;
  g_saved.armed = 0;
  std::size_t done = 0;
  while (done < g_saved.length) {
    ssize_t n = write(g_saved.fd, g_saved.sequence + done, g_saved.length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (g_saved.haveModes) tcsetattr(g_saved.fd, TCSADRAIN, &g_saved.modes);
}

extern "C" void RestoreAndDie(int sig) {
  GiveTerminalBack();
  // SA_NODEFER leaves the signal unblocked, so with the default action back
  // this ends the process the usual way.
  std::signal(sig, SIG_DFL);
  raise(sig);
}

extern "C" void RestoreAtExit() { GiveTerminalBack(); }

void RestoreAndTerminate() {
  GiveTerminalBack();
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

// A sanitizer's report ends the program through _exit, past atexit, after
// calling the death callback of the runtime that made it. Each runtime
// loaded (GCC loads ASan and UBSan apart, each with its own callback) gets
// the hook; a program without sanitizers has none of them.
using DeathCallbackSetter = void (*)(void (*)(void));

extern "C" int AddDeathCallbackSetter(dl_phdr_info* info, std::size_t, void* found) {
  const char* name = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : nullptr;
  void* object = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
  if (object == nullptr) return 0;
  if (void* setter = dlsym(object, "__sanitizer_set_death_callback")) {
    auto& setters = *static_cast<std::vector<DeathCallbackSetter>*>(found);
    auto fn = reinterpret_cast<DeathCallbackSetter>(setter);
    if (std::find(setters.begin(), setters.end(), fn) == setters.end()) setters.push_back(fn);
  }
  dlclose(object);
  return 0;
}

void HookSanitizerDeaths() {
  std::vector<DeathCallbackSetter> setters;
  dl_iterate_phdr(AddDeathCallbackSetter, &setters);
  for (DeathCallbackSetter set : setters) set(RestoreAtExit);
}

template <typename Each>
void ForEachFatalSignal(Each each) {
  for (int sig : kFatalSignals) each(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && sig < kSignalSlots; ++sig) each(sig);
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

RestoreOnAnyExit::RestoreOnAnyExit(int fd, const termios* saved, std::string_view sequence) {
  g_saved.fd = fd;
  g_saved.haveModes = saved != nullptr;
  if (saved) g_saved.modes = *saved;
  SetSequence(sequence);
  if (!g_exitHooksSet) {
    g_exitHooksSet = true;
    std::atexit(RestoreAtExit);
    g_previousTerminate = std::set_terminate(RestoreAndTerminate);
    HookSanitizerDeaths();
  }
  struct sigaction action {};
  action.sa_handler = RestoreAndDie;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  ForEachFatalSignal([&](int sig) {
    struct sigaction& previous = g_saved.previous[static_cast<std::size_t>(sig)];
    g_saved.caught[static_cast<std::size_t>(sig)] = false;
    if (sigaction(sig, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return;
    g_saved.caught[static_cast<std::size_t>(sig)] = sigaction(sig, &action, nullptr) == 0;
  });
}

RestoreOnAnyExit::~RestoreOnAnyExit() {
  g_saved.armed = 0;
  ForEachFatalSignal([](int sig) {
    const auto slot = static_cast<std::size_t>(sig);
    if (g_saved.caught[slot]) sigaction(sig, &g_saved.previous[slot], nullptr);
    g_saved.caught[slot] = false;
  });
}

void RestoreOnAnyExit::SetSequence(std::string_view sequence) {
  g_saved.armed = 0;
  std::size_t n = std::min(sequence.size(), sizeof g_saved.sequence);
  std::memcpy(g_saved.sequence, sequence.data(), n);
  g_saved.length = n;
  g_saved.armed = 1;
}

}  // namespace gf::term
