/*
 * Finds which animation frames each shooting kind shows when it fires, by running the game's own
 * enemy update. FiringFrames builds one headless Game with audio and tileset 0 loaded, and
 * FramesOf reuses it for each kind in turn. For each kind it wipes the act and play state, places
 * the kind alone in ghost slot 1 with the balloon above, and steps RunGhosts. A step counts as
 * firing when the number of live shots or live ghosts rose. Frames seen on the two steps after a
 * shot are reported separately.
 */
#include "firing_frames.h"

#include <algorithm>
#include <iterator>

#include "data/game_numbers.h"
#include "enemies/enemies.h"
#include "platform/headless_platform.h"
#include "platform/sound.h"
#include "play/act_loading.h"
#include "world/effects.h"
#include "world/game.h"

namespace nw::contact {
namespace {

constexpr int kShooterX = 300, kShooterY = 300;

int LiveShots(const Game& game) {
  return static_cast<int>(std::count_if(game.Play.Shots.begin(), game.Play.Shots.end(),
                                        [](const Bomb& s) { return s.Live != 0; }));
}

int LiveGhosts(const Game& game) {
  return static_cast<int>(std::count_if(game.Act.Ghosts.begin(), game.Act.Ghosts.end(),
                                        [](const Ghost& g) { return g.Active == kTrue; }));
}

// With 2, a shot on step 10 marks the frames of steps 11 and 12 as "after", unless those steps
// fire too.
constexpr int kFollowThrough = 2;

std::vector<int> Marked(const std::vector<bool>& marks) {
  std::vector<int> frames;
  for (size_t f = 0; f < marks.size(); ++f)
    if (marks[f]) frames.push_back(static_cast<int>(f));
  return frames;
}

Firing FramesOf(Game& game, GhostKindId kind, int steps) {
  // Clearing everything the previous kind left behind is what lets one Game serve each kind in
  // turn.
  game.Act.Tiles = {};
  game.Act.Ghosts = {};
  game.Play = {};
  PlayState& p = game.Play;
  p.difficulty = kNormal;
  p.Balloon.X = kShooterX, p.Balloon.Y = 40, p.Balloon.InPlay = kTrue;
  Ghost& g = game.Act.Ghosts[1];
  g = GhostTemplate(kind);
  g.X = kShooterX, g.Y = kShooterY;
  g.OnDifficulty[kNormal] = kTrue;
  g.Placed = kTrue;
  StartGhosts(game);

  const size_t frames = static_cast<size_t>(kGhostKinds[kind].frames);
  std::vector<bool> fired(frames, false), after(frames, false);
  int following = 0;
  // Stops early once the ghost in slot 1 is no longer active.
  for (int step = 0; step < steps && game.Act.Ghosts[1].Active == kTrue; ++step) {
    // The Puppetmaster, alone, comes out where an enemy last died.
    p.Effects = {};
    AddEffect(game, kShooterX, kShooterY, kEnemyDeath);
    p.Invulnerable = true;
    p.Hearts = 3;
    p.Balloon.InPlay = kTrue;
    // Both counts are taken before RunGhosts and again after it. A rise in either marks the step
    // as firing, whether it sent a shot or a new enemy.
    const int shots = LiveShots(game), ghosts = LiveGhosts(game);
    RunGhosts(game);
    const size_t frame = static_cast<size_t>(game.Act.Ghosts[1].Frame);  // a negative one wraps past the end
    const bool fires = LiveShots(game) > shots || LiveGhosts(game) > ghosts;
    // An out-of-range frame is not recorded, but its step still drives the follow-through count
    // below.
    if (frame < frames) {
      if (fires)
        fired[frame] = true;
      else if (following > 0)
        after[frame] = true;
    }
    following = fires ? kFollowThrough : std::max(following - 1, 0);
    // What it fired is cleared away, so that it never runs out of room to fire.
    p.Shots = {};
    // Slot 1 holds the shooter; slots 2 to kActGhosts hold whatever it sent out.
    for (int i = 2; i <= kActGhosts; ++i) game.Act.Ghosts[i].Active = 0;
  }
  // A frame seen both when firing and after firing is reported only as a firing frame.
  for (size_t f = 0; f < frames; ++f) after[f] = after[f] && !fired[f];
  return {Marked(fired), Marked(after)};
}

}  // namespace

std::vector<Firing> FiringFrames(const std::filesystem::path& adat, int steps) {
  HeadlessPlatform platform;
  Game game(platform);
  game.Main.paths.adat = adat;
  game.Main.paths.user = std::filesystem::temp_directory_path() / "netherway-contact";
  StartAudio(game.Main);
  LoadTileset(game, 0);
  std::vector<Firing> all;
  for (GhostKindId kind : kShooterKinds) all.push_back(FramesOf(game, kind, steps));
  return all;
}

}  // namespace nw::contact
