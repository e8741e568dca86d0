#include "actcheck/reach.h"

#include <algorithm>


namespace nw::actcheck {
namespace {

constexpr int kTrigger = 5, kExplosive = 6;

// The balloon's hold on the world: X 1..619, and Y 0..448 (449 is the hurting bottom).
constexpr int kBalloonMinX = 1, kBalloonMaxX = 619, kBalloonMaxY = 448;

}  // namespace

Terrain::Terrain(const ActRecord& act, const TilePropertyTable& props, bool bombsAllowed) {
  bool anyTrigger = false;
  for (int16_t t : act.Tiles) anyTrigger = anyTrigger || props.Has(t, kTrigger);
  for (int i = 0; i < kMapCells; ++i) {
    const int t = act.Tiles[static_cast<size_t>(i)];
    // A bomb breaks a Breakable block, and one on a Trigger fires every Explosive block.
    const bool removable =
        bombsAllowed && (props.Has(t, kBreakable) || (anyTrigger && props.Has(t, kExplosive)));
    uint8_t c = 0;
    if (!removable) {
      if (!props.Has(t, kIncorporeal)) c |= kSolidBit;
      if (props.Has(t, kDeadly)) c |= kDeadlyBit;
      if (props.Has(t, kSlippery)) c |= kSlipperyBit;
    }
    if (props.Has(t, kLiquid)) c |= kLiquidBit;
    cells_[i] = c;
  }
}

uint8_t Terrain::Cell(int x, int y) const {
  const int column = std::clamp(x, 0, kWorldWidth - 1) / kTileSize;
  const int row = std::clamp(y, 0, kWorldHeight - 1) / kTileSize;
  return cells_[row * kMapColumns + column];
}

bool Terrain::Blocked(const Box& box) const {
  for (int y = box.y0; y <= box.y1 + kTileSize - 1; y += kTileSize)
    for (int x = box.x0; x <= box.x1 + kTileSize - 1; x += kTileSize)
      if (Cell(std::min(x, box.x1), std::min(y, box.y1)) & (kSolidBit | kDeadlyBit)) return true;
  return false;
}

bool Terrain::AnySolid(const Box& box) const {
  for (int y = box.y0; y <= box.y1 + kTileSize - 1; y += kTileSize)
    for (int x = box.x0; x <= box.x1 + kTileSize - 1; x += kTileSize)
      if (Cell(std::min(x, box.x1), std::min(y, box.y1)) & kSolidBit) return true;
  return false;
}

bool ReachMap::AnyIn(const Box& box, uint8_t bit) const {
  for (int y = std::max(box.y0, 0); y <= std::min(box.y1, kWorldHeight - 1); ++y)
    for (int x = std::max(box.x0, 0); x <= std::min(box.x1, kWorldWidth - 1); ++x)
      if (bits_[y * kWorldWidth + x] & bit) return true;
  return false;
}

Reach FlyBalloon(const Terrain& terrain, int startX, int startY, const Box& exitInner) {
  Reach reach;
  auto free = [&](int x, int y) {
    return x >= kBalloonMinX && x <= kBalloonMaxX && y >= 0 && y <= kBalloonMaxY &&
           !terrain.Blocked({x + 3, y, x + 17, y + 29});
  };
  if (!free(startX, startY)) return reach;
  std::vector<int> queue;
  queue.reserve(kWorldWidth * kWorldHeight);
  queue.push_back(startY * kWorldWidth + startX);
  reach.map.Mark(startX, startY, ReachMap::kBody);
  for (size_t next = 0; next < queue.size(); ++next) {
    const int x = queue[next] % kWorldWidth, y = queue[next] / kWorldWidth;
    ++reach.states;
    if (Overlaps({x, y, x + 19, y + 29}, exitInner)) reach.exitReached = true;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (reach.map.Has(nx, ny, ReachMap::kBody) || !free(nx, ny)) continue;
      reach.map.Mark(nx, ny, ReachMap::kBody);
      queue.push_back(ny * kWorldWidth + nx);
    }
  }
  return reach;
}

