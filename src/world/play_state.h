#pragma once
// Everything one Act in play is made of besides the Act itself: the hero's two forms, his
// weapons, the enemies' shots, the effects and the ambience, and the state of the run. The
// records keep the game's field order and -1/0 flags because replays store them as they are.
#include <cstdint>
#include <string>

#include "base/one_based.h"

namespace nw {

constexpr int kBombs = 20;
constexpr int kShots = 30;
constexpr int kEffects = 30;
constexpr int kAmbience = 100;
constexpr int16_t kTrue = -1;  // the game's "true" in its records

// The hero flying his balloon; it occupies X .. X + 19 by Y .. Y + 30.
struct BalloonRecord {
  int16_t X = 0, Y = 0, DY = 0, DX = 0;
  int16_t Flame = 0;  // burner picture: 0 off, 1 or 2
  int16_t HasUmbrella = 0;
  int16_t BombDelay = 0;
  int16_t InPlay = 0;
  friend constexpr bool operator==(const BalloonRecord&, const BalloonRecord&) = default;
};

// The hero on foot; his box is X .. X + 9 by Y .. Y + 9.
struct WalkerRecord {
  int16_t X = 0, Y = 0, DY = 0, DX = 0;
  int16_t FacingRight = 0;
  int16_t Frame = 0;  // picture 1..24 of BarnabyPics
  int16_t HasUmbrella = 0;
  int16_t InPlay = 0;
  int16_t OnGround = 0;
  int16_t BombDelay = 0;
  int16_t PoseTime = 0;  // frames left of the throwing pose
  int16_t Riding = 0;    // on his umbrella
  friend constexpr bool operator==(const WalkerRecord&, const WalkerRecord&) = default;
};

// A hero bomb or an enemy shot, 7 x 7 units.
struct Bomb {
  int16_t X = 0, Y = 0, DY = 0, DX = 0;
  int16_t Frame = 0;
  int16_t Live = 0;
  friend constexpr bool operator==(const Bomb&, const Bomb&) = default;
};

struct UmbrellaRecord {
  int16_t X = 0, Y = 0, DY = 0, DX = 0;
  int16_t Reserved = 0;  // kept as it is in replays
  int16_t Thrown = 0;    // out of the hero's hands
  friend constexpr bool operator==(const UmbrellaRecord&, const UmbrellaRecord&) = default;
};

struct RocketRecord {
  int16_t X = 0, Y = 0, DY = 0, DX = 0;
  int16_t Flame = 0;  // 1 or 2
  int16_t Flying = 0;
  friend constexpr bool operator==(const RocketRecord&, const RocketRecord&) = default;
};

// The kinds of effect.
enum EffectType : int16_t {
  kDust = 0,
  kSparkle = 1,
  kBoingEffect = 2,
  kBlast = 3,
  kHeroDeath = 4,
  kEnemyDeath = 5,
  kExitFlash = 6,
  kPortalBurst = 7,
  kFireball = 8,
  kSplash = 9,
};

struct Effect {
  int16_t X = 0, Y = 0;
  int16_t Step = 0;  // from 1
  int16_t Live = 0;
  int16_t Type = 0;
  friend constexpr bool operator==(const Effect&, const Effect&) = default;
};

// One ash flake, snowflake, drip, charm, bubble or raindrop of the zone's ambience.
struct Ambient {
  int16_t X = 0, Y = 0, Speed = 0;
  int16_t Unused = 0;
  int16_t Type = 0;
};

// What a run of PlayAct ends in.
enum ActOutcome : int16_t { kRunning = 0, kFailure = 1, kComplete = 2, kPerfect = 3, kTimeOut = 4 };

// The state of the Act in play. ResetActState and the set-up of PlayAct bring it to the start
// of a run; nothing in here is allocated during a frame.
struct PlayState {
  // What this run plays.
  int actNumber = 0, zone = 0, act = 1, difficulty = 1;
  bool playback = false, recordReplay = false;
  int16_t relicFound = 0;  // -1: the zone's Cruciform was found (this run may change it)

  // The hero, his weapons, the enemies' shots and the effects.
  BalloonRecord Balloon;
  WalkerRecord Walker;
  UmbrellaRecord Umbrella;
  RocketRecord Rocket;
  OneBased<Bomb, kBombs> Bombs;
  OneBased<int16_t, kBombs> BombInLiquid, BombThrown;
  OneBased<Bomb, kShots> Shots;
  OneBased<Effect, kEffects> Effects;
  Effect Boing;
  OneBased<Ambient, kAmbience> Ambience;

  // Chosen before the Act and read back by the campaign after it.
  int ChosenBalloon = 1;  // 1..10
  bool RelicTaken = false;
  int CurrentGhost = 0;  // the enemy last hit (its health bar)
  int32_t ActSeconds = 0;
  int ActBestCombo = 0;
  int ActMana = 0;  // 0..1001

  // The run.
  int FrameNo = 0;
  int Outcome = kRunning;
  int EndFrames = 0;
  int Hearts = 0;
  bool Invulnerable = false;
  float InvulnerableSince = 0;
  float ActClock = 0;
  float SecondFraction = 0;
  bool HurtPending = false, WasHurt = false, Bounced = false;
  bool Cleared = false;
  int ClearBanner = 0;
  bool HadGhosts = false, GhostsAlive = false, AllItemsTaken = true;
  bool ControlsLocked = false;
  bool InLiquid = false;
  int Air = 40;
  bool OnFoot = false;
  bool UmbrellaAllowed = true, BombsAllowed = true;
  int ComboKills = 0, ComboAtCatch = 0, CatchTimer = 0, ComboGrace = 0;
  bool CatchBelow = false;
  std::string Message;  // the centre message of this frame, empty for none
  int AnimTick = 0;     // 0..15
  int CameraX = 0, CameraY = 0;
  float LastHitTime = 0;

  // Belonging to one step each.
  int MaxRise = -5, MaxFall = 4;
  bool Perched = false, OnIce = false, HurtNow = false;
  int FallFrames = 0;
  bool Landed = false, RideUsed = false, DropLock = false;
  int WeaponDelay = 0, DragTick = 0;  // DragTick runs 1..7 from the first frame
  bool WallHit = false, ReboundPlayed = false;
  bool AmbientShown = false;
  int AmbientVariant = 1, StreakSide = 1;
  int ExitFrame = 0;
};

}  // namespace nw
