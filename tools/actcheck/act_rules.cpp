#include "actcheck/act_rules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "actcheck/reach.h"
#include "data/act_source.h"
#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_catalogue.h"
#include "platform/picture_file.h"

namespace nw::actcheck {
namespace {

constexpr int16_t kPlaced = -1;
constexpr int kLastRealmAct = 109, kLastBuiltInAct = 119, kFirstFinalQuestAct = 110;

// The boxes things are placed with.
constexpr int kItemWidth = 8, kItemHeight = 19;
constexpr int kCruciformWidth = 10, kCruciformHeight = 20;
constexpr int kKeystoneWidth = 29, kKeystoneHeight = 30;
constexpr int kExitSize = 30;

bool IsPracticeTarget(int kind) { return kind == kPracticeTarget || kind == kMovingTarget; }
// Kinds the play engine gives a turn each frame (their behaviour has a step), whether they
// travel or stand and shoot, and the practice targets, which stand or slide to be shot at.
bool IsPlayableKind(int kind) { return BehaviourOf(kind).step || IsPracticeTarget(kind); }

// Kinds that stay where they are placed. They never come to the hero, yet the exit opens only
// once every enemy is dead, so the weapons must reach them where they stand. Risers come up
// `rise` units out of the water or the ground to fight and sink back; the slimes rest under
// the ground, so only what they show when risen has to be clear of walls.
struct Stationary {
  GhostKindId kind;
  int rise = 0;
  bool restsBuried = false;
};
constexpr Stationary kStationaryKinds[] = {
    {kPracticeTarget},
    {kMovingTarget},
    {kSnowman},
    {kCyclops},
    {kGraveFlower},
    {kRisingGraveFlower},
    {kAutogunLeft},
    {kAutogunRight},
    {kGreyDevilfish, 20},
    {kGreenDevilfish, 20},
    {kGreenSlime, 20, true},
    {kRedSlime, 20, true},
};
const Stationary* StationaryOf(int kind) {
  for (const Stationary& s : kStationaryKinds)
    if (s.kind == kind) return &s;
  return nullptr;
}

// The tileset each Act is drawn in: the training pad for the courses, the zone's own for the
// Realms and for the final quest's Act of that zone.
int ExpectedTileset(int actNumber) {
  if (actNumber < 10) return 1;
  const int zone = actNumber < kFirstFinalQuestAct ? actNumber / 10 : actNumber - kFirstFinalQuestAct + 1;
  return zone == 1 ? 0 : zone;
}

std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

class Reporter {
 public:
  Reporter(ActReport& report, std::string name) : report_(report), name_(std::move(name)) {}
  void Fault(std::string_view difficulty, const std::string& what, bool warning = false) {
    std::string line = report_.file + ": Act " + std::to_string(report_.actNumber) + " \"" + name_ + "\", " +
                       std::string(difficulty) + ": " + (warning ? "warning: " : "") + what;
    report_.faults.push_back({std::move(line), warning});
  }
  void Fault(int difficulty, const std::string& what, bool warning = false) {
    Fault(kDifficultyNames[static_cast<size_t>(difficulty)], what, warning);
  }

 private:
  ActReport& report_;
  std::string name_;
};

Box BoxAt(int x, int y, int width, int height) { return {x, y, x + width - 1, y + height - 1}; }
bool InsideWorld(const Box& b) { return b.x0 >= 0 && b.y0 >= 0 && b.x1 < kWorldWidth && b.y1 < kWorldHeight; }

// Everything found out about one difficulty: the hero's reach and what he can strike.
struct Play {
  bool onFoot;
  Weapons weapons;
  const Terrain* walls;  // every block standing, for weapons in flight
  Reach reach;

  // The balloon's umbrella, thrown up through the vent from a reached position at any speed
  // the balloon can fly, passes through the box before it first meets a wall.
  bool UmbrellaThrowHits(const Box& box) const {
    for (int bdx = -3; bdx <= 3; ++bdx) {
      for (int bdy = -5; bdy <= 4; ++bdy) {
        const std::vector<Flight> path = UmbrellaPath(bdx, bdy - 16);
        if (LaunchHits(box, path, 10, 10, [&](int x, int y) { return reach.map.Has(x - 5, y - 10, ReachMap::kBody); }))
          return true;
      }
    }
    return false;
  }

