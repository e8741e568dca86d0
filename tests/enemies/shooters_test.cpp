// The enemies that fire: when they aim, when they cannot see the hero, their timing and
// animation, how the wraiths and risers move about, and whole Acts lost to their fire.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "enemies/enemies.h"
#include "enemies/ghost_rules.h"
#include "play/play_act.h"
#include "enemy_fixture.h"
#include "play/play_fixture.h"

namespace nw::test {
namespace {

// Every kind that shoots (or spits, or sends something after the hero).
constexpr GhostKindId kShooters[] = {
    kGreyWraith,        kBlackWraith,    kWraithDjin,     kWraithPuppetmaster, kSnowman,
    kGreyBullSpook,     kGreenBullSpook, kCyclops,        kAutogunLeft,        kAutogunRight,
    kGreyDevilfish,     kGreenDevilfish, kGreenSlime,     kRedSlime,           kGraveFlower,
    kRisingGraveFlower, kGuardian,       kCyborgGuardian, kMummifiedGuardian,
};
static_assert(std::size(kShooters) == 19);

// Puts an enemy one step short of its shot, as far as its kind lets that be arranged.
void ReadyToFire(Ghost& g) {
  switch (g.Kind) {
    case kGreyWraith:
    case kBlackWraith:
    case kWraithDjin: g.Frame = 12; break;
    case kWraithPuppetmaster: g.Mode = 1, g.Frame = 12; break;
    case kSnowman: g.Mode = 1, g.Frame = 5; break;
    case kAutogunLeft:
    case kAutogunRight: g.Mode = 70; break;
    case kGreyDevilfish:
    case kGreenDevilfish: g.Mode = 1, g.DY = 19; break;
    case kGreenSlime:
    case kRedSlime: g.Mode = 6, g.Frame = 13; break;
    case kRisingGraveFlower: g.DX = g.Y, g.DY = g.HitPoints; break;
    case kGuardian:
    case kCyborgGuardian: g.DX = 2; break;
    default: break;
  }
}

class ShootersTest : public EnemyTest {
 protected:
  // One step of the enemy's own behaviour, written back as RunGhosts does.
  const Ghost& Step(int slot, int difficulty = kEasy) {
    return Slot(slot) = UpdateGhost(game(), Slot(slot), difficulty, slot);
  }
  // The live enemy shots, which are then cleared for the next look.
  std::vector<Bomb> TakeShots() {
    std::vector<Bomb> live;
    for (Bomb& s : play().Shots) {
      if (s.Live) live.push_back(s);
      s = Bomb{};
    }
    return live;
  }
  std::vector<Effect> EffectsOf(int type) const {
    std::vector<Effect> found;
    for (const Effect& e : h.game.Play.Effects)
      if (e.Live && e.Type == type) found.push_back(e);
    return found;
  }
  void ClearEffects() {
    for (Effect& e : play().Effects) e = Effect{};
  }
  void Walk(int x, int y) {
    play().Balloon.InPlay = 0;
    play().Walker.InPlay = kTrue;
    play().Walker.X = static_cast<int16_t>(x);
    play().Walker.Y = static_cast<int16_t>(y);
  }
  void Fly(int x, int y) {
    play().Walker.InPlay = 0;
    play().Balloon.InPlay = kTrue;
    play().Balloon.X = static_cast<int16_t>(x);
    play().Balloon.Y = static_cast<int16_t>(y);
  }
  void FillMap(int tile) {
    for (int16_t& cell : game().Act.Tiles) cell = static_cast<int16_t>(tile);
  }
};

// ---------------------------------------------------------------------------------------
// Touching the balloon.

TEST_F(ShootersTest, RestingSlimeLetsTheBalloonThroughButARisenOneHurtsIt) {
  for (int kind : {kGreenSlime, kRedSlime}) {
    for (int mode : {0, 6}) {
      SCOPED_TRACE(std::string(GhostName(kind)) + " in mode " + std::to_string(mode));
      int stayedDown = 0;
      for (uint32_t seed = 1; seed <= 40; ++seed) {
        game().dice.Seed(seed);
        Fly(100, 100);
        play().Balloon.DX = 2;
        play().HurtPending = play().Bounced = play().Invulnerable = false;
        Ghost& slime = Put(1, kind, 105, 100);
        slime.Mode = static_cast<int16_t>(mode);
        slime.Frame = mode == 0 ? 0 : 13;
        EXPECT_EQ(BalloonOverlapsGhost(game()), mode != 0);
        RunGhosts(game());
        // A slime that starts to rise this very frame already counts as up.
        const bool resting = Slot(1).Mode == 0;
        stayedDown += resting;
        EXPECT_EQ(play().HurtPending, !resting) << "seed " << seed;
        EXPECT_EQ(play().Bounced, !resting) << "seed " << seed;
        EXPECT_EQ(play().Balloon.DX, resting ? 2 : -7) << "seed " << seed;
      }
      if (mode == 0) {
        EXPECT_GT(stayedDown, 30);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// The wraiths.

TEST_F(ShootersTest, DjinTeleportsOnlyOntoEmptyCells) {
  FillMap(kWall);
  const std::set<std::pair<int, int>> empty = {{3, 2}, {17, 12}, {kMapColumns, kMapRows}};
  for (auto [column, row] : empty) game().Act.Tile(column, row) = 0;
  Walk(600, 40);
  std::set<std::pair<int, int>> landedOn;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    game().dice.Seed(seed);
    ClearEffects();
    TakeShots();
    Put(1, kWraithDjin, 200, 200).Frame = 12;  // the attack's next step is the one that fires
    const Ghost& g = Step(1, kHard);
    EXPECT_EQ(g.Frame, 13);
    if (g.X == 200 && g.Y == 200) {
      EXPECT_TRUE(EffectsOf(kPortalBurst).empty()) << seed;
      continue;
    }
    const std::pair cell{(g.X - 1) / kTileSize + 1, (g.Y - 1) / kTileSize + 1};
    EXPECT_EQ(g.X, kTileSize * (cell.first - 1) + 1) << seed;
    EXPECT_EQ(g.Y, kTileSize * (cell.second - 1) + 1) << seed;
    EXPECT_TRUE(empty.contains(cell)) << "landed in column " << cell.first << " row " << cell.second;
    EXPECT_EQ(EffectsOf(kPortalBurst).size(), 2u) << "a burst where it left and where it landed";
    EXPECT_TRUE(TakeShots().empty()) << "a teleport takes the place of the volley";
    landedOn.insert(cell);
  }
  EXPECT_EQ(landedOn, empty) << "every empty cell, the last column and row too, can be reached";
}

TEST_F(ShootersTest, DjinWithNowhereToGoStaysPut) {
  FillMap(kWall);
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    game().dice.Seed(seed);
    Put(1, kWraithDjin, 200, 200).Frame = 12;
    const Ghost& g = Step(1, kHard);
    EXPECT_EQ(g.X, 200);
    EXPECT_EQ(g.Y, 200);
    EXPECT_EQ(g.Frame, 13);
  }
  EXPECT_TRUE(EffectsOf(kPortalBurst).empty());
}

TEST_F(ShootersTest, PuppetmasterHidesUntilItIsAloneThenComesOutWhereTheLastEnemyDied) {
  Walk(600, 400);
  Ghost& pm = Put(1, kWraithPuppetmaster, 40, 40);
  Put(2, kPracticeTarget, 300, 200).HitPoints = 0;  // stands still, so it dies where it was put
  Put(kActGhosts, kGreySpook, 500, 300);            // the last slot counts as much as any
  for (int frame = 0; frame < 20; ++frame) {
    RunGhosts(game());
    EXPECT_EQ(pm.Mode, 0);
    EXPECT_EQ(pm.Frame, 16);
    EXPECT_EQ(pm.X, 40);
    EXPECT_EQ(pm.Y, 40);
  }
  EXPECT_EQ(Slot(2).Active, 0);
  EXPECT_TRUE(EffectsOf(kPortalBurst).empty());
  EXPECT_TRUE(TakeShots().empty());

  Slot(kActGhosts).Active = 0;
  RunGhosts(game());
  EXPECT_EQ(pm.Mode, 1);
  EXPECT_EQ(pm.Frame, 0);
  EXPECT_EQ(pm.X, 315 - 10);  // the middle of the 30 x 30 target
  EXPECT_EQ(pm.Y, 215 - 10);
  const std::vector<Effect> bursts = EffectsOf(kPortalBurst);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0].X, 315);
  EXPECT_EQ(bursts[0].Y, 215);
}

// Disabled until the Puppetmaster's way out is mended: its loop adds a burst at every death
// record it passes, and each burst takes the first free effect slot, which may be an ended
// death record further on that the loop has yet to read. With a live record in slot 1 and an
// ended one in slot 2 it comes out at slot 1's place; with two live ones it makes two bursts.
// Every death record it looks at gets a burst, and the highest one says where it comes out,
// even when a burst takes the slot of a record it has not reached yet.
TEST_F(ShootersTest, PuppetmasterComesOutAtTheHighestDeathRecord) {
  struct Record {
    int slot;
    bool live;
    int x, y;
  };
  struct Case {
    const char* what;
    std::vector<Record> records;
    int x, y;  // where the last record says
  };
  const Case cases[] = {
      {"two live records", {{3, true, 100, 100}, {7, true, 400, 300}}, 400, 300},
      {"an ended record after a live one", {{1, true, 100, 100}, {2, false, 400, 300}}, 400, 300},
      {"live and ended records", {{1, false, 100, 100}, {4, true, 250, 120}, {5, false, 400, 300}}, 400, 300},
  };
  for (const Case& c : cases) {
    ClearEffects();
    for (const Record& r : c.records)
      play().Effects[r.slot] = Effect{.X = static_cast<int16_t>(r.x),
                                      .Y = static_cast<int16_t>(r.y),
                                      .Step = 1,
                                      .Live = static_cast<int16_t>(r.live ? kTrue : 0),
                                      .Type = kEnemyDeath};
    Put(1, kWraithPuppetmaster, 40, 40);
    const Ghost& pm = Step(1);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pm.Mode, 1);
    EXPECT_EQ(pm.X, c.x - 10);
    EXPECT_EQ(pm.Y, c.y - 10);
    const std::vector<Effect> bursts = EffectsOf(kPortalBurst);
    EXPECT_EQ(bursts.size(), c.records.size());
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [&](const Effect& e) { return e.X == c.x && e.Y == c.y; }));
  }
}

