// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shooter's program object: its screens, its pictures and one frame of
// play at a time, so a test can step it frame by frame and look at it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "arcade/arcade_context.h"
#include "arcade/frame_pacer.h"
#include "platform/graphics_screen.h"
#include "platform/keys.h"

namespace gf::arcade {

// The pictures in the order the loader flashes them.
enum class Sprite { Ship1, Ship2, Ship3, Shield1, Shield2, Meat1, Meat2, Meat3, Meat4, Meat5, Boom1, Boom2, Boom3, Boom4, Pellet };
inline constexpr int kSpriteCount = 15;

struct SpriteLayout {
  Sprite sprite;
  std::string_view name;
  int left, top, right, bottom;  // the rectangle captured after laying it out
};
extern const std::array<SpriteLayout, kSpriteCount> kSprites;

// The paragraph of the instructions screen, five lines.
extern const std::array<std::string_view, 5> kInstructionsParagraph;

enum class Move { Stop, Right, Left, Up, Down };

struct Pellet {
  int x, y;
};
struct Can {
  int x, y;
  int step = 0;  // the second wave's sideways step
};
struct Explosion {
  int x, y;
  float picture = 1;  // BOOM1-BOOM4 by its whole part
};

struct ShooterState {
  int shipX = 80, shipY = 0;
  Move move = Move::Stop;
  int weapon = 1;  // 1 the beam, -1 the pellets
  int beamHead = 0, beamTail = 0, beamX = 0;  // head 0: no beam
  std::vector<Pellet> pellets;
  int maxPellets = 10;
  std::vector<Can> cans;
  std::vector<Explosion> explosions;
  float canPicture = 1;
  int wave = 1;
  int waveSize = 1;  // the most cans on the screen at once
  int spawnCounter = 0;
  int frame = 0;
  int shield = 0;
  int toggle = 0;  // which of the ship's two pictures
  int shipsLeft = 9;
  int score = 0;
};

inline constexpr int kMaxCans = 40;
inline constexpr int kMaxExplosions = 40;
inline constexpr int kQuietFrames = 50;  // a life's first frames: no cans, no hits
inline constexpr int kShieldFresh = 250;
inline constexpr int kWave2Lowest = 330;  // a can's 20 rows stay on the 350-row screen
inline constexpr FramePace kShooterPace = {60, 30, 15};

class Shooter {
 public:
  explicit Shooter(ArcadeContext& c) : c_(c), pacer_(c.m, c.frameTrace, "meatzapper") {}

  // The whole game: instructions, pictures, lives, the end.
  void Run();

  // --- the pieces Run is made of, for the tests ----------------------------
  void ShowInstructions();
  // Reads every picture before the screen changes, then flashes them up one
  // by one as they are captured. False (and a message on the text screen)
  // when the sprite file is missing or damaged.
  bool LoadPictures();
  void ShowAttack();
  void StartLife();

  enum class Outcome { Playing, Quit, ShipHit, PreviewOver };
  Outcome Frame();
  // The ship's end; true when ships remain and a new life has begun.
  bool LoseShip();
  void EndOfPreview();
  void GameOver();

  const ShooterState& State() const { return s_; }
  const Picture& PictureOf(Sprite sp) const { return pictures_[static_cast<std::size_t>(sp)]; }
  Sprite CanSprite() const;

 private:
  void DrawShip();
  Outcome Spawn();
  void StepExplosionsAndCans();
  void Destroy(std::size_t can);
  void Draw(Sprite sp, int x, int y);
  void StartBeam();
  bool ShipHit() const;

  ArcadeContext& c_;
  FramePacer pacer_;
  ShooterState s_;
  std::array<Picture, kSpriteCount> pictures_{};
};

}  // namespace gf::arcade
