// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/save_codec.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "files/text_lines.h"
#include "state/number_form.h"
#include "state/program_table.h"

namespace gf {

namespace {

// Translates a game state to the lines of a saved record and back, driven by one table that gives
// each line its content, its number shape and its permitted range. Encoding walks the table,
// checks each number and writes it in its shape; decoding walks the same table, undoes the shape
// and checks again. The room name and the score are also guarded by length lines that come before
// them. Encoding gives a whole record or nothing, while decoding reports the first problem it
// meets in its status.
enum class Shape { Char, Scaled, ScaledChar, Offset, WholeLine, ScoreLine };
// Field is copied straight from or to a member of GameState. The others are worked out, checked or
// handled specially in EncodeRecord and DecodeRecord, so a new one needs a case in both.
enum class Item { Field, RoomLength, Room, AreaNumber, ScoreLength, Score, Filler };

// What a value can ever be in this game, with room to spare: a record with
// anything else is damaged (or was edited), and no state beyond it is saved.
// Every value the record carries is a whole number.
struct Range {
  float low = 0, high = 0;
  bool Within(float v) const { return v >= low && v <= high; }  // false for NaN
  bool Holds(float v) const { return Within(v) && v == std::floor(v); }
};
constexpr Range kState{0, 9};          // items and puzzle flags: 0-3 in play
constexpr Range kCount{-10, 40};       // ItemCount
constexpr Range kCountdown{-10, 20};   // CrashCountdown: -4 stopped, the crash past 13
constexpr Range kTurns{0, 50};         // FallTurns: the landing comes past 10
constexpr Range kSwears{0, 99999};     // SwearCount only grows
constexpr Range kPlace{-1, 20};        // GridX, GridY, Sublevel
// The upper limit comes from the program table, so it follows when an area with a higher digit is
// added.
constexpr Range kArea{0, HighestAreaDigit()};  // the area digit
constexpr Range kRoomLength{0, 255};
constexpr Range kScoreLength{1, 16};
constexpr Range kScore{-1000, 1000};   // 300 is the best game
constexpr Range kFiller{kFillerValue, kFillerValue};

// `field` stays null for lines that are not plain fields; only the Item::Field cases may follow
// it.
struct RecordLine {
  Item item;
  Shape shape;
  Range range;
  float GameState::*field = nullptr;
};

constexpr RecordLine F(float GameState::*field, Shape shape, Range range = kState) {
  return {Item::Field, shape, range, field};
}
// In the table below these four shapes take turns in this order, with the room and the score
// standing outside the turn. The order of entries is the file format: moving one changes what
// existing records mean. RoomLength must stay before Room and ScoreLength before Score, because
// the decoder needs the length first.
constexpr Shape C = Shape::Char, S = Shape::Scaled, SC = Shape::ScaledChar, O = Shape::Offset;

// The record, line by line.
constexpr std::array<RecordLine, kRecordLines> kLayout = {{
    F(&GameState::Asparagus, C), F(&GameState::Umbrella, S), F(&GameState::TestMode, SC), F(&GameState::ItemCount, O, kCount),
    F(&GameState::Crowbar, C), F(&GameState::DirtyHand, S), F(&GameState::AtariCartridge, SC), F(&GameState::Seat, O),
    F(&GameState::Staff, C), F(&GameState::Gerbil, S), F(&GameState::CreamSoda, SC), {Item::RoomLength, O, kRoomLength},
    {Item::Room, Shape::WholeLine, Range{}},  // text: its length is checked
    F(&GameState::Parrot, C), F(&GameState::PicturesShredded, S), F(&GameState::WaterfallVisited, SC), F(&GameState::Banner, O),
    F(&GameState::HotDogCashier, C), F(&GameState::TwoGuysGone, S), F(&GameState::UltraGerbil, SC), F(&GameState::SwearCount, O, kSwears),
    F(&GameState::BridgeKit, C), F(&GameState::TwentyDollarBill, S), F(&GameState::CrashCountdown, SC, kCountdown), {Item::AreaNumber, O, kArea},
    F(&GameState::GridX, C, kPlace), F(&GameState::GridY, S, kPlace), F(&GameState::Sublevel, SC, kPlace), F(&GameState::MissionSeen, O),
    F(&GameState::GateOpen, C), F(&GameState::MonsterDead, S), F(&GameState::SlimFast, SC), F(&GameState::Spatula, O),
    F(&GameState::SodaGuyGone, C), F(&GameState::FallTurns, S, kTurns), {Item::ScoreLength, SC, kScoreLength}, F(&GameState::MattressMade, O),
    {Item::Score, Shape::ScoreLine, kScore},
    F(&GameState::NunMoved, C), F(&GameState::KeypadDoor, S), F(&GameState::Salmon, SC), F(&GameState::GiraffeState, O),
    F(&GameState::GiraffeRecognised, C), F(&GameState::Key, S), F(&GameState::Cushion, SC), {Item::Filler, O, kFiller},
}};

// A number as one item of a file line: the number form and a blank after it.
std::string NumberItem(float value) { return NumberText(value) + " "; }

// The area's digit ("gfar3" -> 3; 0 for a game that was never in an area,
// -1, which no record holds, for a name no program has).
float AreaNumberOf(const std::string& area) {
  if (area.empty()) return 0;
  const ProgramRow* row = ProgramNamed(area);
  // -1 lies below kArea, so EncodeRecord refuses the state instead of saving an area it could not
  // find again.
  return row ? static_cast<float>(row->areaDigit) : -1;
}

std::optional<std::string> CharLine(float code) {
  // Rounded, not cut, so that a float just under a whole number still gives the intended
  // character.
  const int c = static_cast<int>(std::nearbyint(code));
  if (!IsRecordCharacter(c)) return std::nullopt;
  return std::string(1, static_cast<char>(c));
}

// Each case must stay the exact reverse of the one in DecodeLine: Scaled multiplies and then adds
// here, so there it subtracts and then divides.
std::optional<std::string> EncodeLine(Shape shape, float value) {
  switch (shape) {
    case Shape::Char: return CharLine(value + kCharOffset);
    case Shape::Scaled: return NumberItem(value * kScaledFactor + kScaledOffset);
    case Shape::ScaledChar: return CharLine(value * kCharFactor + kScaledCharOffset);
    case Shape::Offset: return NumberItem(value + kNumberOffset);
    case Shape::ScoreLine: return NumberItem(value * kScoreScale);
    // Text has no number to encode; EncodeRecord writes the room line before it gets this far.
    case Shape::WholeLine: break;
  }
  return std::nullopt;
}

std::optional<float> DecodeLine(Shape shape, const std::string& line) {
  if (shape == Shape::Char || shape == Shape::ScaledChar) {
    const std::string field = ReadField(line);
    if (field.size() != 1) return std::nullopt;
    // Through unsigned char, a byte above 127 gives a positive code whether or not plain char is
    // signed.
    const float code = static_cast<unsigned char>(field[0]);
    if (shape == Shape::Char) return code - kCharOffset;
    // An altered character can give a fraction here, which the whole-number check in DecodeRecord
    // then refuses.
    return (code - kScaledCharOffset) / kCharFactor;
  }
  const std::optional<float> n = ParseNumberLine(line);
  if (!n) return std::nullopt;
  switch (shape) {
    case Shape::Scaled: return (*n - kScaledOffset) / kScaledFactor;
    case Shape::Offset: return *n - kNumberOffset;
    case Shape::ScoreLine: return *n / kScoreScale;
    default: return std::nullopt;
  }
}

}  // namespace

// Accepts codes 33 to 126 except 34, the double quote, and 44, the comma. EncodeRecord fails when
// a value would need another character, even if the value is in range.
bool IsRecordCharacter(int code) { return code > ' ' && code < 127 && code != '"' && code != ','; }

std::optional<float> ParseNumberLine(const std::string& line) {
  const std::string field = ReadField(line);
  if (field.empty()) return std::nullopt;
  // strtod alone would also accept "inf", "nan" and hexadecimal such as "0x1F", so other
  // characters are turned away first.
  for (char ch : field)
    if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-' && ch != '+' && ch != 'E' && ch != 'e')
      return std::nullopt;
  // The characters may be right and their order wrong: for "1-2" strtod stops after the 1, and
  // `end` falls short of the end of the field.
  char* end = nullptr;
  const double v = std::strtod(field.c_str(), &end);
  // Beyond float range the value would become infinity.
  if (end != field.c_str() + field.size() || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(v);
}

std::optional<std::vector<std::string>> EncodeRecord(const GameState& s) {
  std::vector<std::string> lines;
  for (const RecordLine& l : kLayout) {
    // The name goes in as it stands. Its length was checked and written on the line before, so a
    // name over 255 bytes has already failed.
    if (l.item == Item::Room) {
      lines.push_back(s.CurrentRoom);
      continue;
    }
    float value = 0;
    switch (l.item) {
      case Item::Field: value = s.*l.field; break;
      case Item::RoomLength: value = static_cast<float>(s.CurrentRoom.size()); break;
      case Item::AreaNumber: value = AreaNumberOf(s.CurrentArea); break;
      // Counts the characters of the score's own number form, not of the scaled number that
      // ScoreLine writes.
      case Item::ScoreLength: value = static_cast<float>(NumberText(s.Score).size()); break;
      case Item::Score: value = s.Score; break;
      case Item::Filler: value = kFillerValue; break;
      case Item::Room: break;
    }
    // Worked-out values pass the same check as fields, so an unknown area or an overlong score
    // form also stops the save.
    if (!l.range.Holds(value)) return std::nullopt;
    std::optional<std::string> line = EncodeLine(l.shape, value);
    if (!line) return std::nullopt;
    lines.push_back(*line);
  }
  return lines;
}

// Starts from `base`, so whatever the record has no line for, such as InGame, keeps its value from
// there. After a failure the state is already partly overwritten, so the status must be looked at
// before the state is used.
DecodedRecord DecodeRecord(const std::vector<std::string>& lines, const GameState& base) {
  DecodedRecord r;
  r.state = base;
  GameState& s = r.state;
  float roomLength = 0, scoreLength = 0;
  for (std::size_t i = 0; i < kLayout.size(); ++i) {
    const RecordLine& l = kLayout[i];
    // Tested line by line, so a bad line before the break is reported rather than the missing end.
    // Lines beyond the table are ignored.
    if (i >= lines.size()) {
      r.status = DecodedRecord::Status::CutShort;
      return r;
    }
    // The filler line must be there, but its content is not looked at.
    if (l.item == Item::Filler) continue;
    if (l.item == Item::Room) {
      s.CurrentRoom = lines[i];
      // The length is compared with the whole raw line: "plane" needs 5, and a blank after it
      // would make 6 and fail.
      if (roomLength != static_cast<float>(s.CurrentRoom.size())) {
        r.status = DecodedRecord::Status::RoomLengthWrong;
        return r;
      }
      continue;
    }
    const std::optional<float> value = DecodeLine(l.shape, lines[i]);
    // A score with a fraction is left to the score's own check, which
    // catches an edited score as such.
    const bool score = l.item == Item::Score;
    if (!value || !(score ? l.range.Within(*value) : l.range.Holds(*value))) {
      r.status = DecodedRecord::Status::Garbled;
      return r;
    }
    switch (l.item) {
      case Item::Field: s.*l.field = *value; break;
      case Item::RoomLength: roomLength = *value; break;
      case Item::AreaNumber: {
        // The value has passed Holds, so the cast loses nothing. A digit with no program leaves
        // the area name empty.
        const ProgramRow* area = ProgramWithDigit(static_cast<int>(*value));
        s.CurrentArea = area ? std::string(area->name) : std::string();
        break;
      }
      case Item::ScoreLength: scoreLength = *value; break;
      case Item::Score:
        s.Score = *value;
        // Checked before the whole-number test, so a fraction that makes the text longer is
        // reported as a wrong length. One whose text happens to have the stated length gets past
        // here and is refused as Garbled below.
        if (scoreLength != static_cast<float>(NumberText(s.Score).size())) {
          r.status = DecodedRecord::Status::ScoreLengthWrong;
          return r;
        }
        if (!l.range.Holds(s.Score)) {
          r.status = DecodedRecord::Status::Garbled;
          return r;
        }
        break;
      case Item::Room:
      case Item::Filler: break;
    }
  }
  return r;
}

}  // namespace gf
