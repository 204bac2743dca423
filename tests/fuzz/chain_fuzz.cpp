// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/chain_fuzz.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>

#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "files/file_store.h"
#include "files/text_lines.h"
#include "launcher/fkey_macros.h"
#include "launcher/launcher.h"
#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "state/number_form.h"
#include "state/program.h"
#include "state/runner.h"
#include "tests/fuzz/harvested_words.h"

namespace gf::fuzz {

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Random choices

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : gen_(seed) {}
  int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(gen_); }
  template <typename C>
  const auto& Pick(const C& c) {
    return c[static_cast<std::size_t>(Between(0, static_cast<int>(std::size(c)) - 1))];
  }
  // An index into weights, drawn in proportion to them.
  int Weighted(std::initializer_list<double> weights) {
    return std::discrete_distribution<int>(weights)(gen_);
  }

 private:
  std::mt19937 gen_;
};

// ---------------------------------------------------------------------------
// The programs and where they can start

// The areas by their digits in the table of programs.
std::vector<int> AreasInGame() {
  std::vector<int> areas;
  for (const ProgramRow& row : kPrograms)
    if (row.areaDigit != 0) areas.push_back(row.areaDigit);
  return areas;
}

std::string AreaProgram(int n) { return std::string(ProgramWithDigit(n)->file); }

// The item and flag fields a state may have picked up on the way; the rest
// (counters, position, the score) get values of their own below.
bool IsPlainFlag(const char* name) {
  static constexpr std::string_view kOwnValues[] = {"TestMode", "ItemCount", "InGame",    "Score",    "CrashCountdown",
                                                    "GridX",    "GridY",     "Sublevel",  "FallTurns"};
  return std::find(std::begin(kOwnValues), std::end(kOwnValues), name) == std::end(kOwnValues);
}

// A state some game could be in when it reaches area `area`.
GameState PlausibleState(Dice& d, int area) {
  GameState s;
  s.Asparagus = s.Umbrella = s.Crowbar = s.Staff = 1;  // what a new game carries
  for (const GameStateField& f : kGameStateFields) {
    auto num = std::get_if<float GameState::*>(&f.member);
    if (!num || !IsPlainFlag(f.name)) continue;
    if (d.Chance(0.15)) s.**num = static_cast<float>(d.Between(0, 2));
  }
  s.ItemCount = static_cast<float>(d.Between(0, 9));
  s.Score = static_cast<float>(d.Between(0, 40) * 5);
  s.TestMode = d.Chance(0.1) ? 1 : 0;
  s.CurrentArea = ProgramWithDigit(area)->name;
  std::vector<std::string_view> rooms;
  for (const HarvestedRoom& r : kHarvestedRooms)
    if (r.area == area) rooms.push_back(r.key);
  if (!rooms.empty()) s.CurrentRoom = d.Pick(rooms);
  if (s.CurrentRoom != "plane") {  // past the crash and the fall
    s.CrashCountdown = -4;
    s.FallTurns = 11;
  } else {
    s.CrashCountdown = static_cast<float>(d.Between(0, 12));
  }
  // A grid area reads its position: most of these are cells of the cave maze,
  // the rest a damaged position it must cope with.
  s.GridX = static_cast<float>(d.Between(0, 9));
  s.GridY = static_cast<float>(d.Between(0, 9));
  return s;
}

// ---------------------------------------------------------------------------
// Damaged files

std::string SourceFile(const std::string& relative) {
  std::ifstream in(fs::path(GFHIKE_SOURCE_DIR) / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RandomBytes(Dice& d, int n, bool printable) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(printable ? d.Between(32, 126) : d.Between(0, 255)));
  return s;
}

// A save file as the game writes it: a few named slots with records.
std::string SoundSaveFile(Dice& d, const std::vector<int>& areas) {
  SaveFile file;
  const int slots = d.Between(0, kSaveSlots);
  for (int i = 0; i < slots; ++i) {
    const int slot = d.Between(1, kSaveSlots);
    file.names[slot - 1] = d.Chance(0.8) ? std::string(d.Pick(kHarvestedWords)) : RandomBytes(d, d.Between(0, 60), true);
    GameState s = PlausibleState(d, d.Pick(areas));
    if (auto record = EncodeRecord(s)) PutRecord(file, slot, *record);
  }
  return FormatSaveFile(file);
}