  // A bomb let go from a reached position at any speed the hero can have there (the balloon
  // drops them; the walker throws them at an angle, or straight up) meets the box before it
  // bursts.
  bool BombHits(const Box& box) const {
    // The bomb's box is 7 x 5 units, 2 below its top-left corner.
    const Box grown{box.x0 - 6, box.y0 - 6, box.x1, box.y1 - 2};
    if (onFoot) {
      auto from = [&](int x, int y) { return reach.map.Has(x - 1, y - 1, ReachMap::kBody); };
      for (int wdx = -2; wdx <= 2; ++wdx) {
        for (int wdy = -7; wdy <= 5; ++wdy) {
          for (const auto& [dx, dy] : {std::pair{wdx + 5, wdy - 5}, {wdx - 5, wdy - 5}, {wdx * 3 / 2, wdy - 11}})
            if (LaunchHits(grown, BombPath(dx, dy, true), 0, 0, from)) return true;
        }
      }
      return false;
    }
    auto from = [&](int x, int y) {
      return reach.map.Has(x - 6, y - 20, ReachMap::kBody) || reach.map.Has(x - 7, y - 20, ReachMap::kBody);
    };
    for (int bdx = -3; bdx <= 3; ++bdx)
      for (int bdy = -5; bdy <= 4; ++bdy)
        if (LaunchHits(grown, BombPath(bdx, bdy - 1, false), 0, 0, from)) return true;
    return false;
  }

  // Where a launched weapon is, frame by frame, from its launch point (0, 0); it stops where
  // it first meets a wall it bursts on or bounces off, worked out per launch point below.
  struct Flight {
    int x, y, dx, dy;
  };
  static constexpr int kFlightFrames = 45;

  std::vector<Flight> BombPath(int dx, int dy, bool thrown) const {
    std::vector<Flight> path{{0, 0, dx, dy}};
    int x = 0, y = 0;
    for (int t = 1; t <= kFlightFrames; ++t) {
      x += dx;
      y += dy;
      path.push_back({x, y, dx, dy});
      if (thrown) {
        if (dy < 8) ++dy;
        if (t % 7 == 0 && (dx < -1 || dx > 1)) dx += dx < 0 ? 1 : -1;
      } else if (dy < 6) {
        ++dy;
      }
    }
    return path;
  }

  std::vector<Flight> UmbrellaPath(int dx, int dy) const {
    std::vector<Flight> path{{0, 0, dx, dy}};
    int x = 0, y = 0;
    for (int t = 1; t <= kFlightFrames; ++t) {
      if (dy < 3) ++dy;
      y += dy;
      x += dx;
      path.push_back({x, y, dx, dy});
    }
    return path;
  }

  // Whether some launch point p, with from(p) true, sends the weapon's striking point (its
  // offset from the launch corner) into the box along a clear flight: for each frame t, the
  // launch points that put it in the box form a box of their own.
  template <class From>
  bool LaunchHits(const Box& box, const std::vector<Flight>& path, int pointX, int pointY, From from) const {
    for (size_t t = 0; t < path.size(); ++t) {
      const int ox = path[t].x + pointX, oy = path[t].y + pointY;
      for (int y = box.y0 - oy; y <= box.y1 - oy; ++y) {
        for (int x = box.x0 - ox; x <= box.x1 - ox; ++x) {
          if (from(x, y) && FlightClear(path, t, x, y, pointX != 0)) return true;
        }
      }
    }
    return false;
  }

  // The flight from launch point (x, y) stays clear of walls up to frame t: a bomb's middle
  // meets no solid or deadly tile, the umbrella's top corners no solid tile.
  bool FlightClear(const std::vector<Flight>& path, size_t t, int x0, int y0, bool umbrella) const {
    for (size_t k = 0; k <= t; ++k) {
      const int x = x0 + path[k].x, y = y0 + path[k].y;
      if (umbrella) {
        if (walls->Solid(x + 3, y) || walls->Solid(x + 6, y) || walls->Solid(x + 3, y + 9) || walls->Solid(x + 6, y + 9))
          return false;
      } else if (x < 0 || x > 633 || y < 0 || y > 473 || walls->Solid(x + 3, y + 3) || walls->Deadly(x + 3, y + 3)) {
        return false;
      }
    }
    return true;
  }