TEST_F(ShootersTest, GreyWraithAttacksThroughFramesEightToFifteenWithAVolleyAtThirteen) {
  Walk(600, 440);
  Put(1, kGreyWraith, 300, 200);
  int previous = 0, volleys = 0, highest = 0;
  for (int step = 0; step < 20000; ++step) {
    const Ghost before = Slot(1);
    const Ghost& g = Step(1, kNormal);
    highest = std::max<int>(highest, g.Frame);
    if (previous >= 8) {
      // Attacking: it stands still and counts on to 15, then wanders again from 0.
      EXPECT_EQ(g.Frame, previous == 15 ? 0 : previous + 1);
      EXPECT_EQ(g.X, before.X);
      EXPECT_EQ(g.Y, before.Y);
    } else if (previous == 7) {
      EXPECT_TRUE(g.Frame == 0 || g.Frame == 8) << g.Frame;  // wanders on, or stops to attack
    } else {
      EXPECT_EQ(g.Frame, previous + 1);
    }
    const std::vector<Bomb> shots = TakeShots();
    if (g.Frame == 13) {
      ++volleys;
      ASSERT_EQ(shots.size(), 3u);
      for (const Bomb& s : shots) {
        EXPECT_EQ(s.X, g.X + 7);
        EXPECT_EQ(s.Y, g.Y + 10);
        EXPECT_TRUE(std::abs(s.DX) >= 1 && std::abs(s.DX) <= 6) << s.DX;
        EXPECT_TRUE(std::abs(s.DY) >= 1 && std::abs(s.DY) <= 6) << s.DY;
      }
    } else {
      EXPECT_TRUE(shots.empty()) << "frame " << g.Frame;
    }
    previous = g.Frame;
  }
  EXPECT_GT(volleys, 10);
  EXPECT_EQ(highest, 15);
}