namespace {

// The walker's motion state at the end of a frame. While he rides, he hangs 7 units under
// the umbrella (apart from the frame of the jump), and shares its X and speed.
struct Motion {
  int x = 0, y = 0, dx = 0, dy = 0;
  int umbrellaY = 0;  // while riding
  bool riding = false, inLiquid = false, onGround = false, rideUsed = false;
  int bombDelay = 0;
  // After letting go of a ride he keeps one direction key (or none) held until he lands:
  // 0 free to choose, else 1 + the key (kHeldNone, kHeldLeft, kHeldRight).
  int held = 0;
};
constexpr int kHeldNone = 1, kHeldLeft = 2, kHeldRight = 3;

// 42 bits: x 10, y 9, dx 3, dy 5, umbrella offset 6, four flags, bomb delay 3, held key 2.
bool Pack(const Motion& m, uint64_t& key) {
  const int uOffset = m.riding ? m.umbrellaY - m.y + 32 : 0;
  if (m.dx < -4 || m.dx > 3 || m.dy < -16 || m.dy > 15 || uOffset < 0 || uOffset > 63) return false;
  key = static_cast<uint64_t>(m.x) | static_cast<uint64_t>(m.y) << 10 | static_cast<uint64_t>(m.dx + 4) << 19 |
        static_cast<uint64_t>(m.dy + 16) << 22 | static_cast<uint64_t>(uOffset) << 27 |
        static_cast<uint64_t>(m.riding) << 33 | static_cast<uint64_t>(m.inLiquid) << 34 |
        static_cast<uint64_t>(m.onGround) << 35 | static_cast<uint64_t>(m.rideUsed) << 36 |
        static_cast<uint64_t>(m.bombDelay) << 37 | static_cast<uint64_t>(m.held) << 40;
  return true;
}

Motion Unpack(uint64_t key) {
  Motion m;
  m.x = static_cast<int>(key & 1023);
  m.y = static_cast<int>(key >> 10 & 511);
  m.dx = static_cast<int>(key >> 19 & 7) - 4;
  m.dy = static_cast<int>(key >> 22 & 31) - 16;
  m.riding = key >> 33 & 1;
  m.inLiquid = key >> 34 & 1;
  m.onGround = key >> 35 & 1;
  m.rideUsed = key >> 36 & 1;
  m.bombDelay = static_cast<int>(key >> 37 & 7);
  m.held = static_cast<int>(key >> 40 & 3);
  m.umbrellaY = m.riding ? m.y + static_cast<int>(key >> 27 & 63) - 32 : 0;
  return m;
}

// An open-addressing set of packed states (they are never 0: Y is at least 1).
class StateSet {
 public:
  StateSet() : slots_(1 << 20, 0) {}
  bool Contains(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == key) return true;
      if (slots_[i] == 0) return false;
    }
  }
  bool Insert(uint64_t key) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    return Place(slots_, key);
  }

 private:
  static size_t Hash(uint64_t key) {
    key ^= key >> 29;
    key *= 0xbf58476d1ce4e5b9ULL;
    key ^= key >> 32;
    return static_cast<size_t>(key);
  }
  bool Place(std::vector<uint64_t>& slots, uint64_t key) {
    const size_t mask = slots.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      if (slots[i] == key) return false;
      if (slots[i] == 0) {
        slots[i] = key;
        ++count_;
        return true;
      }
    }
  }
  void Grow() {
    std::vector<uint64_t> bigger(slots_.size() * 2, 0);
    count_ = 0;
    for (uint64_t key : slots_)
      if (key != 0) Place(bigger, key);
    slots_.swap(bigger);
  }
  std::vector<uint64_t> slots_;
  size_t count_ = 0;
};

// The moments of a ride worth letting go of: four points of the climb, the top, and every
// third frame of the glide down.
bool LetGoNow(const Motion& m) {
  switch (m.dy) {
    case -12: case -8: case -4: case 0: case 1: case 2: return true;
    case 3: return m.umbrellaY % 9 < 3;
    default: return false;
  }
}