  // The hero's body (or the walker's umbrella ride) can touch the box.
  bool Touches(const Box& box, int bodyWidth, int bodyHeight, int bodyLeft) const {
    const Box corners{box.x0 - bodyLeft - bodyWidth + 1, box.y0 - bodyHeight + 1, box.x1 - bodyLeft, box.y1};
    return reach.map.AnyIn(corners, ReachMap::kBody);
  }
  // A magic balloon: touched by the body, or struck by the umbrella's point.
  bool CanPop(const Item& item) const {
    const Box touch{item.X, item.Y, item.X + 10, item.Y + 10};
    const Box struck{item.X + 1, item.Y + 1, item.X + 9, item.Y + 9};
    if (onFoot) return Touches(touch, 10, 10, 0) || reach.map.AnyIn(struck, ReachMap::kUmbrella);
    return Touches(touch, 13, 31, 4) || (weapons.umbrella && UmbrellaThrowHits(struck));
  }

  bool CanKill(const Box& box) const {
    if (onFoot) {
      if (weapons.umbrella && reach.map.AnyIn(box, ReachMap::kUmbrella)) return true;
      return weapons.bombs && BombHits(box);
    }
    return (weapons.umbrella && UmbrellaThrowHits(box)) || (weapons.bombs && BombHits(box));
  }
};

void CheckHeader(const ActRecord& act, int actNumber, Reporter& out) {
  if (actNumber < 0 || actNumber > kLastBuiltInAct) return;
  if (act.ActName.empty()) out.Fault("all difficulties", "the Act has no name");
  if (act.ActName.size() > static_cast<size_t>(kMaxActName))
    out.Fault("all difficulties", "the name is longer than 30 characters");
  if (act.Music < 0 || act.Music > kLastMusic) out.Fault("all difficulties", "music " + std::to_string(act.Music) + " does not exist");
  if (act.Backdrop < 0 || act.Backdrop > kLastBackdrop)
    out.Fault("all difficulties", "backdrop " + std::to_string(act.Backdrop) + " does not exist");
  const int tileset = ExpectedTileset(actNumber);
  if (act.Tileset != tileset)
    out.Fault("all difficulties", "tileset " + std::to_string(act.Tileset) + " where this Act's zone uses tileset " +
                                      std::to_string(tileset));
}

// Things placed inside walls or outside the world, whatever the difficulty.
void CheckPlacements(const ActRecord& act, int actNumber, const std::vector<int>& difficulties, const Terrain& walls,
                     Reporter& out) {
  auto meantFor = [&](const OneBased<int16_t, 4>& on) {
    for (int d : difficulties)
      if (on[d] == kPlaced) return true;
    return false;
  };
  for (int i = 1; i <= kActGhosts; ++i) {
    const Ghost& g = act.Ghosts[i];
    if (g.Placed != kPlaced) continue;
    const std::string what = "enemy " + std::to_string(g.Kind) + " (" + std::string(GhostName(g.Kind)) + ") at " +
                             Where(g.X, g.Y);
    if (!IsPlayableKind(g.Kind))
      out.Fault("all difficulties", what + " is of a kind the play engine has no behaviour for");
    const GhostKind& kind = kGhostKinds[std::clamp<int>(g.Kind, 0, kGhostKindCount - 1)];
    const Box box = BoxAt(g.X, g.Y, kind.Width, kind.Height);
    const Stationary* stays = StationaryOf(g.Kind);
    const int rise = stays ? stays->rise : 0;
    // Where it must be clear: all it passes through, but a buried slime's part underground.
    const Box clear{box.x0, box.y0 - rise, box.x1, stays && stays->restsBuried ? box.y0 - 1 : box.y1};
    if (!InsideWorld(box))
      out.Fault("all difficulties", what + " reaches outside the world");
    else if (walls.AnySolid(clear))
      out.Fault("all difficulties",
                what + (rise > 0 ? " overlaps a solid tile when risen" : " overlaps a solid tile"));
    if (!meantFor(g.OnDifficulty))
      out.Fault("all difficulties", what + " is placed for no difficulty the Act is meant for", true);
  }
  for (int i = 1; i <= kActItems; ++i) {
    const Item& item = act.Items[i];
    if (item.Placed != kPlaced) continue;
    const std::string what = "magic balloon at " + Where(item.X, item.Y);
    const Box box = BoxAt(item.X, item.Y, kItemWidth, kItemHeight);
    if (!InsideWorld(box))
      out.Fault("all difficulties", what + " reaches outside the world");
    else if (walls.AnySolid(box))
      out.Fault("all difficulties", what + " overlaps a solid tile");
    if (!meantFor(item.OnDifficulty))
      out.Fault("all difficulties", what + " is placed for no difficulty the Act is meant for", true);
  }
  const Item& relic = act.Relic;
  if (relic.Placed == kPlaced) {
    const bool keystone = relic.RelicKind() == kKeystone;
    const std::string what = std::string(keystone ? "keystone" : "cruciform") + " at " + Where(relic.X, relic.Y);
    const Box box = keystone ? BoxAt(relic.X, relic.Y, kKeystoneWidth, kKeystoneHeight)
                             : BoxAt(relic.X, relic.Y, kCruciformWidth, kCruciformHeight);
    if (!InsideWorld(box))
      out.Fault("all difficulties", what + " reaches outside the world");
    else if (walls.AnySolid(box))
      out.Fault("all difficulties", what + " overlaps a solid tile");
    if (keystone && actNumber >= 0 && actNumber < kFirstFinalQuestAct)
      out.Fault("all difficulties", what + ": only the walker restores a Keystone, and only the final quest has them");
    if (!keystone && actNumber >= kFirstFinalQuestAct && actNumber <= kLastBuiltInAct)
      out.Fault("all difficulties", what + ": the final quest's Acts hold Keystones");
  }
  if (actNumber >= kFirstFinalQuestAct && actNumber <= kLastBuiltInAct &&
      (relic.Placed != kPlaced || relic.RelicKind() != kKeystone || relic.OnDifficulty[kSuicide] != kPlaced))
    out.Fault(kSuicide, "the Act has no Keystone placed for Suicide");
}

// The tiles that must go before the exit opens have a side open to the weapons.
void CheckObjectiveTiles(const ActRecord& act, const Terrain& walls, Reporter& out) {
  for (int r = 1; r <= kMapRows; ++r) {
    for (int c = 1; c <= kMapColumns; ++c) {
      const int t = act.Tile(c, r);
      const bool objective = (act.Tileset == 4 && t >= 23 && t <= 25) || (act.Tileset == 5 && t == 22);
      if (!objective) continue;
      const int x = (c - 1) * kTileSize, y = (r - 1) * kTileSize;
      bool open = false;
      for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int nc = c + dx, nr = r + dy;
        if (nc < 1 || nc > kMapColumns || nr < 1 || nr > kMapRows) continue;
        open = open || !walls.Solid((nc - 1) * kTileSize, (nr - 1) * kTileSize);
      }
      if (!open)
        out.Fault("all difficulties", "objective tile " + std::to_string(t) + " at " + Where(x, y) +
                                          " is walled in on every side, so no weapon can reach it");
    }
  }
}

void CheckDifficulty(const ActRecord& act, int actNumber, int d, const TilePropertyTable& props, Reporter& out,
                     bool& cruciformReached) {
  const bool onFoot = d == kSuicide;
  const Weapons weapons = WeaponsOf(actNumber);
  const Terrain walls(act, props, false);
  const Terrain terrain(act, props, weapons.bombs);

  // Start and exit.
  const int sx = act.StartX[d], sy = act.StartY[d], ex = act.ExitX[d], ey = act.ExitY[d];
  bool usable = true;
  if (sx <= 0 || ex <= 0) {
    out.Fault(d, sx <= 0 ? "no start placed" : "no exit placed");
    return;
  }
  const Box body = onFoot ? BoxAt(sx, sy, 10, 10) : BoxAt(sx, sy, 20, 30);
  const std::string hero = onFoot ? "walker" : "balloon";
  if (!InsideWorld(body)) {
    out.Fault(d, "the start at " + Where(sx, sy) + " puts the " + hero + " outside the world");
    usable = false;
  } else if (walls.Blocked(body)) {
    out.Fault(d, "the start at " + Where(sx, sy) + " puts the " + hero + " inside a solid or deadly tile");
    usable = false;
  }
  const Box portal = BoxAt(ex, ey, kExitSize, kExitSize);
  if (!InsideWorld(portal))
    out.Fault(d, "the exit at " + Where(ex, ey) + " reaches outside the world");
  else if (walls.Blocked(portal))
    out.Fault(d, "the exit at " + Where(ex, ey) + " overlaps a solid or deadly tile");
  if (!usable) return;

  // The enemies on this difficulty.
  std::vector<const Ghost*> ghosts;
  for (const Ghost& g : act.Ghosts)
    if (g.Placed == kPlaced && g.OnDifficulty[d] == kPlaced) ghosts.push_back(&g);
  if (!weapons.umbrella && !weapons.bombs && !ghosts.empty())
    out.Fault(d, "this course allows no weapon, yet it has " + std::to_string(ghosts.size()) +
                     " enemies that could never be killed");
  auto boxOf = [](const Ghost& g) {
    const GhostKind& kind = kGhostKinds[std::clamp<int>(g.Kind, 0, kGhostKindCount - 1)];
    return BoxAt(g.X, g.Y, kind.Width, kind.Height);
  };

  const Box exitInner{ex + 4, ey + 4, ex + 26, ey + 26};
  Play play{onFoot, weapons, &walls, {}};
  if (onFoot) {
    WalkerRules rules;
    rules.umbrellaAllowed = weapons.umbrella;
    for (const Ghost* g : ghosts) rules.enemies.push_back(boxOf(*g));
    play.reach = WalkOnFoot(terrain, sx, sy, exitInner, rules);
  } else {
    play.reach = FlyBalloon(terrain, sx, sy, exitInner);
  }
  if (!play.reach.exitReached)
    out.Fault(d, "the " + hero + " cannot get from the start at " + Where(sx, sy) + " to the exit at " + Where(ex, ey));

  for (const Item& item : act.Items) {
    if (item.Placed != kPlaced || item.OnDifficulty[d] != kPlaced) continue;
    if (!play.CanPop(item))
      out.Fault(d, "the magic balloon at " + Where(item.X, item.Y) + " is out of the " + hero +
                       "'s reach, so no PERFECT is possible");
  }

  const Item& relic = act.Relic;
  if (relic.Placed == kPlaced) {
    if (relic.RelicKind() == kKeystone) {
      if (relic.OnDifficulty[d] == kPlaced && (!onFoot || !play.Touches(BoxAt(relic.X, relic.Y, 29, 30), 10, 10, 0)))
        out.Fault(d, "the walker cannot reach the Keystone at " + Where(relic.X, relic.Y));
    } else {
      const Box box = BoxAt(relic.X, relic.Y, kCruciformWidth, kCruciformHeight);
      cruciformReached = cruciformReached || (onFoot ? play.Touches(box, 10, 10, 0) : play.Touches(box, 12, 30, 4));
    }
  }

  // Enemies the allowed weapons can never reach. Only the training courses and the kinds that
  // stay where they are placed are held to this: other enemies move, and come to the hero.
  const bool training = actNumber >= 0 && actNumber < 10;
  const std::string byWeapons = weapons.umbrella && weapons.bombs ? "the umbrella or bombs"
                                : weapons.umbrella                ? "the umbrella"
                                                                  : "bombs";
  for (const Ghost* g : ghosts) {
    const Stationary* stays = StationaryOf(g->Kind);
    if ((!training && !stays) || (!weapons.umbrella && !weapons.bombs)) continue;
    const std::string what = "enemy " + std::to_string(g->Kind) + " (" + std::string(GhostName(g->Kind)) +
                             ") at " + Where(g->X, g->Y);
    const Box placed = boxOf(*g);
    // A riser can be struck anywhere along its rise.
    const Box strikable{placed.x0, placed.y0 - (stays ? stays->rise : 0), placed.x1, placed.y1};
    if (!play.CanKill(strikable)) {
      out.Fault(d, what + " cannot be reached by " + byWeapons + " from anywhere the " + hero + " can go");
      continue;
    }
    if (g->Kind != kRisingGraveFlower) continue;
    for (int x : kGraveColumns) {
      if (play.CanKill(BoxAt(x, g->Y, placed.x1 - placed.x0 + 1, placed.y1 - placed.y0 + 1))) continue;
      out.Fault(d, what + ", once hurt, may come up again at " + Where(x, g->Y) + ", where " + byWeapons +
                       " cannot reach it from anywhere the " + hero + " can go");
    }
  }
}

}  // namespace

