#pragma once
// A game ready to play: pictures and sound loaded, and small Acts built in memory or from
// the test sources beside this file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/act_file.h"
#include "data/act_source.h"
#include "platform/files.h"
#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "support.h"

namespace nw::test {

inline std::string FixtureSource(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline ActRecord CompiledFixture(const std::string& source) {
  CompiledAct compiled = CompileActSource(source);
  EXPECT_TRUE(compiled.act) << compiled.error.message;
  return compiled.act.value_or(ActRecord{});
}

// Tiles of the in-memory maps: 0 open air, 1 wall, 2 spikes, 3 water, 4 ice.
constexpr int kWall = 1, kSpikes = 2, kWater = 3, kIce = 4;

class PlayTest : public ::testing::Test {
 protected:
  PlayTest() {
    LoadShippedSheets(h.main());
    LoadBalloonSheet(h.main(), 1);
    StartAudio(h.main());
    TilePropertyTable& t = game().TileProps;
    t(0, kIncorporeal) = -1;
    t(kSpikes, kDeadly) = t(kSpikes, kIncorporeal) = -1;
    t(kWater, kLiquid) = t(kWater, kIncorporeal) = -1;
    t(kIce, kSlippery) = -1;
    game().Play.difficulty = 1;
  }
  Game& game() { return h.game; }
  PlayState& play() { return h.game.Play; }
  // Puts a tile into the cell that holds world point (x, y).
  void TileAtPoint(int x, int y, int tile) {
    game().Act.Tile(x / 20 + 1, y / 20 + 1) = static_cast<int16_t>(tile);
  }
  void Hold(int key, int from = 0, int to = 100000) {
    h.platform.Schedule({ScriptLine::Kind::Hold, from, to, key, {}});
  }
  void WriteUserAct(int actNumber, const ActRecord& act) {
    ASSERT_TRUE(WriteFileAtomic(h.main().paths.user / ActFileName(actNumber), ActFileBytes(act)));
  }

  HeadlessGame h;
};

}  // namespace nw::test
