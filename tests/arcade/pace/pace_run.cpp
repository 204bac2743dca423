// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark tool: plays one of the arcade's games without keys for a while
// and writes its frame trace, headless on a virtual clock or for real in
// the window or the terminal it is started in.
//
//   pace_run GAME SPEED SECONDS TRACE_FILE [--window | --terminal] [--data FOLDER]
//
// GAME is mopman, bouncebox or meatzapper.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/window/window_front_end.h"
#include "tests/arcade/pace/frame_run.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: pace_run GAME SPEED SECONDS TRACE_FILE [--window | --terminal] [--data FOLDER]\n");
    return 2;
  }
  const auto game = gf::arcade::pace::TracedGameNamed(argv[1]);
  if (!game) {
    std::fprintf(stderr, "pace_run: no game called %s (mopman, bouncebox, meatzapper)\n", argv[1]);
    return 2;
  }
  char* stop = nullptr;
  const float speed = std::strtof(argv[2], &stop);
  const double seconds = std::strtod(argv[3], nullptr);
  if (*stop != '\0' || speed < 0 || speed > 16000 || !(seconds > 0)) {
    std::fprintf(stderr, "pace_run: a speed of 0 to 16000 and a number of seconds, please\n");
    return 2;
  }
  bool window = false, terminal = false;
  std::vector<std::filesystem::path> data;
  for (int i = 5; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") window = true;
    else if (a == "--terminal") terminal = true;
    else if (a == "--data" && i + 1 < argc) data.emplace_back(argv[++i]);
  }
  std::ofstream trace(argv[4], std::ios::out | std::ios::trunc);
  if (!trace) {
    std::fprintf(stderr, "pace_run: cannot write %s\n", argv[4]);
    return 1;
  }
  try {
    std::unique_ptr<gf::FrontEnd> front;
    if (window) front = gf::MakeWindowFrontEnd();
    else if (terminal) front = gf::MakeTerminalFrontEnd();
    else front = std::make_unique<gf::HeadlessFrontEnd>();
    gf::Machine m(*front, gf::MachineOptions{false, 1});
    gf::Random rng = m.NewRandom();
    gf::arcade::ArcadeContext c{m, rng, speed, data, &trace};
    gf::arcade::pace::PlayFramesFor(*game, c, seconds);
  } catch (const gf::InputEnded&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pace_run: %s\n", e.what());
    return 1;
  }
  return 0;
}
