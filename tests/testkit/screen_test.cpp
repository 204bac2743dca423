// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testkit/screen_test.h"

#include <cctype>

#include "platform/cp437.h"
#include "engine/screen/screen_helpers.h"
#include "state/runner.h"

namespace gf::test {

// Reads message boxes back from screen cells and drives programs with a scripted keyboard until
// they stop. Programs leave by throwing a hand-over, an end of game or an end of script, which the
// run methods turn into plain results; other exceptions reach the caller. Messages applies the box
// reader to the screens the keyboard kept at its waits, so boxes closed since are still found.
std::optional<std::string> MessageBoxText(const TextScreen& screen) {
  for (int left = 1; left <= kScreenCols; ++left) {
    const Cell& corner = screen.At(10, left);
    if (corner.ch != 213 || corner.bg != 2) continue;
    if (screen.At(12, left).ch != 179 || screen.At(14, left).ch != 212) continue;
    // A shorter box drawn over a longer one leaves the old left corner on
    // row 10: a box's own top border runs unbroken to its right corner.
    for (int right = left + 1; right <= kScreenCols; ++right) {
      const Cell& c = screen.At(10, right);
      // The text starts two columns in from the left border. With borders at columns 10 and 30 it
      // is 16 cells, columns 12 to 27.
      if (c.ch == 184 && c.bg == 2) return screen.TextAt(12, left + 2, right - left - 4);
      if (c.ch != 205) break;
    }
  }
  return std::nullopt;
}

std::string Headless::RunProgram(Program& program) {
  try {
    program.Run();
    return "(end)";
  } catch (const HandOver& h) {
    return h.target;
  } catch (const EndGame&) {
    return "(end)";
  } catch (const ScriptEnded&) {
    return "";
  }
}

// An unknown name gives "(unknown)" and runs nothing. The program is built on this object's
// machine and state, so what earlier runs changed is still there.
std::string Headless::RunProgram(const std::string& name) {
  const ProgramFactory* f = registry.Find(name);
  if (!f) return "(unknown)";
  std::unique_ptr<Program> p = (*f)(machine, state);
  return RunProgram(*p);
}

std::vector<std::string> Headless::RunGame(const std::string& first) {
  Runner runner(machine, registry, ShowNotice);
  try {
    runner.Run(first, state);
  } catch (const ScriptEnded&) {
  }
  return runner.Started();
}

std::vector<std::string> Headless::Messages() const {
  std::vector<std::string> out;
  for (const TextScreen& s : keys.WaitScreens())
    if (auto text = MessageBoxText(s)) out.push_back(*text);
  return out;
}

std::string Headless::RowAscii(int row) const {
  std::string out;
  // One character per column, so screen column c is at index c - 1.
  for (int c = 1; c <= kScreenCols; ++c) out.push_back(Cp437ToAscii(At(row, c).ch));
  return out;
}

std::string Label(std::string_view text) {
  std::string label;
  bool gap = false;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      // The "_" waits for the next letter or digit, so none stands at either end: "look at
      // crowbar!" gives "look_at_crowbar", and "?" falls through to "Nothing".
      if (gap && !label.empty()) label += '_';
      label += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return label.empty() ? "Nothing" : label;
}

namespace {
struct StubProgram : Program {
  void Run() override {}
};
}  // namespace

ProgramRegistry TestRegistry(std::initializer_list<std::pair<std::string, ProgramFactory>> real) {
  ProgramRegistry registry;
  // The real programs go in first; the check below then gives stubs just to the names still free.
  for (const auto& [name, factory] : real) registry.Add(name, factory);
  for (const ProgramRow& row : kPrograms)
    if (!registry.Has(std::string(row.file)))
      registry.Add(std::string(row.file), [](Machine&, GameState&) { return std::make_unique<StubProgram>(); });
  return registry;
}

}  // namespace gf::test
