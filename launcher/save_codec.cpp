#include "launcher/save_codec.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "launcher/text_lines.h"
#include "state/number_form.h"

namespace gf {

namespace {

enum class Shape { Char, Scaled, ScaledChar, Offset, WholeLine, ScoreLine };
enum class Item { Field, RoomLength, Room, AreaNumber, ScoreLength, Score, Filler };

struct RecordLine {
  Item item;
  Shape shape;
  float GameState::*field = nullptr;
};

constexpr RecordLine F(float GameState::*field, Shape shape) { return {Item::Field, shape, field}; }
constexpr Shape C = Shape::Char, S = Shape::Scaled, SC = Shape::ScaledChar, O = Shape::Offset;

// The record, line by line.
constexpr std::array<RecordLine, kRecordLines> kLayout = {{
    F(&GameState::Asparagus, C), F(&GameState::Umbrella, S), F(&GameState::TestMode, SC), F(&GameState::ItemCount, O),
    F(&GameState::Crowbar, C), F(&GameState::DirtyHand, S), F(&GameState::AtariCartridge, SC), F(&GameState::Seat, O),
    F(&GameState::Staff, C), F(&GameState::Gerbil, S), F(&GameState::CreamSoda, SC), {Item::RoomLength, O},
    {Item::Room, Shape::WholeLine},
    F(&GameState::Parrot, C), F(&GameState::PicturesShredded, S), F(&GameState::WaterfallVisited, SC), F(&GameState::Banner, O),
    F(&GameState::HotDogCashier, C), F(&GameState::TwoGuysGone, S), F(&GameState::UltraGerbil, SC), F(&GameState::SwearCount, O),
    F(&GameState::BridgeKit, C), F(&GameState::TwentyDollarBill, S), F(&GameState::CrashCountdown, SC), {Item::AreaNumber, O},
    F(&GameState::GridX, C), F(&GameState::GridY, S), F(&GameState::Sublevel, SC), F(&GameState::MissionSeen, O),
    F(&GameState::GateOpen, C), F(&GameState::MonsterDead, S), F(&GameState::SlimFast, SC), F(&GameState::Spatula, O),
    F(&GameState::SodaGuyGone, C), F(&GameState::FallTurns, S), {Item::ScoreLength, SC}, F(&GameState::MattressMade, O),
    {Item::Score, Shape::ScoreLine},
    F(&GameState::NunMoved, C), F(&GameState::KeypadDoor, S), F(&GameState::Salmon, SC), F(&GameState::GiraffeState, O),
    F(&GameState::GiraffeRecognised, C), F(&GameState::Key, S), F(&GameState::Cushion, SC), {Item::Filler, O},
}};

// A number as one item of a file line: the number form and a blank after it.
std::string NumberItem(float value) { return NumberText(value) + " "; }

// The last character of the area stem read as a number ("gfar3" -> 3).
float AreaNumberOf(const std::string& area) {
  if (area.empty() || !std::isdigit(static_cast<unsigned char>(area.back()))) return 0;
  return static_cast<float>(area.back() - '0');
}

std::optional<std::string> CharLine(float code) {
  const int c = static_cast<int>(std::nearbyint(code));
  if (!IsRecordCharacter(c)) return std::nullopt;
  return std::string(1, static_cast<char>(c));
}

std::optional<std::string> EncodeLine(Shape shape, float value) {
  switch (shape) {
    case Shape::Char: return CharLine(value + kCharOffset);
    case Shape::Scaled: return NumberItem(value * kScaledFactor + kScaledOffset);
    case Shape::ScaledChar: return CharLine(value * kCharFactor + kScaledCharOffset);
    case Shape::Offset: return NumberItem(value + kNumberOffset);
    case Shape::ScoreLine: return NumberItem(value * kScoreScale);
    case Shape::WholeLine: break;
  }
  return std::nullopt;
}

std::optional<float> DecodeLine(Shape shape, const std::string& line) {
  if (shape == Shape::Char || shape == Shape::ScaledChar) {
    const std::string field = ReadField(line);
    if (field.size() != 1) return std::nullopt;
    const float code = static_cast<unsigned char>(field[0]);
    if (shape == Shape::Char) return code - kCharOffset;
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

bool IsRecordCharacter(int code) { return code > ' ' && code < 127 && code != '"' && code != ','; }

std::optional<float> ParseNumberLine(const std::string& line) {
  const std::string field = ReadField(line);
  if (field.empty()) return std::nullopt;
  for (char ch : field)
    if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-' && ch != '+' && ch != 'E' && ch != 'e')
      return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(field.c_str(), &end);
  if (end != field.c_str() + field.size() || !std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<std::vector<std::string>> EncodeRecord(const GameState& s) {
  std::vector<std::string> lines;
  for (const RecordLine& l : kLayout) {
    if (l.item == Item::Room) {
      lines.push_back(s.CurrentRoom);
      continue;
    }
    float value = 0;
    switch (l.item) {
      case Item::Field: value = s.*l.field; break;
      case Item::RoomLength: value = static_cast<float>(s.CurrentRoom.size()); break;
      case Item::AreaNumber: value = AreaNumberOf(s.CurrentArea); break;
      case Item::ScoreLength: value = static_cast<float>(NumberText(s.Score).size()); break;
      case Item::Score: value = s.Score; break;
      case Item::Filler: value = kFillerValue; break;
      case Item::Room: break;
    }
    std::optional<std::string> line = EncodeLine(l.shape, value);
    if (!line) return std::nullopt;
    lines.push_back(*line);
  }
  return lines;
}

DecodedRecord DecodeRecord(const std::vector<std::string>& lines, const GameState& base) {
  DecodedRecord r;
  r.state = base;
  GameState& s = r.state;
  float roomLength = 0, scoreLength = 0;
  for (std::size_t i = 0; i < kLayout.size(); ++i) {
    const RecordLine& l = kLayout[i];
    if (i >= lines.size()) {
      r.status = DecodedRecord::Status::CutShort;
      return r;
    }
    if (l.item == Item::Filler) continue;
    if (l.item == Item::Room) {
      s.CurrentRoom = lines[i];
      if (roomLength != static_cast<float>(s.CurrentRoom.size())) {
        r.status = DecodedRecord::Status::RoomLengthWrong;
        return r;
      }
      continue;
    }
    const std::optional<float> value = DecodeLine(l.shape, lines[i]);
    if (!value) {
      r.status = DecodedRecord::Status::Garbled;
      return r;
    }
    switch (l.item) {
      case Item::Field: s.*l.field = *value; break;
      case Item::RoomLength: roomLength = *value; break;
      case Item::AreaNumber: s.CurrentArea = "gfar" + NumberText(*value).substr(NumberText(*value).size() - 1); break;
      case Item::ScoreLength: scoreLength = *value; break;
      case Item::Score:
        s.Score = *value;
        if (scoreLength != static_cast<float>(NumberText(s.Score).size())) {
          r.status = DecodedRecord::Status::ScoreLengthWrong;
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