std::string SoundMacroFile(Dice& d) {
  Macros macros = DefaultMacros();
  for (std::string& m : macros)
    if (d.Chance(0.4)) m = MakeMacro(d.Pick(kHarvestedWords), d.Chance(0.5));
  return FormatMacroFile(macros);
}

std::vector<std::string> Lines(const std::string& bytes) { return SplitLines(bytes); }

// Numbers that no field of the game holds. Some are beyond a float's
// range, some are not numbers at all.
constexpr std::string_view kHugeNumbers[] = {" 1e300 ", "-1e300 ", " 3.5e38 ", " 1e39 ", " inf ", " nan ",
                                             " 1E+30 ", " 99999999999 ", "-2147483649 "};
// Big but within reach of every printer: what the spared runs still plant.
constexpr std::string_view kLargeNumbers[] = {" 99999 ", "-99999 ", " 12345.67 ", " 1e-40 ", "-0 ", " .0000001 "};

// One piece of damage, applied to `bytes`; returns its name.
std::string Damage(Dice& d, std::string& bytes, bool macroFile, const FuzzOptions& o) {
  const auto at = [&](std::size_t extra = 0) {
    return static_cast<std::size_t>(d.Between(0, static_cast<int>(bytes.size() + extra)));
  };
  switch (d.Weighted({3, 2, 2, 5, 3, 2, 2, 1, 2})) {
    case 0:
      bytes.resize(at());
      return "truncated";
    case 1: {
      const std::size_t p = at();
      bytes.replace(p, std::min<std::size_t>(bytes.size() - p, d.Between(1, 40)), RandomBytes(d, d.Between(1, 40), false));
      return "garbage";
    }
    case 2:
      bytes.insert(at(), std::string(static_cast<std::size_t>(d.Between(1, 300)), '\0'));
      return "NUL bytes";
    case 3: {  // a number line replaced
      std::vector<std::string> lines = Lines(bytes);
      if (lines.empty()) lines.push_back("");
      const bool huge = !o.spareHugeNumbers && d.Chance(0.5);
      // Mostly a line that holds a number already, so the record stays whole otherwise.
      std::vector<std::size_t> numbers;
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (ParseNumberLine(lines[i])) numbers.push_back(i);
      std::string& line = !numbers.empty() && d.Chance(0.8)
                              ? lines[d.Pick(numbers)]
                              : lines[static_cast<std::size_t>(d.Between(0, static_cast<int>(lines.size()) - 1))];
      line = huge ? d.Pick(kHugeNumbers) : d.Pick(kLargeNumbers);
      bytes = JoinLines(lines);
      return huge ? "huge number" : "large number";
    }
    case 4: {  // lines dropped, doubled or added
      std::vector<std::string> lines = Lines(bytes);
      const int n = d.Between(1, 12);
      for (int i = 0; i < n; ++i) {
        const auto p = lines.begin() + d.Between(0, static_cast<int>(lines.size()));
        if (d.Chance(0.5) && p != lines.end()) lines.erase(p);
        else lines.insert(p, p != lines.end() && d.Chance(0.5) ? *p : std::string());
      }
      bytes = JoinLines(lines);
      return "wrong line count";
    }
    case 5: {  // one very long line
      const int longest = macroFile && o.spareLongMacros ? 200 : 1 << 20;
      std::vector<std::string> lines = Lines(bytes);
      if (lines.empty()) lines.push_back("");
      std::string& line = lines[static_cast<std::size_t>(d.Between(0, std::min<int>(9, lines.size() - 1)))];
      line = std::string(static_cast<std::size_t>(d.Between(20, longest)), static_cast<char>(d.Between(33, 126)));
      bytes = JoinLines(lines);
      return "long line";
    }
    case 6: {  // other line ends
      const bool crOnly = d.Chance(0.5);
      std::string out;
      for (char c : bytes)
        if (c != (crOnly ? '\n' : '\r')) out.push_back(c);
      bytes = std::move(out);
      return crOnly ? "CR line ends" : "LF line ends";
    }
    case 7:
      bytes.clear();
      return "empty";
    default: {  // a record marker pointing at another slot, or a stray one
      std::vector<std::string> lines = Lines(bytes);
      lines.insert(lines.begin() + d.Between(0, static_cast<int>(lines.size())), MarkerLine(d.Between(0, 12)));
      bytes = JoinLines(lines);
      return "stray marker";
    }
  }
}