enum Keys : int { kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kUmbrellaKey = 16, kBombKey = 32 };

class WalkerModel {
 public:
  WalkerModel(const Terrain& terrain, const WalkerRules& rules) : t_(terrain), rules_(rules) {}

  // Under water he swims in any direction at up to 2 units a frame, so there the search
  // moves him a unit at a time instead of following his strokes; false where he cannot go.
  bool Underwater(const Motion& m) const { return m.inLiquid && !m.riding && t_.Liquid(m.x + 5, m.y + 4); }
  bool SwimTo(Motion& m, int dx, int dy) const {
    const int x = m.x + dx, y = m.y + dy;
    if (x < 1 || x > 630 || y < 1 || y >= 469 || AnyCornerSolid(x, y) || AnyCornerDeadly(x, y)) return false;
    if (!t_.Liquid(x + 3, y + 9) && !t_.Liquid(x + 8, y + 9)) return false;
    m.x = x, m.y = y, m.dx = 0, m.dy = 0;
    m.onGround = false, m.rideUsed = false, m.bombDelay = 0, m.held = 0;
    return true;
  }

  // One frame of the umbrella and the walker under the keys held; false when he dies.
  bool Step(Motion& m, int keys) const {
    int ux = m.x, uy = m.umbrellaY, udx = m.dx, udy = m.dy;
    if (m.riding && !MoveUmbrella(ux, uy, udx, udy)) return false;

    Motion w = m;
    bool riding = m.riding;
    if (riding) {
      w.dx = udx;
      w.dy = udy;
    } else if (m.inLiquid) {
      Swim(w, keys);
    } else {
      Walk(w, keys);
    }
    if ((keys & kBombKey) && riding) {
      riding = false;
      w.bombDelay = 4;
      w.held = keys & kLeft ? kHeldLeft : keys & kRight ? kHeldRight : kHeldNone;
    }
    if (w.bombDelay > 0) --w.bombDelay;
    w.x = riding ? ux : std::clamp(w.x + w.dx, 1, 630);

    if (t_.Liquid(w.x + 3, w.y + 9) || t_.Liquid(w.x + 8, w.y + 9)) {
      if (!w.inLiquid) {
        w.inLiquid = true;
        w.rideUsed = false;
        if (riding) {
          riding = false;
          w.bombDelay = 4;
        }
      }
    } else {
      w.inLiquid = false;
    }
    if (!riding && AnyCornerSolid(w.x, w.y)) {
      w.x = w.dx >= 0 ? (w.x + 6) / 20 * 20 - 7 : (w.x + 3) / 20 * 20 + 17;
      w.dx = 0;
    }
    if (AnyCornerDeadly(w.x, w.y)) return false;
    if (riding) {
      w.y = uy + 7;
    } else {
      w.y = std::max(w.y + w.dy, 1);
      if (w.y == 1) w.dy = 0;
    }
    if (w.y >= 469 || AnyCornerDeadly(w.x, w.y)) return false;

    // Standing, falling or landing.
    if (riding) {
      if ((t_.Solid(w.x + 3, w.y + 9) || t_.Solid(w.x + 6, w.y + 9)) && w.dy >= 0) {
        w.y = (w.y + 9) / 20 * 20 - 10;
        if (t_.Liquid(w.x + 13, w.y + 9)) w.inLiquid = true;
        riding = false;
        w.onGround = true;
      }
    } else if (!AnyCornerSolid(w.x, w.y)) {
      w.onGround = false;
    } else {
      if (w.dy < 0) {
        w.y = w.y / 20 * 20 + 20;
      } else {
        w.y = (w.y + 9) / 20 * 20 - 10;
        w.onGround = true;
        w.rideUsed = false;
      }
      w.dy = 0;
    }

    if (!riding && (keys & kUmbrellaKey) && rules_.umbrellaAllowed && !w.rideUsed && w.bombDelay == 0) {
      ux = w.x;
      uy = !t_.Solid(w.x + 3, w.y - 7) && !t_.Solid(w.x + 6, w.y - 7) ? w.y - 7 : ((w.y - 7) / 20 + 1) * 20;
      udx = w.dx;
      udy = -15;
      w.dy = -15;
      w.bombDelay = 7;
      w.onGround = false;
      w.rideUsed = true;
      riding = true;
    }
    w.riding = riding;
    if (riding || w.onGround || w.inLiquid || !w.rideUsed) w.held = 0;
    if (riding) {
      w.umbrellaY = uy;
      // A kill on the ride earns another jump. Any enemy the umbrella strikes counts, as if
      // each blow killed: generous to enemies with several hit points, and to striking the
      // same one again.
      for (const Box& e : rules_.enemies) {
        if (Overlaps({ux + 5, uy, ux + 5, uy}, e)) {
          w.rideUsed = false;
          w.bombDelay = 0;
        }
      }
    } else {
      w.umbrellaY = 0;
    }
    m = w;
    return true;
  }

