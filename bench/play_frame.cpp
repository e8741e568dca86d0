// One frame of play on a busy Act: the whole frame (simulation, play field and head-up
// display), the simulation alone, and the whole frame crowded with enemies or with shooters.
#include <benchmark/benchmark.h>

#include "data/ghost_kinds.h"
#include "enemies/enemies.h"
#include "platform/headless_platform.h"
#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "play/act_loading.h"
#include "play/play_act.h"
#include "play/play_field.h"
#include "world/effects.h"
#include "world/game.h"

namespace {

struct BusyAct {
  nw::HeadlessPlatform platform;
  nw::Game game{platform};

  BusyAct() {
    nw::MainWindow& m = game.Main;
    m.paths.adat = NW_ADAT_DIR;
    m.paths.user = std::filesystem::temp_directory_path() / "netherway-bench";
    nw::LoadShippedSheets(m);
    nw::LoadEnemySheets(m);  // without them the enemies cost nothing to draw
    nw::LoadBalloonSheet(m, 1);
    nw::StartAudio(m);
    nw::LoadAct(game, 666, false);  // the tileset and backdrop of the Lava Ruins
    nw::ActRecord& act = game.Act;
    // Walls round the edge, scattered blocks and many animated tiles.
    for (int r = 1; r <= 24; ++r)
      for (int c = 1; c <= 32; ++c) {
        const bool edge = r == 1 || r == 24 || c == 1 || c == 32;
        act.Tile(c, r) = edge ? 5 : (c * 7 + r * 3) % 5 == 0 ? 21 + (c + r) % 20 : (c + r) % 6 == 0 ? 13 : 0;
      }
    nw::PlayState& p = game.Play;
    p.difficulty = 1;
    p.zone = 1;
    p.Balloon = {300, 200, 0, 2, 1, nw::kTrue, 0, nw::kTrue};
    p.Hearts = 3;
    p.AmbientShown = true;
    nw::PlaceAmbience(game);
    p.AmbientShown = true;
  }

  // Fifty enemies of the moving kinds about the room and thirty shots in the air, kept alive
  // so that every frame has them all.
  void Crowded() {
    static constexpr nw::GhostKindId kKinds[] = {
        nw::kGreyBallrog, nw::kGreySpook,     nw::kRedSpook,    nw::kRedWraith,
        nw::kGreyWraith,  nw::kGreyBullSpook, nw::kSkull,       nw::kGreenBullSpook,
        nw::kGreenWraith, nw::kSpookPuppy,    nw::kRedDefender, nw::kPinkBallrog,
        nw::kPinkSpook,   nw::kWhiteWraith,   nw::kHunterRobo,  nw::kPatrolRobo};
    nw::PlayState& p = game.Play;
    for (int i = 1; i <= nw::kActGhosts; ++i) {
      nw::Ghost& g = game.Act.Ghosts[i];
      if (g.Active) continue;
      g = nw::GhostTemplate(kKinds[i % std::size(kKinds)]);
      g.X = static_cast<int16_t>(40 + (i % 10) * 56);
      g.Y = static_cast<int16_t>(40 + (i / 10) * 80);
      g.Active = nw::kTrue;
      g.HitPoints = 1000;
    }
    for (int i = 1; i <= nw::kShots; ++i)
      if (!p.Shots[i].Live) p.Shots[i] = {static_cast<int16_t>(30 + 19 * i), 60, 1, 1, 1, nw::kTrue};
    p.Invulnerable = true;
    p.InvulnerableSince = p.ActClock;
    p.Balloon.InPlay = nw::kTrue;
    p.Hearts = 3;
  }

  // Fifty shooters, the nineteen kinds in turn, each on free cells of the room, brought to
  // life as an Act starts them. Called once: they keep their places and fire as they will.
  void PlaceShooters() {
    static constexpr nw::GhostKindId kShooters[] = {
        nw::kGreyDevilfish,     nw::kGreenDevilfish, nw::kGreyWraith,        nw::kBlackWraith,
        nw::kWraithDjin,        nw::kSnowman,        nw::kGreyBullSpook,     nw::kGreenBullSpook,
        nw::kGreenSlime,        nw::kRedSlime,       nw::kCyclops,           nw::kGuardian,
        nw::kMummifiedGuardian, nw::kCyborgGuardian, nw::kGraveFlower,       nw::kRisingGraveFlower,
        nw::kAutogunLeft,       nw::kAutogunRight,   nw::kWraithPuppetmaster};
    nw::ActRecord& act = game.Act;
    for (nw::Ghost& g : act.Ghosts) g = {};
    auto freeBox = [&](int x, int y, int w, int h) {
      for (int r = y / 20 + 1; r <= (y + h - 1) / 20 + 1; ++r)
        for (int c = x / 20 + 1; c <= (x + w - 1) / 20 + 1; ++c)
          if (r < 1 || r > nw::kMapRows || c < 1 || c > nw::kMapColumns || act.Tile(c, r) != 0) return false;
      return true;
    };
    int slot = 1;
    // Spots a cell apart, taken in a scattered order so the kinds spread over the room.
    for (int k = 0; k < nw::kMapCells && slot <= nw::kActGhosts; ++k) {
      const int cell = (k * 97) % nw::kMapCells;
      const int x = (cell % nw::kMapColumns) * 20, y = (cell / nw::kMapColumns) * 20;
      const nw::GhostKindId kind = kShooters[(slot - 1) % std::size(kShooters)];
      const nw::Ghost t = nw::GhostTemplate(kind);
      if (!freeBox(x, y, t.Width, t.Height)) continue;
      nw::Ghost& g = act.Ghosts[slot++];
      g = t;
      g.X = static_cast<int16_t>(x);
      g.Y = static_cast<int16_t>(y);
      g.OnDifficulty[game.Play.difficulty] = nw::kTrue;
      g.Placed = nw::kTrue;
    }
    nw::StartGhosts(game);
  }