PlantedFile PlantFile(Dice& d, std::string name, std::string bytes, bool macroFile, const FuzzOptions& o) {
  PlantedFile f{std::move(name), std::move(bytes), ""};
  if (d.Chance(0.04)) {
    f.asFolder = true;
    f.damage = "a folder";
    return f;
  }
  const int damages = d.Weighted({4, 4, 2, 1});  // often sound, so play gets far
  for (int i = 0; i < damages; ++i) {
    const std::string what = Damage(d, f.bytes, macroFile, o);
    f.damage += (f.damage.empty() ? "" : ", ") + what;
  }
  return f;
}

// ---------------------------------------------------------------------------
// Key scripts

void AddKey(RunPlan& p, Key k, bool typeAhead = false) { p.keys.push_back({std::move(k), typeAhead}); }
void AddText(RunPlan& p, std::string_view text, bool typeAhead = false) {
  for (char c : text) AddKey(p, Key(1, c), typeAhead);
}

const Key kNavigation[] = {keys::kEnter, keys::kEnter, keys::kEsc,  keys::kUp,       keys::kDown,     keys::kDown,
                           keys::kLeft,  keys::kRight, keys::kHome, keys::kEnd,      keys::kDel,      keys::kBackspace,
                           keys::kTab,   keys::kPageUp, keys::kPageDown, keys::kIns, keys::kKeypad5, " "};

Key AnyKey(Dice& d) {
  switch (d.Weighted({4, 2, 2, 2, 1, 3})) {
    case 0: return d.Pick(kNavigation);
    case 1: return keys::F(d.Between(1, 10));
    case 2: return Key(1, static_cast<char>('0' + d.Between(0, 9)));
    case 3: return Key(1, "yYnN"[d.Between(0, 3)]);
    case 4: return ExtendedKey(d.Between(0, 255));
    default: return Key(1, static_cast<char>(d.Between(0, 255)));
  }
}

std::string CommandLine(Dice& d) {
  if (!kHarvestedCommands.empty() && d.Chance(0.3)) return std::string(d.Pick(kHarvestedCommands));
  std::string line;
  const int words = d.Weighted({0, 4, 4, 2, 1, 1});
  for (int i = 0; i < words; ++i) {
    if (i) line += d.Chance(0.9) ? " " : "  ";
    line += d.Pick(kHarvestedWords);
  }
  if (d.Chance(0.1)) line += RandomBytes(d, d.Between(1, 8), true);
  if (d.Chance(0.05)) line = std::string(static_cast<std::size_t>(d.Between(60, 300)), 'x');
  if (d.Chance(0.2)) std::transform(line.begin(), line.end(), line.begin(), ::toupper);
  return line;
}

// From a game in an area: the menu, "Save Game", a slot, a name, Y.
void SaveWalk(Dice& d, RunPlan& p) {
  AddText(p, "menu\r");
  AddKey(p, keys::kDown);
  AddKey(p, keys::kEnter);
  for (int i = d.Between(0, 9); i > 0; --i) AddKey(p, d.Chance(0.8) ? keys::kDown : keys::kUp);
  AddKey(p, keys::kEnter);
  AddText(p, d.Chance(0.2) ? "" : std::string(d.Pick(kHarvestedWords)));
  AddKey(p, keys::kEnter);
  if (d.Chance(0.7)) AddKey(p, "y");
}

// From the menu: "Restore Previous Game" (third line in a game, second
// outside) and a slot, mostly one the planted file names.
void RestoreWalk(Dice& d, RunPlan& p, const std::vector<int>& namedSlots) {
  const bool atTheMenu = p.keys.empty() && p.first == kLauncherName;
  if (!atTheMenu && d.Chance(0.8)) AddText(p, "menu\r");  // from a game: its menu has two lines more
  for (int i = atTheMenu ? (p.state.InGame == 1 ? 3 : 1) : 3; i > 0; --i) AddKey(p, keys::kDown);
  AddKey(p, keys::kEnter);
  const int slot = !namedSlots.empty() && d.Chance(0.8) ? d.Pick(namedSlots) : d.Between(1, kSaveSlots);
  for (int i = slot; i > 1; --i) AddKey(p, keys::kDown);
  AddKey(p, keys::kEnter);
  AddKey(p, keys::kUp);  // back to "Return to Game" when it worked
  AddKey(p, keys::kUp);
  AddKey(p, keys::kEnter);
}