 private:
  bool MoveUmbrella(int& ux, int& uy, int& udx, int& udy) const {
    int limit = 3;
    if (t_.Liquid(ux + 5, uy + 4)) {
      if (udy >= -1) --udy;
      limit = -3;
    }
    if (udy < limit) ++udy;
    uy = std::max(uy + udy, 1);
    if (uy == 1) udy = 0;
    if (uy >= 470) return false;  // lost below the world, and the walker falls out after it
    if (udy < 1) {
      if (t_.Solid(ux + 3, uy) || t_.Solid(ux + 6, uy)) {
        uy = (uy / 20 + 1) * 20;
        udy = 0;
      }
    } else if (t_.Solid(ux + 3, uy + 9) || t_.Solid(ux + 6, uy + 9)) {
      uy = (uy + 9) / 20 * 20 - 10;
      udy = 0;
      if (!((t_.Slippery(ux + 3, uy + 10) || t_.Slippery(ux + 6, uy + 10)) && udx != 0)) udx = 0;
    }
    ux = std::clamp(ux + udx, 1, 629);
    bool hit = false;
    if (udx > 0 && (t_.Solid(ux + 6, uy) || t_.Solid(ux + 6, uy + 9))) {
      ux = (ux + 6) / 20 * 20 - 10;
      hit = true;
    } else if (udx < 0 && (t_.Solid(ux + 3, uy) || t_.Solid(ux + 3, uy + 9))) {
      ux = ((ux + 3) / 20 + 1) * 20;
      hit = true;
    }
    if (hit) {
      udx = -udx;
      if (udx != 0) udx += udx > 0 ? -1 : 1;
      udy = udy > 0 ? 0 : udy / 2;
    }
    return true;
  }

  void Walk(Motion& w, int keys) const {
    const bool left = keys & kLeft, right = keys & kRight;
    const bool icy = t_.Slippery(w.x + 7, w.y + 11) || t_.Slippery(w.x + 3, w.y + 11);
    if (left && !right && w.dx >= -1)
      --w.dx;
    else if (!left && w.dx < 0 && !icy)
      ++w.dx;
    if (right && !left && w.dx <= 1)
      ++w.dx;
    else if (!right && w.dx > 0 && !icy)
      --w.dx;
    if ((keys & kUp) && w.onGround) w.dy = -8;
    if (w.dy < 5) ++w.dy;
  }

  void Swim(Motion& w, int keys) const {
    const bool left = keys & kLeft, right = keys & kRight;
    if (w.dx < -2) ++w.dx;
    if (w.dx > 2) --w.dx;
    if (left && !right && w.dx >= -1)
      --w.dx;
    else if (!left && w.dx < 0)
      ++w.dx;
    if (right && !left && w.dx < 2)
      ++w.dx;
    else if (!right && w.dx > 0)
      --w.dx;
    if (t_.Liquid(w.x + 5, w.y + 4)) {
      if (keys & kDown) {
        if (w.dy <= 0) ++w.dy;
        if (w.dy >= 2) --w.dy;
      } else if (w.dy >= -1) {
        --w.dy;
      }
    } else if (keys & kUp) {
      if (w.dy >= -1) --w.dy;
    } else {
      ++w.dy;
    }
  }

