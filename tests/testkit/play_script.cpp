// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testkit/play_script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <variant>

#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "state/runner.h"
#include "platform/cp437.h"
#include "engine/area_program.h"
#include "platform/keys.h"
#include "platform/utf8.h"
#include "state/number_form.h"
#include "tests/testkit/screen_test.h"

namespace gf::test {

namespace {

// Plays a text script against a headless game and lists where the two differ. The script is turned
// into code page 437 and read to its end first: state is set at once, while keys and checks are
// queued on the scripted keyboard and draws are collected per program start. Then the program
// runs, alone or chained through the runner, and takes keys until it ends or they run out. Message
// boxes, program starts and the ending are compared after the run. Most mistakes become entries in
// the failures, so one run can report several.
std::string Trim(const std::string& s) {
  auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Field=value pairs; a value may be "quoted" to hold blanks.
std::vector<std::pair<std::string, std::string>> ParseAssignments(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t p = 0;
  while (p < text.size()) {
    while (p < text.size() && text[p] == ' ') ++p;
    if (p >= text.size()) break;
    auto eq = text.find('=', p);
    if (eq == std::string::npos) break;
    std::string name = text.substr(p, eq - p);
    p = eq + 1;
    std::string value;
    // In CurrentRoom="plane" Seat=0 the quotes are left out of the value and reading goes on after
    // the closing one; without a closing quote the value runs to the end of the text.
    if (p < text.size() && text[p] == '"') {
      auto close = text.find('"', p + 1);
      value = text.substr(p + 1, close - p - 1);
      p = close == std::string::npos ? text.size() : close + 1;
    } else {
      auto sp = text.find(' ', p);
      value = text.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
      p = sp == std::string::npos ? text.size() : sp;
    }
    out.emplace_back(name, value);
  }
  return out;
}

const GameStateField* FindField(const std::string& name) {
  for (const auto& f : kGameStateFields)
    if (name == f.name) return &f;
  return nullptr;
}

// The field as a script writes it. NumberText puts one character before a number that is not
// negative; it is cut off so that "Seat=1" compares equal, while a minus sign stays.
std::string FieldText(const GameState& s, const GameStateField& f) {
  if (auto num = std::get_if<float GameState::*>(&f.member)) return NumberText(s.**num).substr((s.**num) < 0 ? 0 : 1);
  return s.*std::get<std::string GameState::*>(f.member);
}

// False means there is no such field, which the caller reports with its line number. A number
// field given text that is no number makes std::stof throw instead, and that leaves RunPlayScript.
bool Assign(GameState& s, const std::string& name, const std::string& value) {
  const GameStateField* f = FindField(name);
  if (!f) return false;
  if (auto num = std::get_if<float GameState::*>(&f->member)) s.**num = std::stof(value);
  else s.*std::get<std::string GameState::*>(f->member) = value;
  return true;
}

// Names are matched with their case, so "enter" is no key. The blank needs the name "Space"
// because the caller trims what follows "key". The text is in code page 437 by now, so a letter
// such as "ñ" is one byte and passes as a character key.
std::optional<Key> NamedKey(const std::string& name) {
  static const std::map<std::string, Key> kNamed = {
      {"Enter", keys::kEnter}, {"Esc", keys::kEsc},   {"Space", " "},          {"Up", keys::kUp},
      {"Down", keys::kDown},   {"Left", keys::kLeft}, {"Right", keys::kRight}, {"Backspace", keys::kBackspace},
      {"Home", keys::kHome},   {"End", keys::kEnd},   {"Del", keys::kDel},
  };
  if (auto it = kNamed.find(name); it != kNamed.end()) return it->second;
  for (int n = 1; n <= 10; ++n)
    if (name == "F" + std::to_string(n)) return keys::F(n);
  if (name.size() == 1) return name;  // a character key
  return std::nullopt;
}

}  // namespace

// A file that cannot be opened reads as an empty script. Carriage returns are kept here and taken
// off line by line in RunPlayScript.
std::string ReadPlayFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> PlayFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".play") files.push_back(entry.path().filename().string());
  // A directory is listed in no set order; sorting keeps the order of the tests the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Only the last extension goes, and each other character that is no letter or digit becomes "_":
// "a-1.b.play" gives "a_1_b". Files that differ just in such characters get the same name.
std::string PlayTestName(const std::string& file) {
  std::string name = file.substr(0, file.rfind('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

namespace {
// The seed is looked for ahead of the main reading because Headless takes it when it is built. The
// first "seed" line counts wherever it stands, so "seed 338" on the last line still seeds the
// whole run.
std::uint32_t SeedOf(const std::string& script, std::uint32_t otherwise) {
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.rfind("seed ", 0) == 0) return static_cast<std::uint32_t>(std::stoul(line.substr(5)));
  }
  return otherwise;
}
}  // namespace

namespace {
// Play files are UTF-8 text; the game's texts are code page 437 bytes, so
// a script can write "señor" as the player reads it.
std::string InCodePage437(std::string_view utf8) {
  std::string out;
  for (char32_t ch : DecodeUtf8(utf8)) {
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (const std::optional<std::uint8_t> code = UnicodeToCp437(ch)) {
      out += static_cast<char>(*code);
    } else {
      // Dropped, the script would expect less than it says.
      char name[16];
      // The euro sign, for one, is reported as U+20AC. Eight hex digits at most, the "U+" and the
      // final NUL fit in the 16 bytes.
      std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(ch));
      throw std::invalid_argument(std::string("a play file holds ") + name + ", which the PC cannot show");
    }
  }
  return out;
}
}  // namespace

PlayOutcome RunPlayScript(const std::string& utf8Script, std::string program, std::uint32_t defaultSeed) {
  const std::string script = InCodePage437(utf8Script);
  Headless h(SeedOf(script, defaultSeed));
  PlayOutcome out;
  // The draws of each program start: one list, or in a chained run one
  // per start, opened by its "in" line.
  std::vector<std::vector<int>> draws(1);
  bool chained = false;
  std::vector<std::string> starts;  // the "in" lines' programs
  std::vector<std::string> expected;
  std::string expectedEnd;
  std::istringstream lines(script);
  std::string raw;
  int lineNo = 0;
  auto fail = [&out](int n, const std::string& what) { out.failures.push_back("line " + std::to_string(n) + ": " + what); };

  while (std::getline(lines, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // The verb comes from the trimmed line but the rest from the raw one, so blanks at the end of
    // a typed command survive. A lone ">" has no blank after it and types an empty line.
    const auto sp = line.find(' ');
    const std::string verb = line.substr(0, sp);
    // Keep the rest as written after one blank: commands may need blanks.
    const std::string rest = sp == std::string::npos ? "" : raw.substr(raw.find(verb) + verb.size() + 1);
    // Takes effect while the script is still being read, so a "set" line below typed commands also
    // changes the state the program starts with.
    if (verb == "set") {
      for (auto& [k, v] : ParseAssignments(rest))
        if (!Assign(h.state, k, v)) fail(lineNo, "no field " + k);
    } else if (verb == ">") {
      h.keys.Line(rest);
    } else if (verb == "=") {
      // The text is kept for the comparison after the run; the blank queued with it is the key
      // that closes the box.
      expected.push_back(rest);
      h.keys.Press(" ");
    } else if (verb == "key") {
      if (std::optional<Key> key = NamedKey(Trim(rest))) h.keys.Press(*key);
      else fail(lineNo, "no key named \"" + Trim(rest) + "\"");
    } else if (verb == "rng") {
      std::istringstream in(rest);
      std::string draw;
      while (in >> draw) {
        try {
          std::size_t used = 0;
          draws.back().push_back(std::stoi(draw, &used));
          // std::stoi stops at the first character that does not fit: "4x" would pass as 4, but
          // one character used out of two makes it a failure.
          if (used != draw.size()) throw std::invalid_argument(draw);
        } catch (const std::exception&) {
          fail(lineNo, "a draw is a whole number, not \"" + draw + "\"");
        }
      }
    } else if (verb == "program") {
      program = Trim(rest);
    } else if (verb == "chain") {
      chained = true;
    } else if (verb == "in") {
      if (!chained) fail(lineNo, "\"in\" lines need a \"chain\" line first");
      starts.push_back(Trim(rest));
      // Later "rng" lines go to this new start. "rng 4", "in gfar2.dat", "rng 0 2" gives the lists
      // {4} and {0, 2}, the first being for the program the run begins with.
      draws.emplace_back();
    } else if (verb == "?") {
      for (auto& [k, v] : ParseAssignments(rest)) {
        const GameStateField* f = FindField(k);
        if (!f) {
          fail(lineNo, "no field " + k);
          continue;
        }
        // Runs during play, long after this loop. Name, value and line number are therefore
        // copied, while the game and the outcome are held by reference and live until the function
        // returns.
        h.keys.Then([&h, &out, f, k = k, v = v, lineNo] {
          std::string got = FieldText(h.state, *f);
          if (got != v) out.failures.push_back("line " + std::to_string(lineNo) + ": " + k + " is " + got + ", not " + v);
        });
      }
    } else if (verb == "@") {
      std::istringstream in(rest);
      int row = 0, col = 0;
      in >> row >> col;
      std::string text;
      std::getline(in, text);
      // One blank parts the column from the text; more blanks belong to the text. "@ 8 36 [Aboard
      // Plane]" compares 14 cells, columns 36 to 49 of row 8.
      if (!text.empty() && text[0] == ' ') text.erase(0, 1);
      h.keys.Then([&h, &out, row, col, text, lineNo] {
        std::string got = h.Text(row, col, static_cast<int>(text.size()));
        if (got != text) out.failures.push_back("line " + std::to_string(lineNo) + ": screen at " + std::to_string(row) + "," +
                                                std::to_string(col) + " is \"" + got + "\", not \"" + text + "\"");
      });
    } else if (verb == "seed") {
      // read before the run
    } else if (verb == "end") {
      expectedEnd = Trim(rest);
    } else {
      fail(lineNo, "unknown line: " + line);
    }
  }

  // Must outlive the run: the factory pointers used below point to what this registry holds.
  const ProgramRegistry registry = GameRegistry();
  const ProgramFactory* factory = registry.Find(program);
  if (!factory) {
    out.failures.push_back("no program \"" + program + "\"");
    return out;
  }
  auto scriptDraws = [&out](Program& running, const std::vector<int>& list) {
    // Comes before the cast, so a program that is no AreaProgram can still be played by a script
    // without draws.
    if (list.empty()) return;
    auto* area = dynamic_cast<AreaProgram*>(&running);
    if (area) area->engine().rng.ScriptDraws(list);
    else out.failures.push_back("\"rng\" lines need an area program");
  };
  std::string ended;
  if (chained) {
    // Every program of the game, each start given its own draws.
    ProgramRegistry counted;
    std::size_t started = 0;
    for (const ProgramRow& row : kPrograms) {
      const std::string name(row.file);
      const ProgramFactory* real = registry.Find(name);
      if (!real) continue;
      // Wraps the real factory to count starts, so a program started twice gets a different list
      // each time. The pointer is copied because it belongs to one turn of the loop; the counter
      // is shared by all the wrappers.
      counted.Add(name, [&, real](Machine& m, GameState& s) {
        std::unique_ptr<Program> running = (*real)(m, s);
        // The game may start more programs than the script lists. Those get no scripted draws, and
        // the comparison of starts below reports them.
        if (started < draws.size()) scriptDraws(*running, draws[started]);
        ++started;
        return running;
      });
    }
    Runner runner(h.machine, counted, ShowNotice);
    try {
      runner.Run(program, h.state);
      // Reached when the runner returns by itself. When the keys run out, ScriptEnded skips this
      // and leaves the ending empty.
      ended = "(end)";
    } catch (const ScriptEnded&) {
    } catch (const std::logic_error& e) {
      out.failures.push_back(e.what());
    }
    // "in" lines name the starts after the first, so the program the run begins with is put in
    // front.
    std::vector<std::string> expectedStarts = {program};
    expectedStarts.insert(expectedStarts.end(), starts.begin(), starts.end());
    std::vector<std::string> got = runner.Started();
    if (got != expectedStarts) {
      std::string msg = "programs started:";
      for (const std::string& name : got) msg += " " + name;
      msg += "; the script's:";
      for (const std::string& name : expectedStarts) msg += " " + name;
      out.failures.push_back(msg);
    }
  } else {
    std::unique_ptr<Program> running = (*factory)(h.machine, h.state);
    scriptDraws(*running, draws.front());
    try {
      ended = h.RunProgram(*running);
    } catch (const std::logic_error& e) {
      out.failures.push_back(e.what());  // a scripted draw that did not fit
    }
  }
  // Empty when the keys ran out, and also when a std::logic_error stopped the run; the latter has
  // its own failure.
  out.ended = ended.empty() ? "-" : ended;
  // Checks after the last key have had no further key request to run at. Without this, a "?" or
  // "@" on the script's last line would go unchecked.
  for (auto& check : h.keys.TakePendingChecks()) check();
  out.messages = h.Messages();
  // Whole lists are compared, so a missing, extra or misplaced box fails as well as a wrong text.
  if (out.messages != expected) {
    std::string msg = "message boxes differ.\n  expected:";
    for (auto& e : expected) msg += "\n    = " + e;
    msg += "\n  shown:";
    for (auto& m : out.messages) msg += "\n    = " + m;
    out.failures.push_back(msg);
  }
  if (!expectedEnd.empty() && expectedEnd != out.ended)
    out.failures.push_back("ended with \"" + out.ended + "\", not \"" + expectedEnd + "\"");
  return out;
}

}  // namespace gf::test