const TilePropertyTable* TilesetLibrary::Props(int tileset) {
  auto found = loaded_.find(tileset);
  if (found == loaded_.end()) {
    std::optional<TilePropertyTable> props;
    const std::string stem = "pxl/til/" + std::to_string(tileset);
    std::optional<Picture> a = ReadPicture(adat_ / (stem + "a.dat"));
    std::optional<Picture> b = ReadPicture(adat_ / (stem + "b.dat"));
    if (a && b) props = BuildTileProps(*a, *b);
    found = loaded_.emplace(tileset, std::move(props)).first;
  }
  return found->second ? &*found->second : nullptr;
}

int ActNumberOfFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  size_t end = 0;
  while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
  if (end == 0 || end > 6 || (end < name.size() && name[end] != '-' && name[end] != '.')) return -1;
  return std::stoi(name.substr(0, end));
}

std::vector<int> DifficultiesOf(int actNumber, const ActRecord& act) {
  if (actNumber >= 0 && actNumber <= 4) return {1};
  if (actNumber >= 5 && actNumber <= 9) return {kSuicide};
  if (actNumber >= 10 && actNumber <= kLastRealmAct) return {1, 2, 3, 4};
  if (actNumber >= kFirstFinalQuestAct && actNumber <= kLastBuiltInAct) return {kSuicide};
  std::vector<int> playable;
  for (int d = 1; d <= kDifficulties; ++d)
    if (act.PlayableOn(d)) playable.push_back(d);
  return playable;
}

