// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testkit/child_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>

namespace gf::test {

namespace {
// Runs a function in a forked child under process limits and brings back its text, exit status and
// peak memory. The child writes its text to a pipe, and the parent reads up to end of file before
// it waits: a child with more text than the pipe holds blocks until someone reads. The parent
// closes its own copy of the write end first, or that end of file would never come.
void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}
}  // namespace

ChildRun RunInChild(const ProcessLimits& limits, const std::function<std::string()>& body) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the child");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot fork the child");
  if (pid == 0) {
    ::close(ends[0]);
    // 127 and no text means the limits could not be set; a throwing body gives 1, and death by a
    // signal gives -1.
    if (!ApplyProcessLimits(limits)) ::_exit(127);
    int status = 0;
    std::string said;
    try {
      said = body();
    } catch (const std::exception& e) {
      said = std::string("threw: ") + e.what();
      status = 1;
    } catch (...) {
      said = "threw";
      status = 1;
    }
    WriteAll(ends[1], said);
    // Past the test framework's exit handlers, which belong to the parent.
    ::_exit(status);
  }
  ::close(ends[1]);
  ChildRun run;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    run.said.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ends[0]);
  int wstatus = 0;
  rusage usage{};
  // wait4 also reports the usage of this one child, apart from other children the test process has
  // had.
  while (::wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  run.peakKb = usage.ru_maxrss;
  return run;
}

}  // namespace gf::test
