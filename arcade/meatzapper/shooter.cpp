// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/meatzapper/shooter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "arcade/meatzapper/meatzapper.h"
#include "arcade/pad_keys.h"
#include "arcade/meatzapper/sprite_file.h"
#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "state/number_form.h"

namespace gf::arcade {

// Plays the arcade's shooter from the instructions to the final score. Sprite records are read,
// laid on the graphics screen and captured once; the fight draws its sprites from those captures,
// so loading must succeed before the first frame. Each frame draws the scene, takes one key, waits
// out its time, then moves things, scrolls and tests for hits, and reports an outcome on which the
// main loop carries on, quits, takes a ship or ends the preview. Ship, cans, shots and score share
// one state block, of which a new ship resets only a part.
const std::array<SpriteLayout, kSpriteCount> kSprites{{
    {Sprite::Ship1, "SHIP1", 1, 1, 40, 40},
    {Sprite::Ship2, "SHIP2", 1, 1, 40, 40},
    {Sprite::Ship3, "SHIP3", 1, 1, 40, 40},
    {Sprite::Shield1, "SHIELD1", 1, 1, 40, 40},
    {Sprite::Shield2, "SHIELD2", 1, 1, 40, 40},
    {Sprite::Meat1, "MEAT1", 2, 1, 20, 20},
    {Sprite::Meat2, "MEAT2", 2, 1, 20, 20},
    {Sprite::Meat3, "MEAT3", 1, 1, 20, 20},
    {Sprite::Meat4, "MEAT4", 1, 1, 20, 20},
    {Sprite::Meat5, "MEAT5", 2, 1, 20, 20},
    {Sprite::Boom1, "BOOM1", 1, 1, 20, 20},
    {Sprite::Boom2, "BOOM2", 1, 1, 20, 20},
    {Sprite::Boom3, "BOOM3", 1, 1, 20, 20},
    {Sprite::Boom4, "BOOM4", 1, 1, 20, 20},
    {Sprite::Pellet, "PELLET", 1, 1, 10, 10},
}};

const std::array<std::string_view, 5> kInstructionsParagraph{{
    "     This preview is one measly screen of the coming Meatzapper II. All you",
    "have to do here is blow away a bunch of canned meat before it gets you. The",
    "full game will have bosses, great big greasy ones that fight back. And those",
    "pictures flashing at the start of this preview? They won't be in the full",
    "game. They're just the meat getting warmed up. Go on, zap your lunch!",
}};

namespace {

// How long each picture stays up while the loader flashes it.
constexpr double kFlashSeconds = 0.04;
// After GAME OVER the score stays up this long, or until a key.
constexpr double kScoreSeconds = 3.0;
// More keys than anyone types in a fight, all dropped before the score.
constexpr int kKeysTypedInTheFight = 1000;
// The pause on "ships remain!", in counting-loop units.
constexpr double kShipsRemainUnits = 30000;

}  // namespace

void PlayMeatzapper(ArcadeContext& c) {
  Shooter game(c);
  game.Run();
}

void Shooter::Run() {
  if (!CanShowPictures(c_, "Meatzapper II")) return;
  ShowInstructions();
  if (!LoadPictures()) return;
  ShowAttack();
  StartLife();
  for (;;) {
    switch (Frame()) {
      case Outcome::Playing:
        break;
      // A quit skips GameOver, so no score is shown.
      case Outcome::Quit:
        return;
      case Outcome::ShipHit:
        if (!LoseShip()) {
          GameOver();
          return;
        }
        break;
      case Outcome::PreviewOver:
        EndOfPreview();
        GameOver();
        return;
    }
  }
}

void Shooter::ShowInstructions() {
  Machine& m = c_.m;
  if (m.ActiveScreen() != ScreenMode::Text) m.SetScreen(ScreenMode::Text);
  m.Colour(15, 0);
  m.Cls();
  m.Colour(13);
  m.Locate(5, 29);
  m.Print("Meatzapper II Preview", true);
  m.Colour(15);
  m.Print("", true);
  std::vector<std::string> told(kInstructionsParagraph.begin(), kInstructionsParagraph.end());
  for (std::string_view line : kInstructionsParagraph) m.Print(line, true);
  m.Colour(14);
  m.Print("", true);
  for (const char* line : {"     CONTROL PAD: Move Ship (Press 5 to stop)", "     SPACE BAR: Fire Weapon",
                           "     0 (Ins): Select between Anti-Meat Cannon and Anti-Meat Missiles",
                           "     X: Activate Shield (temporary)", "     Q: Quit game"}) {
    m.Print(line, true);
    told.emplace_back(line);
  }
  m.Colour(2);
  m.Print("", true);
  m.Print("Press any key...", true);
  m.Colour(15);
  TellText(m, MeaningKind::Box, "Meatzapper II Preview", std::move(told));
  m.WaitKey();
}

bool Shooter::LoadPictures() {
  Machine& m = c_.m;
  std::string problem;
  const auto file = FindSpriteFile(c_.dataFolders, &problem);
  // All records are read before the screen mode changes, so a bad record ends in a notice with no
  // picture shown. They are stored in table order, which is what lets the loop below pair
  // records[i] with kSprites[i].
  std::vector<SpriteRecord> records;
  if (file) {
    const std::vector<std::string> fields = SpriteFields(file->text);
    for (const SpriteLayout& layout : kSprites) {
      SpriteRead read = ReadSprite(fields, layout.name);
      if (!read.record) {
        problem = read.problem;
        break;
      }
      records.push_back(std::move(*read.record));
    }
  }
  if (!problem.empty()) {
    ShowNotice(m, problem);
    return false;
  }
  m.SetScreen(ScreenMode::Graphics640x350);
  GraphicsScreen& g = m.Graphics();
  for (std::size_t i = 0; i < kSprites.size(); ++i) {
    const SpriteLayout& layout = kSprites[i];
    LaySprite(g, records[i]);
    pictures_[static_cast<std::size_t>(layout.sprite)] = g.Capture(layout.left, layout.top, layout.right, layout.bottom);
    m.Sleep(kFlashSeconds);
    // Cleared after each capture, or the next picture would be captured with this one's pixels
    // around it.
    g.Cls();
  }
  return true;
}

void Shooter::ShowAttack() {
  Machine& m = c_.m;
  m.Locate(11, 36);
  m.Print("ATTACK!!!");
  m.Locate(13, 37);
  m.Print("Stage 1");
  m.WaitKey();
}

// Leaves the wave, the spawn counter, the score and the ships left alone: a new ship carries on in
// the same wave, but the wave's size starts again at one can.
void Shooter::StartLife() {
  c_.m.Cls();
  s_.shipX = 80;
  s_.shipY = 0;
  s_.beamHead = 0;
  s_.move = Move::Stop;
  s_.cans.clear();
  s_.frame = 0;
  s_.weapon = 1;
  s_.pellets.clear();
  s_.maxPellets = 10;
  s_.waveSize = 1;
  s_.shield = 0;
  s_.toggle = 0;
  s_.explosions.clear();
}

void Shooter::Draw(Sprite sp, int x, int y) { c_.m.Graphics().Draw(PictureOf(sp), x, y); }

void Shooter::DrawShip() {
  const bool first = s_.toggle == 1;
  // From 200 up the count shows the shield pictures; below that the ship looks normal although the
  // count is still running down.
  if (s_.shield < 200) Draw(first ? Sprite::Ship2 : Sprite::Ship3, s_.shipX, s_.shipY);
  else Draw(first ? Sprite::Shield1 : Sprite::Shield2, s_.shipX, s_.shipY);
  s_.toggle = 1 - s_.toggle;
}

// All cans share this one picture. The counter moves by 0.25 a frame and wraps from 7 to 1, a
// cycle of 25 frames: Meat2 for the single value 1, then four frames for each later step.
Sprite Shooter::CanSprite() const {
  const float n = s_.canPicture;
  if (n <= 1) return Sprite::Meat2;
  if (n <= 2) return Sprite::Meat1;
  if (n <= 3) return Sprite::Meat3;
  if (n <= 4) return Sprite::Meat4;
  if (n <= 5) return Sprite::Meat5;
  if (n <= 6) return Sprite::Meat4;
  return Sprite::Meat3;
}

namespace {
// The picture number grows by halves from 1 and is cut to a whole number, so 1 and 1.5 both give
// Boom1, and Boom4 appears only at 4.
Sprite BoomSprite(float picture) {
  const int n = static_cast<int>(picture);
  if (n <= 1) return Sprite::Boom1;
  if (n == 2) return Sprite::Boom2;
  if (n == 3) return Sprite::Boom3;
  return Sprite::Boom4;
}
}  // namespace

// Adds at most one can a call, and none while the wave has its full number on screen. PreviewOver
// comes only from the second wave.
Shooter::Outcome Shooter::Spawn() {
  if (static_cast<int>(s_.cans.size()) >= s_.waveSize || s_.cans.size() >= kMaxCans) return Outcome::Playing;
  Random& rng = c_.rng;
  if (s_.wave == 1) {
    s_.cans.push_back({rng.Between(10, 609), 269, 0});
    // The 31st can at a size raises the size by one. Counted from zero with no ship lost, sizes 1
    // to 8 take 248 cans before the second wave begins.
    if (++s_.spawnCounter > 30) {
      s_.spawnCounter = 0;
      if (++s_.waveSize > 8) {
        s_.wave = 2;
        s_.cans.clear();
        s_.waveSize = 1;
      }
    }
    return Outcome::Playing;
  }
  const int x = rng.Between(0, 1) * 600;
  const int y = rng.Between(10, 278);
  const int step = rng.Between(2, 11);
  // Cans start at either edge and head inward: one at 600 gets a negative step, one at 0 a
  // positive step.
  s_.cans.push_back({x, y, x == 600 ? -step : step});
  // Here 16 cans raise the size, so sizes 1 to 5 take 80 cans when no ship is lost on the way.
  if (++s_.spawnCounter > 15) {
    s_.spawnCounter = 0;
    if (++s_.waveSize > 5) return Outcome::PreviewOver;
  }
  return Outcome::Playing;
}

void Shooter::StartBeam() {
  // The ship's row is never below 0, so a live beam's head is at least 30 and 0 can stand for no
  // beam.
  s_.beamHead = s_.beamTail = s_.shipY + 30;
  s_.beamX = s_.shipX + 20;
}

// The last can takes the freed place, so a caller looping over the cans must look at the same
// index again. The explosion is noted first, while the can's position is still there; with the
// explosion list full, the can still goes and scores.
void Shooter::Destroy(std::size_t can) {
  if (s_.explosions.size() < kMaxExplosions) s_.explosions.push_back({s_.cans[can].x, s_.cans[can].y, 1});
  s_.cans[can] = s_.cans.back();
  s_.cans.pop_back();
  s_.score += 50;
}

Shooter::Outcome Shooter::Frame() {
  Machine& m = c_.m;
  GraphicsScreen& g = m.Graphics();

  DrawShip();
  if (s_.frame >= kQuietFrames) {
    if (Spawn() == Outcome::PreviewOver) return Outcome::PreviewOver;
    for (const Explosion& e : s_.explosions) Draw(BoomSprite(e.picture), e.x, e.y);
    for (const Can& can : s_.cans) Draw(CanSprite(), can.x, can.y);
  }

  const Key k = m.InKeyUnshown();
  const Key pad = PadDigit(k);
  ++s_.frame;

  if (k == "q") return Outcome::Quit;
  if (pad == "6") s_.move = Move::Right;
  else if (pad == "8") s_.move = Move::Up;
  else if (pad == "2") s_.move = Move::Down;
  else if (pad == "4") s_.move = Move::Left;
  else if (k == "0" || k == keys::kIns) s_.weapon = -s_.weapon;
  else if (k == " " && s_.weapon == 1 && s_.beamHead == 0) StartBeam();
  else if (k == " " && s_.weapon == 1) {
    // Firing again replaces the beam in flight. It was last drawn to five rows past the present
    // head, so wiping to head + 10 covers it.
    g.Line(s_.beamX, 28, s_.beamX, s_.beamHead + 10, 0);
    StartBeam();
  } else {
    // The shield counts down only on frames that reach this branch; a steering key, a weapon
    // change or a beam shot holds it for that frame. An x works only once the count is back at 0.
    if (s_.shield > 0) --s_.shield;
    if (s_.shield == 0 && k == "x") s_.shield = kShieldFresh;
    if (k == " " && s_.weapon == -1 && static_cast<int>(s_.pellets.size()) < s_.maxPellets) {
      s_.pellets.push_back({s_.shipX + 18, s_.shipY + 40});
      Draw(Sprite::Pellet, s_.shipX + 18, s_.shipY + 40);
    } else if (k != " " && !k.empty()) {
      // Any key not handled above stops the ship, x included. With no key the ship keeps its
      // course.
      s_.move = Move::Stop;
    }
  }

  // The picture as it stands is the frame the player sees.
  pacer_.Frame(FrameSeconds(kShooterPace, c_.SpeedDelay));

  // Must run before anything else moves: it draws the explosions and cans once more where this
  // frame showed them, and only then steps them.
  StepExplosionsAndCans();

  // Undoes the flip DrawShip made at the top of the frame, so the second draw takes the same one
  // of the two pictures, at the still unmoved position. DrawShip's own flip then leaves the other
  // picture for the next frame.
  s_.toggle = 1 - s_.toggle;
  DrawShip();

  switch (s_.move) {
    case Move::Right: s_.shipX = std::min(s_.shipX + 7, 600); break;
    case Move::Left: s_.shipX = std::max(s_.shipX - 7, 0); break;
    // With the shield pictures up, the ship can move only sideways.
    case Move::Up: if (s_.shield < 200) s_.shipY = std::max(s_.shipY - 7, 0); break;
    case Move::Down: if (s_.shield < 200) s_.shipY = std::min(s_.shipY + 7, 249); break;
    case Move::Stop: break;
  }

  for (std::size_t i = 0; i < s_.pellets.size();) {
    Pellet& p = s_.pellets[i];
    // Wiped at the old place before the scroll; the pellets that remain are drawn again at the end
    // of the frame, after the hits are worked out.
    g.FilledBox(p.x, p.y, p.x + 10, p.y + 10, 0);
    p.y += 5;
    if (p.y > 299) {
      p = s_.pellets.back();
      s_.pellets.pop_back();
    } else {
      ++i;
    }
  }

  // The beam is wiped before the stars scroll the screen and drawn again after, or the scroll
  // would carry a copy of it upward. Its tail follows a rising ship but never moves down.
  if (s_.beamHead != 0) {
    g.Line(s_.beamX, s_.beamTail, s_.beamX, s_.beamHead + 20, 0);
    if (s_.shipY + 30 < s_.beamTail) s_.beamTail = s_.shipY + 30;
  }

  // Stars: each one is printed on row 23 with a line break, and the empty
  // line after them scrolls the whole picture once the cursor is at the bottom.
  const int stars = c_.rng.Between(0, 3);
  for (int i = 0; i < stars; ++i) {
    m.Locate(23, c_.rng.Between(1, 78));
    m.Print(".", true);
  }
  m.Print("", true);

  if (s_.beamHead != 0) {
    g.Line(s_.beamX, s_.beamTail, s_.beamX, s_.beamHead + 20, 14);
    s_.beamHead += 15;
    // With the ship at row 0 the head starts at 30 and gains 15 a frame, so it reaches 300 on the
    // 18th frame and the beam ends. The hit test below is then skipped for that frame.
    if (s_.beamHead > 299) {
      s_.beamHead = 0;
      g.Line(s_.beamX, s_.beamTail, s_.beamX, 350, 0);
    }
  }

  if (s_.beamHead != 0) {
    for (std::size_t i = 0; i < s_.cans.size();) {
      const Can& can = s_.cans[i];
      if (can.y >= s_.beamTail && can.y <= s_.beamHead && can.x - 1 < s_.beamX && s_.beamX < can.x + 20) Destroy(i);
      else ++i;
    }
  }

  for (std::size_t i = 0; i < s_.cans.size();) {
    const Can& can = s_.cans[i];
    bool hit = false;
    // A pellet is not used up by a hit and can take several cans, while a can struck by two
    // pellets scores once.
    for (const Pellet& p : s_.pellets)
      if (p.x + 5 > can.x && p.x < can.x + 20 && p.y + 7 > can.y && p.y < can.y + 10) hit = true;
    if (hit) Destroy(i);
    else ++i;
  }
  for (const Pellet& p : s_.pellets) Draw(Sprite::Pellet, p.x, p.y);

  return ShipHit() ? Outcome::ShipHit : Outcome::Playing;
}

bool Shooter::ShipHit() const {
  // Cans cannot hurt the ship while the count is 199 or more, one count longer than the shield is
  // drawn.
  if (s_.shield > 198 || s_.frame < kQuietFrames) return false;
  // For a ship at 80, 0 a can hits with its left edge from 72 to 129 and its top above row 24.
  for (const Can& can : s_.cans)
    if (can.y < s_.shipY + 24 && can.y + 20 > s_.shipY && can.x > s_.shipX - 9 && can.x < s_.shipX + 50) return true;
  return false;
}

void Shooter::StepExplosionsAndCans() {
  for (std::size_t i = 0; i < s_.explosions.size();) {
    Explosion& e = s_.explosions[i];
    Draw(BoomSprite(e.picture), e.x, e.y);
    e.picture += 0.5f;
    e.y -= 5;
    // Starting at 1, an explosion lasts seven frames, or fewer if it rises off the top first.
    if (e.y < 0 || e.picture > 4) {
      e = s_.explosions.back();
      s_.explosions.pop_back();
    } else {
      ++i;
    }
  }
  const Sprite picture = CanSprite();
  for (std::size_t i = 0; i < s_.cans.size();) {
    Can& can = s_.cans[i];
    Draw(picture, can.x, can.y);
    bool gone;
    if (s_.wave == 1) {
      can.y -= 5;
      gone = can.y < 0;
    } else {
      can.x += can.step;
      can.y = std::clamp(can.y + c_.rng.Between(-5, 4), 0, kWave2Lowest);
      gone = can.x < 0 || can.x > 600;
    }
    if (gone) {
      can = s_.cans.back();
      s_.cans.pop_back();
    } else {
      ++i;
    }
  }
  // Stepped after the cans' second draw, so both draws of a frame use the same picture.
  s_.canPicture += 0.25f;
  if (s_.canPicture > 7) s_.canPicture = 1;
}

bool Shooter::LoseShip() {
  Machine& m = c_.m;
  GraphicsScreen& g = m.Graphics();
  for (int i = 0; i < 50; ++i) {
    const int x = c_.rng.Between(0, 318);
    const int y = c_.rng.Between(0, 198);
    g.Line(s_.shipX + 25, s_.shipY + 12, x, y, 2);
  }
  // The last ship returns before the message and the reset, leaving the wreck on screen for
  // GameOver to print over.
  if (--s_.shipsLeft <= 0) return false;
  m.Locate(12, 32);
  m.Print(NumberText(static_cast<float>(s_.shipsLeft)) + " ships remain!");
  m.Delay(kShipsRemainUnits);
  StartLife();
  return true;
}

void Shooter::EndOfPreview() {
  Machine& m = c_.m;
  m.Locate(13, 32);
  m.Print("End Of Preview!");
  m.WaitKey();
}

void Shooter::GameOver() {
  Machine& m = c_.m;
  m.Locate(10, 36);
  m.Print("GAME OVER");
  m.Locate(11, 35);
  m.Print("SCORE:" + NumberText(static_cast<float>(s_.score)) + " ");
  // Left at once, the menu would wipe the score before anyone saw it; a
  // key typed in the fight (fire held as the last ship went) does not count.
  m.DiscardKeys(kKeysTypedInTheFight);
  (void)m.WaitKeyFor(kScoreSeconds);
}

}  // namespace gf::arcade