ActReport CheckActSource(const std::string& file, std::string_view text, TilesetLibrary& tilesets) {
  ActReport report;
  report.file = file;
  report.actNumber = ActNumberOfFile(file);
  const CompiledAct compiled = CompileActSource(text);
  if (!compiled.act) {
    Reporter out(report, "");
    out.Fault("all difficulties", "does not compile: line " + std::to_string(compiled.error.line) + ": " +
                                      compiled.error.message);
    return report;
  }
  report.act = compiled.act;
  const ActRecord& act = *compiled.act;
  Reporter out(report, act.ActName);
  if (report.actNumber < 0) out.Fault("all difficulties", "the file name does not start with the Act number");
  CheckHeader(act, report.actNumber, out);
  const TilePropertyTable* props = tilesets.Props(act.Tileset);
  if (!props) {
    out.Fault("all difficulties", "the pictures of tileset " + std::to_string(act.Tileset) + " are missing");
    return report;
  }
  const std::vector<int> difficulties = DifficultiesOf(report.actNumber, act);
  const Terrain walls(act, *props, false);
  CheckPlacements(act, report.actNumber, difficulties, walls, out);
  CheckObjectiveTiles(act, walls, out);
  bool cruciformReached = false;
  for (int d : difficulties) CheckDifficulty(act, report.actNumber, d, *props, out, cruciformReached);
  if (act.Relic.Placed == kPlaced && act.Relic.RelicKind() == kCruciform && !cruciformReached && !difficulties.empty())
    out.Fault("all difficulties", "the hero cannot reach the Cruciform at " + Where(act.Relic.X, act.Relic.Y) +
                                      " on any difficulty");
  return report;
}