std::vector<int> NamedSlots(const RunPlan& p) {
  std::vector<int> slots;
  for (const PlantedFile& f : p.files) {
    if (f.name != kSaveFileName || f.asFolder) continue;
    const SaveFile file = ParseSaveFile(f.bytes);
    for (int n = 1; n <= kSaveSlots; ++n)
      if (!file.names[n - 1].empty()) slots.push_back(n);
  }
  return slots;
}

void MakeScript(Dice& d, RunPlan& p, const FuzzOptions& o) {
  const std::vector<int> namedSlots = NamedSlots(p);
  const std::size_t length = static_cast<std::size_t>(d.Between(1, o.maxKeys));
  if (!namedSlots.empty() && d.Chance(0.3)) RestoreWalk(d, p, namedSlots);
  while (p.keys.size() < length) {
    switch (d.Weighted({40, 24, 10, 4, 4, 2})) {
      case 0: AddText(p, CommandLine(d) + "\r"); break;
      case 1: AddKey(p, AnyKey(d)); break;
      case 2: {  // type-ahead: keys typed while the game is still busy
        const int n = d.Between(2, 30);
        AddKey(p, AnyKey(d));
        for (int i = 1; i < n; ++i) {
          if (d.Chance(0.5)) AddText(p, std::string(d.Pick(kHarvestedWords)) + (d.Chance(0.5) ? "\r" : " "), true);
          else AddKey(p, AnyKey(d), true);
        }
        break;
      }
      case 3: SaveWalk(d, p); break;
      case 4: RestoreWalk(d, p, namedSlots); break;
      default: AddText(p, RandomBytes(d, d.Between(1, 20), false)); break;
    }
  }
  p.keys.resize(length);
}

// ---------------------------------------------------------------------------
// Playing a run

struct HandOverLimit {};
struct Stalled {};

// The scripted keyboard, counting the game's calls between two keys of the
// script: a game that keeps drawing or sleeping without asking for one has hung.
class WatchedFrontEnd : public HeadlessFrontEnd {
 public:
  explicit WatchedFrontEnd(long limit) : limit_(limit) {}

  void Present(const TextScreen& screen) override {
    HeadlessFrontEnd::Present(screen);
    Tick();
  }
  void Sleep(double seconds) override {
    HeadlessFrontEnd::Sleep(seconds);
    Tick();
  }
  std::optional<Key> NextKey(std::optional<double> timeout) override {
    const std::size_t before = KeysLeft();
    // The arcade's games look for keys between frames without waiting; the
    // script's keys come when the game waits, so every so often a look
    // becomes a wait, as a player presses a key now and then.
    // Once the script is used up the run is over, even in a game that
    // would go on by itself for ever without a key.
    if (timeout && KeysLeft() == 0 && armed_) throw ScriptEnded{};
    if (timeout && ++looks_ % kLooksPerKey == 0) timeout.reset();
    std::optional<Key> k = HeadlessFrontEnd::NextKey(timeout);
    if (KeysLeft() != before) calls_ = 0;
    else Tick();
    return k;
  }
  // The machine shows its last screen as it goes: no throwing then.
  void Disarm() { armed_ = false; }

 private:
  void Tick() {
    if (armed_ && ++calls_ > limit_) throw Stalled{};
  }
  static constexpr long kLooksPerKey = 8;
  long limit_;
  long calls_ = 0;
  long looks_ = 0;
  bool armed_ = true;
};