  // Tops the enemy shots up to thirty and keeps the shooters from dying under the bombs.
  void ShotsAndShooters() {
    nw::PlayState& p = game.Play;
    static constexpr int16_t kSpeeds[] = {-3, -2, -1, 1, 2, 3};  // none still: it would burst at once
    for (int i = 1; i <= nw::kShots; ++i) {
      nw::Bomb& shot = p.Shots[i];
      if (shot.Live) continue;
      shot.X = static_cast<int16_t>(40 + (i * 37) % 560);
      shot.Y = static_cast<int16_t>(40 + (i * 53) % 400);
      shot.DX = kSpeeds[i % 6];
      shot.DY = kSpeeds[(i * 5 + 1) % 6];
      shot.Frame = 1;
      shot.Live = nw::kTrue;
    }
    for (nw::Ghost& g : game.Act.Ghosts) g.HitPoints = 1000;
    p.Invulnerable = true;
    p.InvulnerableSince = p.ActClock;
    p.Balloon.InPlay = nw::kTrue;
    p.Hearts = 3;
  }

  // Keeps the table full of long effects and the air full of bombs.
  void Busy() {
    nw::PlayState& p = game.Play;
    for (int i = 1; i <= nw::kEffects; ++i)
      if (!p.Effects[i].Live)
        p.Effects[i] = {static_cast<int16_t>(200 + 7 * i), static_cast<int16_t>(150 + 3 * i), 1, nw::kTrue,
                        static_cast<int16_t>(5 + i % 4)};
    for (int i = 1; i <= nw::kBombs; ++i)
      p.Bombs[i] = {static_cast<int16_t>(250 + 5 * i), 220, 0, 0, 1, nw::kTrue};
    p.Balloon.X = 300, p.Balloon.Y = 200;
  }
};

void FullFrame(benchmark::State& state) {
  BusyAct b;
  for (auto _ : state) {
    b.Busy();
    nw::SimulateFrame(b.game);
    nw::PlaceCamera(b.game);
    nw::DrawPlayField(b.game);
    nw::KeepTime(b.game);
    benchmark::DoNotOptimize(b.game.Main.GFXPage.Pixels());
  }
}
BENCHMARK(FullFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SimulationOnly(benchmark::State& state) {
  BusyAct b;
  for (auto _ : state) {
    b.Busy();
    nw::SimulateFrame(b.game);
    benchmark::DoNotOptimize(b.game.Play.Balloon.X);
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SimulationOnly)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with fifty live enemies and thirty enemy shots.
void CrowdedFrame(benchmark::State& state) {
  BusyAct b;
  for (auto _ : state) {
    b.Busy();
    b.Crowded();
    nw::SimulateFrame(b.game);
    nw::PlaceCamera(b.game);
    nw::DrawPlayField(b.game);
    nw::KeepTime(b.game);
    benchmark::DoNotOptimize(b.game.Main.GFXPage.Pixels());
  }
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Fifty live shooters firing at the balloon, with thirty shots in the air at the start of
// every frame; a shot a shooter fires lands in a slot that a burst freed during the frame.
void ShooterFrame(benchmark::State& state) {
  BusyAct b;
  b.PlaceShooters();
  int64_t fired = 0;
  for (auto _ : state) {
    b.Busy();
    b.ShotsAndShooters();
    const auto before = b.game.Play.Shots;
    nw::SimulateFrame(b.game);
    // A shot still in flight moved by its own speeds; any other live one was fired this frame.
    for (int i = 1; i <= nw::kShots; ++i) {
      const nw::Bomb& was = before[i];
      const nw::Bomb& is = b.game.Play.Shots[i];
      fired += is.Live &&
               !(is.X == was.X + was.DX && is.Y == was.Y + was.DY && is.DX == was.DX && is.DY == was.DY);
    }
    nw::PlaceCamera(b.game);
    nw::DrawPlayField(b.game);
    nw::KeepTime(b.game);
    benchmark::DoNotOptimize(b.game.Main.GFXPage.Pixels());
  }
  state.counters["shots_fired_per_frame"] =
      benchmark::Counter(static_cast<double>(fired) / static_cast<double>(state.iterations()));
}
BENCHMARK(ShooterFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