ActReport CheckActFile(const std::filesystem::path& file, TilesetLibrary& tilesets) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ActReport report;
    report.file = file.string();
    report.actNumber = ActNumberOfFile(file);
    report.faults.push_back({file.string() + ": cannot be read"});
    return report;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return CheckActSource(file.string(), text.str(), tilesets);
}

std::vector<Fault> CheckActSet(const std::vector<ActReport>& reports) {
  std::vector<Fault> faults;
  for (int zone = 1; zone <= 10; ++zone) {
    std::vector<const ActReport*> acts(10, nullptr);
    for (const ActReport& r : reports)
      if (r.act && r.actNumber >= 10 * zone && r.actNumber < 10 * zone + 10) acts[static_cast<size_t>(r.actNumber % 10)] = &r;
    if (std::count(acts.begin(), acts.end(), nullptr) > 0) continue;
    const bool held = std::any_of(acts.begin(), acts.end(), [](const ActReport* r) {
      return r->act->Relic.Placed == kPlaced && r->act->Relic.RelicKind() == kCruciform;
    });
    if (held) continue;
    const ActReport& first = *acts[0];
    faults.push_back({first.file + ": Act " + std::to_string(first.actNumber) + " \"" + first.act->ActName +
                      "\", all difficulties: no Act of zone " + std::to_string(zone) + " (Acts " +
                      std::to_string(10 * zone) + ".." + std::to_string(10 * zone + 9) + ") holds a Cruciform"});
  }
  return faults;
}

}  // namespace nw::actcheck