// ---------------------------------------------------------------------------------------
// Aiming, and the Stealth balloon.

TEST_F(ShootersTest, CyclopsAimsAtTheHeroUnlessTheStealthBalloonHidesHim) {
  struct Case {
    const char* what;
    int balloon;
    bool walking, aimed;
  };
  const Case cases[] = {
      {"flying an ordinary balloon", kRainbow, false, true},
      {"walking with the Stealth balloon chosen", kStealth, true, true},
      {"flying the Stealth balloon", kStealth, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play().ChosenBalloon = c.balloon;
    // The hero at (500, 200) either way: the balloon is aimed at by its middle.
    if (c.walking)
      Walk(500, 200);
    else
      Fly(490, 185);
    Put(1, kCyclops, 40, 200);  // far to the left, level with the hero
    int shots = 0, wrongWay = 0, offLevel = 0;
    for (int step = 0; step < 8000; ++step) {
      Step(1, kHard);
      for (const Bomb& s : TakeShots()) {
        ++shots;
        EXPECT_EQ(s.X, 45);
        EXPECT_EQ(s.Y, 205);
        if (c.aimed) {
          EXPECT_TRUE(s.DX >= 2 && s.DX <= 8) << s.DX;
          EXPECT_EQ(s.DY, 0);
        } else {
          EXPECT_TRUE(s.DX >= -7 && s.DX <= 7) << s.DX;
          EXPECT_TRUE(s.DY >= -7 && s.DY <= 7) << s.DY;
        }
        wrongWay += s.DX < 2;
        offLevel += s.DY != 0;
      }
    }
    EXPECT_GT(shots, 30);
    if (!c.aimed) {
      EXPECT_GT(wrongWay, shots / 4);
      EXPECT_GT(offLevel, shots / 2);
    }
  }
}

TEST_F(ShootersTest, SnowmansFirstSnowballGoesAstrayWheneverTheStealthBalloonIsChosen) {
  struct Case {
    const char* what;
    int balloon;
    bool walking, firstAimed, secondAimed;
  };
  const Case cases[] = {
      {"walking, ordinary balloon", kRainbow, true, true, true},
      {"walking, Stealth balloon", kStealth, true, false, true},
      {"flying the Stealth balloon", kStealth, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play().ChosenBalloon = c.balloon;
    if (c.walking)
      Walk(500, 400);
    else
      Fly(490, 385);
    int throws = 0, firstAstray = 0, secondAstray = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      game().dice.Seed(seed);
      Ghost& snowman = Put(1, kSnowman, 40, 300);
      snowman.Mode = 1, snowman.Frame = 5;  // about to throw
      snowman.HitPoints = 10;               // too hale to mend himself instead
      Step(1, kNormal);
      const std::vector<Bomb> shots = TakeShots();
      ASSERT_EQ(shots.size(), 2u);
      ++throws;
      // The hero is far to the right and below him: aimed snowballs go right and down.
      for (const Bomb& s : shots) {
        const bool first = s.X == 40;
        EXPECT_EQ(s.X, first ? 40 : 58);
        EXPECT_EQ(s.Y, 307);
        const bool aimed = first ? c.firstAimed : c.secondAimed;
        const bool astray = s.DX < 1 || s.DY < 1;
        if (aimed) {
          EXPECT_TRUE(s.DX >= 1 && s.DX <= 8) << s.DX;
          EXPECT_TRUE(s.DY >= 1 && s.DY <= 8) << s.DY;
        } else {
          EXPECT_TRUE(s.DX >= -8 && s.DX <= 8 && s.DY >= -8 && s.DY <= 8) << s.DX << "," << s.DY;
        }
        (first ? firstAstray : secondAstray) += astray;
      }
    }
    EXPECT_EQ(firstAstray > 0, !c.firstAimed) << firstAstray << " of " << throws;
    EXPECT_EQ(secondAstray > 0, !c.secondAimed) << secondAstray << " of " << throws;
  }
}

TEST_F(ShootersTest, NoShotsWithoutAHeroInPlay) {
  struct Case {
    const char* what;
    bool balloon, walker;
  };
  for (const Case& c :
       {Case{"no hero", false, false}, Case{"balloon", true, false}, Case{"walker", false, true}}) {
    SCOPED_TRACE(c.what);
    for (Ghost& g : game().Act.Ghosts) g = Ghost{};
    for (size_t i = 0; i < std::size(kShooters); ++i) {
      const int x = 40 + 100 * static_cast<int>(i % 6), y = 60 + 110 * static_cast<int>(i / 6);
      ReadyToFire(Put(static_cast<int>(i) + 1, kShooters[i], x, y));
    }
    play().Balloon = BalloonRecord{.X = 300, .Y = 20, .InPlay = static_cast<int16_t>(c.balloon ? kTrue : 0)};
    // Riding his umbrella, the walker is not killed by a touch, so he stays for the whole run.
    play().Walker = WalkerRecord{
        .X = 600, .Y = 20, .InPlay = static_cast<int16_t>(c.walker ? kTrue : 0), .Riding = kTrue};
    int shots = 0;
    for (int frame = 0; frame < 2000; ++frame) {
      RunGhosts(game());
      shots += static_cast<int>(TakeShots().size());
      play().HurtPending = false;
    }
    if (c.balloon || c.walker)
      EXPECT_GT(shots, 50);
    else
      EXPECT_EQ(shots, 0);
  }
}

// ---------------------------------------------------------------------------------------
// Timing.

TEST_F(ShootersTest, AutogunsFireOnTheBeatOfTheirDifficultyAndRecoil) {
  struct Case {
    int difficulty, period;
  };
  const Case cases[] = {{kEasy, 64}, {kNormal, 51}, {kHard, 38}, {kSuicide, 25}};
  Walk(300, 440);
  for (const Case& c : cases) {
    for (int kind : {kAutogunLeft, kAutogunRight}) {
      SCOPED_TRACE(std::string(kind == kAutogunLeft ? "left" : "right") + " on difficulty " +
                   std::to_string(c.difficulty));
      TakeShots();
      Put(1, kind, 300, 200);
      std::vector<int> firedAt, frames;
      for (int step = 1; step <= 3 * c.period; ++step) {
        const Ghost& g = Step(1, c.difficulty);
        frames.push_back(g.Frame);
        const std::vector<Bomb> shots = TakeShots();
        if (shots.empty()) continue;
        firedAt.push_back(step);
        ASSERT_EQ(shots.size(), 1u);
        const int speed = 6 + c.difficulty;
        EXPECT_EQ(shots[0].X, kind == kAutogunLeft ? 300 - 7 : 300 + 28);
        EXPECT_EQ(shots[0].Y, 202);
        EXPECT_EQ(shots[0].DX, kind == kAutogunLeft ? -speed : speed);
        EXPECT_EQ(shots[0].DY, 0);
      }
      EXPECT_EQ(firedAt, (std::vector<int>{c.period, 2 * c.period, 3 * c.period}));
      // The recoil: frames 1, 2, 3 and back to rest from each shot.
      for (int shot : {c.period, 2 * c.period}) {
        const std::vector<int> recoil(frames.begin() + shot - 1, frames.begin() + shot + 4);
        EXPECT_EQ(recoil, (std::vector<int>{1, 2, 3, 0, 0}));
      }
      EXPECT_EQ(frames[static_cast<size_t>(c.period) - 2], 0);
    }
  }
}

TEST_F(ShootersTest, SnowmanMendsHimselfOnlyWhileBelowHisDifficultysCeiling) {
  struct Case {
    int difficulty, hitPoints;
    bool mayHeal;
  };
  // Below the floor of (difficulty + 1) x 1.5: 3, 4, 6, 7; on Suicide also only below 3.
  const Case cases[] = {
      {kEasy, 2, true}, {kEasy, 3, false}, {kNormal, 3, true},  {kNormal, 4, false},
      {kHard, 5, true}, {kHard, 6, false}, {kSuicide, 2, true}, {kSuicide, 3, false},
  };
  Walk(500, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " with " + std::to_string(c.hitPoints));
    int heals = 0, tries = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      game().dice.Seed(seed);
      ClearEffects();
      Ghost& snowman = Put(1, kSnowman, 200, 300);
      snowman.Mode = 1, snowman.Frame = 5;
      snowman.HitPoints = static_cast<int16_t>(c.hitPoints);
      const Ghost& g = Step(1, c.difficulty);
      ++tries;
      EXPECT_EQ(g.Mode, 2);
      const size_t shots = TakeShots().size();
      if (g.HitPoints == c.hitPoints) {
        EXPECT_EQ(shots, 2u);
        continue;
      }
      ++heals;
      EXPECT_EQ(g.HitPoints, c.hitPoints + 1);
      EXPECT_EQ(shots, 0u) << "mending takes the place of the throw";
      const std::vector<Effect> bursts = EffectsOf(kPortalBurst);
      ASSERT_EQ(bursts.size(), 1u);
      EXPECT_EQ(bursts[0].X, 213);
      EXPECT_EQ(bursts[0].Y, 304);
    }
    if (c.mayHeal) {
      EXPECT_GT(heals, tries / 14);  // one throw in seven
      EXPECT_LT(heals, tries / 4);
    } else {
      EXPECT_EQ(heals, 0);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Moving about.

// The headings as numbers 0..3 going clockwise on the screen: right, down, left, up.
int Heading(const Ghost& g) {
  if (g.DX > 0) return 0;
  if (g.DY > 0) return 1;
  if (g.DX < 0) return 2;
  return 3;
}

// Follows a guardian round a walled room and gives the quarter turns it made, +1 for each
// clockwise one and -1 for each the other way (a turn and back within one step counts 0).
std::vector<int> TurnsRoundTheRoom(Game& game, int steps) {
  std::vector<int> turns;
  int heading = Heading(game.Act.Ghosts[1]);
  for (int step = 0; step < steps; ++step) {
    Ghost& g = game.Act.Ghosts[1];
    g = UpdateGhost(game, g, kEasy, 1);
    EXPECT_TRUE(g.DX == 0 || g.DY == 0) << "it moves along one axis only";
    EXPECT_TRUE(g.X >= 100 && g.X + g.Width <= 300 && g.Y >= 80 && g.Y + g.Height <= 240)
        << "left the room at " << g.X << "," << g.Y;
    const int now = Heading(g);
    if (now == heading) continue;
    const int quarter = (now - heading + 4) % 4;
    if (quarter != 2) turns.push_back(quarter == 1 ? 1 : -1);
    heading = now;
  }
  return turns;
}

class GuardianRoomTest : public ShootersTest {
 protected:
  // A room of columns 6..15 by rows 5..12 (100..299 across, 80..239 down) in solid walls,
  // with a guardian heading right across its middle.
  void SetUp() override {
    FillMap(kWall);
    for (int column = 6; column <= 15; ++column)
      for (int row = 5; row <= 12; ++row) game().Act.Tile(column, row) = 0;
  }
  Ghost& PutGuardian(int kind, int mode) {
    Ghost& g = Put(1, kind, 150, 140, 2, 0);
    g.Mode = static_cast<int16_t>(mode);
    return g;
  }
};

TEST_F(GuardianRoomTest, GuardianCirclesClockwiseInModeZeroAndTheOtherWayInModeOne) {
  for (int mode : {0, 1}) {
    PutGuardian(kGuardian, mode);
    const std::vector<int> turns = TurnsRoundTheRoom(game(), 1000);
    ASSERT_GE(turns.size(), 8u) << "twice round the room";
    for (int turn : turns) EXPECT_EQ(turn, mode == 0 ? 1 : -1) << "mode " << mode;
  }
}

TEST_F(GuardianRoomTest, CyborgGuardianChoosesItsTurnAtEachCorner) {
  int clockwise = 0, otherWay = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    game().dice.Seed(seed);
    PutGuardian(kCyborgGuardian, 0);
    for (int turn : TurnsRoundTheRoom(game(), 300)) (turn > 0 ? clockwise : otherWay) += 1;
  }
  EXPECT_GT(clockwise, 10);
  EXPECT_GT(otherWay, 10);
}

TEST_F(ShootersTest, HurtGraveFlowerSinksMovesToAnotherGraveAndRisesAgain) {
  constexpr int kGraves[] = {80, 200, 320, 440, 560};
  std::set<int> gravesUsed;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    game().dice.Seed(seed);
    for (Ghost& g : game().Act.Ghosts) g.Active = 0;
    Ghost& flower = Put(1, kRisingGraveFlower, 300, 200);
    flower.DX = 200;  // its home height
    flower.DY = flower.HitPoints;
    flower.HitPoints = static_cast<int16_t>(flower.HitPoints - 3);  // just hit
    const int height = flower.Height;

    Step(1);
    EXPECT_EQ(Slot(1).Mode, 1);
    int y = 200;
    while (Slot(1).Mode == 1) {
      const Ghost& g = Step(1);
      EXPECT_EQ(g.Y, ++y);
      if (g.Mode == 1) {
        EXPECT_EQ(g.X, 300) << "it stays put until it is under";
      }
      ASSERT_LE(y, 200 + height);
    }
    EXPECT_EQ(y, 200 + height);
    ASSERT_EQ(Slot(1).Mode, 2);
    const int grave = Slot(1).X;
    EXPECT_TRUE(std::ranges::find(kGraves, grave) != std::end(kGraves)) << grave;
    gravesUsed.insert(grave);
    while (Slot(1).Mode == 2) {
      const Ghost& g = Step(1);
      EXPECT_EQ(g.Y, --y);
      EXPECT_EQ(g.X, grave);
      ASSERT_GE(y, 200);
    }
    EXPECT_EQ(Slot(1).Mode, 0);
    EXPECT_EQ(Slot(1).Y, 200);
    for (int step = 0; step < 50; ++step) EXPECT_EQ(Step(1).Mode, 0) << "not hit again: it stays up";
  }
  EXPECT_GE(gravesUsed.size(), 3u);
}