void Plant(const fs::path& folder, const PlantedFile& f) {
  if (f.asFolder) {
    fs::create_directories(folder / f.name / "inside");
    return;
  }
  std::ofstream out(folder / f.name, std::ios::binary);
  out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The slot a write of the save file is for: its record comes last.
std::optional<int> SlotWritten(const SaveFile& file) {
  if (file.records.size() < static_cast<std::size_t>(kRecordLines) + 1) return std::nullopt;
  const std::string& marker = file.records[file.records.size() - kRecordLines - 1];
  for (int slot = 1; slot <= kSaveSlots; ++slot)
    if (marker == MarkerLine(slot)) return slot;
  return std::nullopt;
}

// The launcher over `folder` that tells us what each save wrote.
ProgramRegistry FuzzRegistry(const fs::path& folder, GameState& state, RunResult& result, SavedSlots& saved,
                             std::size_t& starts, int limit) {
  const ProgramRegistry game = GameRegistry();
  ProgramRegistry r;
  auto counted = [&starts, limit](ProgramFactory f) {
    return [&starts, limit, f = std::move(f)](Machine& m, GameState& s) {
      if (static_cast<int>(++starts) > limit) throw HandOverLimit{};
      return f(m, s);
    };
  };
  r.Add(kLauncherName, counted([folder, &state, &result, &saved](Machine& m, GameState& s) {
    LauncherSetup setup{.folder = folder, .dataFolders = {folder}, .beforeReplace = {}};
    setup.beforeReplace = [folder, &state, &result, &saved] {
      if (auto pending = ReadFile(folder / PendingName(kSaveFileName))) {
        ++result.savesWritten;
        const SaveFile file = ParseSaveFile(*pending);
        if (const std::optional<int> slot = SlotWritten(file)) saved[*slot] = state;
        else result.failures.push_back("a save wrote no record at the end of the file");
      } else if (ReadFile(folder / PendingName(kMacroFileName))) {
        ++result.macroFilesWritten;
      }
      return true;
    };
    return MakeLauncherWith(m, s, std::move(setup));
  }));
  for (int n : AreasInGame()) r.Add(AreaProgram(n), counted(*game.Find(AreaProgram(n))));
  return r;
}

// What a restored slot holds: the record's fields, the area rebuilt from its
// digit (none for a game that was never in an area).
GameState AsRestored(GameState s) {
  const ProgramRow* area = ProgramNamed(s.CurrentArea);
  s.CurrentArea = area && area->areaDigit != 0 ? std::string(area->name) : std::string();
  s.InGame = 0;
  s.SaveName.clear();
  return s;
}

std::string Differences(const GameState& want, const GameState& got) {
  std::string out;
  for (const GameStateField& f : kGameStateFields) {
    std::string a, b;
    if (auto num = std::get_if<float GameState::*>(&f.member)) {
      if (want.**num == got.**num || (std::isnan(want.**num) && std::isnan(got.**num))) continue;
      a = std::to_string(want.**num);
      b = std::to_string(got.**num);
    } else {
      auto str = std::get<std::string GameState::*>(f.member);
      if (want.*str == got.*str) continue;
      a = '"' + want.*str + '"';
      b = '"' + got.*str + '"';
    }
    out += std::string(out.empty() ? "" : ", ") + f.name + " " + b + " instead of " + a;
  }
  return out;
}

}  // namespace

std::vector<std::string_view> Vocabulary() { return {kHarvestedWords.begin(), kHarvestedWords.end()}; }

RunPlan MakePlan(std::uint32_t seed, const FuzzOptions& o) {
  Dice d(seed);
  RunPlan p;
  p.seed = seed;
  const std::vector<int> areas = AreasInGame();
  const int area = d.Pick(areas);
  if (d.Chance(0.35)) {
    p.first = kLauncherName;
    if (d.Chance(0.5)) {  // back at the menu from a game
      p.state = PlausibleState(d, area);
      p.state.InGame = 1;
    }
  } else {
    p.first = AreaProgram(area);
    p.state = PlausibleState(d, area);
  }
  if (d.Chance(0.6)) p.files.push_back(PlantFile(d, kSaveFileName, SoundSaveFile(d, areas), false, o));
  if (d.Chance(0.4)) p.files.push_back(PlantFile(d, kMacroFileName, SoundMacroFile(d), true, o));
  if (d.Chance(0.5)) p.files.push_back(PlantFile(d, "gfhike2.doc", SourceFile("data/gfhike2.doc"), false, o));
  MakeScript(d, p, o);
  return p;
}

