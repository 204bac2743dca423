// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for speech-dispatcher: it listens on a socket of its own,
// speaks the service's text protocol (SSIP) to one client at a time, and
// keeps what it was asked to do, in order: "say TEXT" for each message,
// "cancel" for each time speech was cut short.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/testkit/temp_folder.h"

namespace gf::test {

class SsipStandIn {
 public:
  // `told`, when given, also gets each thing asked as it is asked.
  explicit SsipStandIn(std::function<void(const std::string&)> told = nullptr);
  ~SsipStandIn();
  SsipStandIn(const SsipStandIn&) = delete;
  SsipStandIn& operator=(const SsipStandIn&) = delete;

  // What SPEECHD_ADDRESS names to reach it.
  std::string Address() const { return "unix_socket:" + socket_.string(); }
  // Everything asked so far.
  std::vector<std::string> Asked();
  // Only the messages.
  std::vector<std::string> Said();

 private:
  void Serve();
  void Talk(int client);
  void Keep(std::string what);

  std::function<void(const std::string&)> told_;
  TempFolder folder_;
  std::filesystem::path socket_;
  int listener_ = -1;
  std::mutex mutex_;
  std::vector<std::string> asked_;
  std::thread server_;
};

}  // namespace gf::test