  bool AnyCornerSolid(int x, int y) const {
    return t_.Solid(x + 3, y) || t_.Solid(x + 6, y) || t_.Solid(x + 6, y + 9) || t_.Solid(x + 3, y + 9);
  }
  bool AnyCornerDeadly(int x, int y) const {
    return t_.Deadly(x + 3, y) || t_.Deadly(x + 6, y) || t_.Deadly(x + 6, y + 9) || t_.Deadly(x + 3, y + 9);
  }

  const Terrain& t_;
  const WalkerRules& rules_;
};

}  // namespace

Reach WalkOnFoot(const Terrain& terrain, int startX, int startY, const Box& exitInner, const WalkerRules& rules) {
  Reach reach;
  const WalkerModel model(terrain, rules);
  Motion start;
  start.x = startX;
  start.y = startY;
  start.inLiquid = terrain.Liquid(startX + 3, startY + 9) || terrain.Liquid(startX + 9, startY + 9);
  uint64_t key = 0;
  if (!Pack(start, key)) return reach;
  StateSet seen;
  seen.Insert(key);
  std::vector<uint64_t> queue{key};
  while (!queue.empty()) {
    const Motion m = Unpack(queue.back());
    queue.pop_back();
    ++reach.states;
    reach.map.Mark(m.x, m.y, ReachMap::kBody);
    if (m.riding) reach.map.Mark(m.x + 5, m.umbrellaY, ReachMap::kUmbrella);
    if (Overlaps({m.x, m.y, m.x + 9, m.y + 9}, exitInner)) reach.exitReached = true;

    // The keys worth trying: a direction or none; Up (a jump on the ground, a stroke in the
    // water), Down under water; the umbrella when a jump is ready; the Bomb key to let go of
    // a ride. To keep the search small, umbrella-jumps start from the ground or the top of a
    // jump (never in the water), a ride is let go of at a few moments of its climb and every
    // third frame of its glide, and he then falls holding one direction key, or none.
    int choices[24];
    int n = 0;
    if (m.riding) {
      choices[n++] = 0;
      if (LetGoNow(m))
        for (int side : {0, int{kLeft}, int{kRight}}) choices[n++] = kBombKey | side;
    } else if (m.held != 0) {
      choices[n++] = m.held == kHeldLeft ? kLeft : m.held == kHeldRight ? kRight : 0;
    } else {
      const bool canJump =
          rules.umbrellaAllowed && !m.rideUsed && m.bombDelay <= 1 && !m.inLiquid && (m.onGround || m.dy == 0);
      for (int side : {0, int{kLeft}, int{kRight}}) {
        for (int vertical : {0, int{kUp}, int{kDown}}) {
          if (vertical == kDown && !m.inLiquid) continue;
          if (vertical == kUp && !m.inLiquid && !m.onGround) continue;
          choices[n++] = side | vertical;
          if (canJump) choices[n++] = side | vertical | kUmbrellaKey;
        }
      }
    }
    if (model.Underwater(m)) {
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        Motion next = m;
        if (model.SwimTo(next, dx, dy) && Pack(next, key) && seen.Insert(key)) queue.push_back(key);
      }
      n = 0;
    }
    for (int i = 0; i < n; ++i) {
      Motion next = m;
      if (!model.Step(next, choices[i]) || !Pack(next, key)) continue;
      // A state with the umbrella-jump ready and no bomb delay does all the other can.
      if (!next.riding && (next.rideUsed || next.bombDelay > 0)) {
        Motion better = next;
        better.rideUsed = false;
        better.bombDelay = 0;
        uint64_t betterKey = 0;
        if (Pack(better, betterKey) && betterKey != key && seen.Contains(betterKey)) continue;
      }
      if (!seen.Insert(key)) continue;
      queue.push_back(key);
    }
  }
  return reach;
}

}  // namespace nw::actcheck