std::vector<std::string> CheckSavedSlots(const fs::path& folder, const SavedSlots& saved) {
  std::vector<std::string> faults;
  if (saved.empty()) return faults;
  const std::optional<std::string> bytes = ReadFile(folder / kSaveFileName);
  if (!bytes) return {"the save file is gone"};
  const SaveFile file = ParseSaveFile(*bytes);
  for (const auto& [slot, state] : saved) {
    const std::string where = "slot " + std::to_string(slot) + ": ";
    const GameState want = AsRestored(state);
    if (file.names[slot - 1].empty()) faults.push_back(where + "saved without a name");
    const std::optional<std::vector<std::string>> record = FindRecord(file, slot);
    if (!record) {
      faults.push_back(where + "no record");
      continue;
    }
    const DecodedRecord decoded = DecodeRecord(*record, GameState{});
    if (!decoded.Ok()) {
      faults.push_back(where + "the record does not decode (status " + std::to_string(static_cast<int>(decoded.status)) + ")");
      continue;
    }
    if (std::string diff = Differences(want, decoded.state); !diff.empty())
      faults.push_back(where + "decodes with " + diff);

    // And through the launcher's own menu: Restore, the slot, Enter.
    WatchedFrontEnd board(200000);
    GameState restored;
    std::string ended;
    {
      Machine machine(board, MachineOptions{false, 1});
      // An F-key file that cannot be read is said so in a box first.
      if (std::error_code ec; fs::is_directory(folder / kMacroFileName, ec)) board.Press(keys::kEnter);
      board.Press(keys::kDown).Press(keys::kEnter);
      for (int i = 1; i < slot; ++i) board.Press(keys::kDown);
      board.Press(keys::kEnter);
      std::unique_ptr<Program> launcher = MakeLauncherWith(machine, restored, LauncherSetup{.folder = folder, .dataFolders = {folder}, .beforeReplace = {}});
      try {
        launcher->Run();
      } catch (const ScriptEnded&) {
        ended = "script";
      } catch (const EndGame&) {
        ended = "the game ended";
      } catch (const HandOver& h) {
        ended = "handed over to " + h.target;
      }
      board.Disarm();
    }
    if (ended != "script") {
      faults.push_back(where + "restoring it " + ended);
      continue;
    }
    if (restored.InGame != 1 || restored.SaveName != file.names[slot - 1]) {
      faults.push_back(where + "the launcher did not restore it");
      continue;
    }
    restored.InGame = 0;
    restored.SaveName.clear();
    if (std::string diff = Differences(want, restored); !diff.empty())
      faults.push_back(where + "restores with " + diff);
    if (ReadFile(folder / kSaveFileName) != bytes) faults.push_back(where + "restoring it changed the save file");
  }
  return faults;
}

std::vector<std::string> CheckMacroFile(const fs::path& folder) {
  const std::optional<std::string> bytes = ReadFile(folder / kMacroFileName);
  if (!bytes) return {"the F-key file is gone"};
  const Macros read = ParseMacroFile(*bytes);
  if (ParseMacroFile(FormatMacroFile(read)) != read) return {"the F-key file does not read back as written"};
  if (FormatMacroFile(read) != *bytes) return {"the F-key file is not as the game writes it"};
  return {};
}

RunResult PlayRun(const RunPlan& plan, const fs::path& folder, const FuzzOptions& o) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  for (const PlantedFile& f : plan.files) Plant(folder, f);

  RunResult result;
  SavedSlots saved;
  GameState state = plan.state;
  WatchedFrontEnd board(o.stallLimit);
  for (const ScriptKey& k : plan.keys)
    board.Press(k.key, k.typeAhead ? HeadlessFrontEnd::Arrival::WithPrevious : HeadlessFrontEnd::Arrival::OnWait);
  {
    Machine machine(board, MachineOptions{false, plan.seed});
    const ProgramRegistry registry = FuzzRegistry(folder, state, result, saved, result.programsStarted, o.handOverLimit);
    Runner runner(machine, registry, ShowNotice);
    try {
      runner.Run(plan.first, state);
      result.ended = "game";
    } catch (const ScriptEnded&) {
      result.ended = "script";
    } catch (const HandOverLimit&) {
      result.ended = "hand-overs";
    } catch (const Stalled&) {
      result.ended = "stalled";
      result.failures.push_back("the game went on without asking for a key (" + std::to_string(o.stallLimit) +
                                " calls) after key " + std::to_string(plan.keys.size() - board.KeysLeft()));
    }
    board.Disarm();
  }
  result.keysTyped = plan.keys.size() - board.KeysLeft();

  const std::vector<std::string> slotFaults = CheckSavedSlots(folder, saved);
  result.failures.insert(result.failures.end(), slotFaults.begin(), slotFaults.end());
  result.slotsRestored = static_cast<int>(saved.size());
  if (result.macroFilesWritten > 0) {
    const std::vector<std::string> macroFaults = CheckMacroFile(folder);
    result.failures.insert(result.failures.end(), macroFaults.begin(), macroFaults.end());
  }
  return result;
}

std::string Describe(const RunPlan& plan) {
  std::ostringstream out;
  out << "from " << plan.first;
  if (!plan.state.CurrentRoom.empty()) out << " in " << plan.state.CurrentRoom;
  for (const PlantedFile& f : plan.files) out << ", " << f.name << " (" << (f.damage.empty() ? "sound" : f.damage) << ")";
  out << ", " << plan.keys.size() << " keys";
  return out.str();
}

}  // namespace gf::fuzz