// ---------------------------------------------------------------------------------------
// Animation.

TEST_F(ShootersTest, SlimesAnimateLowFramesDownAndHighFramesWhenRisen) {
  for (int kind : {kGreenSlime, kRedSlime}) {
    SCOPED_TRACE(GhostName(kind));
    Put(1, kind, 300, 300);
    std::set<int> down, risen;
    for (int step = 0; step < 30000; ++step) {
      const int before = Slot(1).Frame;
      const Ghost& g = Step(1);
      const bool up = g.Mode >= 4 && g.Mode <= 6;
      (up ? risen : down).insert(g.Frame);
      if (up) {
        ASSERT_TRUE(g.Frame >= 13 && g.Frame <= 25) << "mode " << g.Mode << " frame " << g.Frame;
        if (before >= 13) {
          EXPECT_EQ(g.Frame, before == 25 ? 13 : before + 1);
        }
      } else {
        ASSERT_TRUE(g.Frame >= 0 && g.Frame <= 12) << "mode " << g.Mode << " frame " << g.Frame;
      }
    }
    EXPECT_EQ(down.size(), 13u);
    EXPECT_EQ(risen.size(), 13u);
  }
}

// ---------------------------------------------------------------------------------------
// Player-made Acts.

TEST_F(ShootersTest, ShootersAnywhereInAPlayerMadeActAreSafe) {
  // Half the map walls, in stripes, and fifty shooters in, around and far outside it.
  for (int column = 1; column <= kMapColumns; ++column)
    for (int row = 1; row <= kMapRows; ++row)
      if ((column + row) % 3 == 0) game().Act.Tile(column, row) = kWall;
  const std::pair<int, int> places[] = {{-500, -500}, {32000, 32000}, {-32768, 200}, {300, 32767},
                                        {0, 0},       {620, 460},     {619, 461},    {200, 200},
                                        {21, 21},     {-1, 300},      {640, 480},    {300, -40}};
  for (int i = 1; i <= kActGhosts; ++i) {
    const auto [x, y] = places[static_cast<size_t>(i) % std::size(places)];
    Ghost& g = Put(i, kShooters[static_cast<size_t>(i) % std::size(kShooters)], x + i, y - i);
    ReadyToFire(g);
    if (i % 7 == 0) g.Width = 0;
    if (i % 11 == 0) g.Height = -20, g.DX = 32767;
    if (i % 13 == 0) g.Mode = -3, g.Frame = 999;
  }
  play().difficulty = kSuicide;
  play().ChosenBalloon = kStealth;
  for (int frame = 0; frame < 3000; ++frame) {
    // The hidden balloon first, then a walker (brought back each time he is killed).
    if (frame < 1500)
      Fly(310, 310);
    else
      Walk(300, 300);
    play().HurtPending = false;
    RunGhosts(game());
    TakeShots();
    if (frame % 100 == 0) ClearEffects();
  }
  EXPECT_TRUE(play().GhostsAlive);
}

// ---------------------------------------------------------------------------------------
// A whole Act.

// A walled room with a floor, the hero's start in its middle, autoguns firing along the floor
// from both walls and two Cyclopes up high.
std::string CrossfireAct() {
  std::string map;
  for (int row = 1; row <= kMapRows; ++row) {
    const bool solid = row == 1 || row >= 23;
    map += solid ? std::string(kMapColumns, '5') : "5" + std::string(kMapColumns - 2, '.') + "5";
    map += '\n';
  }
  const auto ghost = [](int kind, int x, int y) {
    return "ghost " + std::to_string(kind) + " at " + std::to_string(x) + "," + std::to_string(y) +
           " on ENHS\n";
  };
  return "name \"Crossfire\"\nmusic 2\nbackdrop 0\ntileset 0\nfor ENHS\n\nmap\n" + map +
         "\nstart at 300,409 on ENHS\nexit at 40,40 on ENHS\n" + ghost(kAutogunRight, 21, 428) +
         ghost(kAutogunLeft, 589, 428) + ghost(kCyclops, 100, 100) + ghost(kCyclops, 500, 100);
}

TEST_F(ShootersTest, CrossfireDestroysTheBalloonThenShootsTheBailedOutWalker) {
  constexpr int kTrainingAct = 5;  // no title card to wait through
  WriteUserAct(kTrainingAct, CompiledFixture(CrossfireAct()));
  // Beating the training's last course on Suicide lets the hero walk on without his balloon.
  game().Unlocks.SuicideOpen = true;
  game().Save.Grade(kTrainingZone, 10, kSuicide) = kCompleted;
  play().ChosenBalloon = kRainbow;
  EXPECT_EQ(PlayAct(game(), kTrainingAct, kHard, 0), kFailure);
  EXPECT_LT(play().ActSeconds, 60) << "shot down, not timed out";
  EXPECT_TRUE(play().OnFoot) << "he bailed out";
  EXPECT_EQ(play().Balloon.InPlay, 0);
  EXPECT_EQ(play().Walker.InPlay, 0);
  EXPECT_TRUE(play().WasHurt);
  // The balloon's end, then the walker's cry.
  std::vector<std::string> ends;
  for (const AudioCall& call : h.platform.Sound().Calls()) {
    if (call.op != AudioCall::Op::StartSound) continue;
    if (call.file.ends_with("/death.dat")) ends.push_back("balloon");
    if (call.file.ends_with("/argh.dat")) ends.push_back("walker");
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"balloon", "walker"}));
}

}  // namespace
}  // namespace nw::test
