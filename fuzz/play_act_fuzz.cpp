// A player's Act is played for 2,000 frames with random keys held: whatever the file holds,
// the play engine must neither overrun memory nor stop on a fatal error.
//
// The input is an Act file (4400 bytes plus its name, as the editor writes it), then the run:
//   byte 0 difficulty, 1 balloon, 2 which Act slot it is played as, 3 milestone walls opened,
//   4..7 the dice's seed, then three bytes per held key: which control, first frame, length.
// Its backdrop, tileset and music are folded onto pictures and pieces that ship, so that the
// run gets past loading; everything else reaches the engine as it is.
//
// Build with -DNW_FUZZ=ON (see fuzz/CMakeLists.txt), then from the build folder:
//   ./play_act_fuzz -max_total_time=600 -timeout=60 ../fuzz/corpus/play_act
// NW_ADAT names another data folder than the build's own adat/.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/errors.h"
#include "data/act_file.h"
#include "platform/files.h"
#include "platform/headless_platform.h"
#include "platform/keys.h"
#include "platform/pacing.h"
#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "play/play_act.h"
#include "world/game.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 2000;
constexpr size_t kMaxHolds = 64;
constexpr size_t kNameLengthAt = 2 * nw::kMapCells + 2;  // after the tiles and the music
constexpr std::array<int, 6> kControlKeys = {nw::kKeyUp,    nw::kKeyDown, nw::kKeyLeft,
                                             nw::kKeyRight, nw::kKeyZ,    nw::kKeyA};
// Zone 0 teaches one weapon at a time by its Act number; the final quest opens the exit at
// once; zone 12 is the copy of a custom Act. Zones above 0 show a title card first.
constexpr std::array<int, 10> kActNumbers = {0, 1, 2, 3, 5, 6, 9, 15, 110, nw::kCustomActCopy};

// The numbers N for which every one of the given names (with N put before the suffix) ships.
std::vector<int> Shipped(const fs::path& folder, std::initializer_list<const char*> suffixes) {
  std::vector<int> found;
  for (int n = 0; n < 1000; ++n) {
    bool all = true;
    for (const char* suffix : suffixes) all = all && fs::exists(folder / (std::to_string(n) + suffix));
    if (all) found.push_back(n);
  }
  if (found.empty()) {
    std::fprintf(stderr, "play_act_fuzz: nothing in %s\n", folder.c_str());
    std::abort();
  }
  return found;
}

int16_t Fold(int16_t value, const std::vector<int>& shipped) {
  if (std::find(shipped.begin(), shipped.end(), value) != shipped.end()) return value;
  return static_cast<int16_t>(shipped[static_cast<size_t>(static_cast<uint16_t>(value)) % shipped.size()]);
}

// The game as the fuzzer keeps it between inputs: its sheets loaded once, its user folder a
// temporary one. Each input gets a fresh platform, so clocks and scripts start from nothing.
struct Fixture {
  nw::HeadlessPlatform setupPlatform;
  nw::Game game{setupPlatform};
  fs::path user;
  std::vector<int> backdrops, tilesets, pieces;

  Fixture() {
    const char* adat = std::getenv("NW_ADAT");
    nw::MainWindow& m = game.Main;
    m.paths.adat = adat && *adat ? fs::path(adat) : fs::path(NW_ADAT_DIR);
    std::string pattern = (fs::temp_directory_path() / "nwfuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    user = pattern;
    m.paths.user = user;
    m.CounterFrequency = setupPlatform.CounterFrequency();
    nw::StartAudio(m);
    nw::LoadShippedSheets(m);
    nw::LoadEnemySheets(m);
    backdrops = Shipped(m.paths.adat / "pxl/bgi", {".dat"});
    tilesets = Shipped(m.paths.adat / "pxl/til", {"a.dat", "b.dat"});
    pieces = Shipped(m.paths.adat / "bgm", {".dat"});
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(user, ec);
  }
};

// Holds for the game's controls: which control, from which frame, for how long.
void ScheduleKeys(nw::HeadlessPlatform& platform, std::span<const uint8_t> run) {
  for (size_t i = 0; i + 3 <= run.size() && i / 3 < kMaxHolds; i += 3) {
    nw::ScriptLine hold;
    hold.kind = nw::ScriptLine::Kind::Hold;
    hold.value = kControlKeys[run[i] % kControlKeys.size()];
    hold.frame = run[i + 1] * 8;
    hold.lastFrame = hold.frame + run[i + 2] * 2;
    platform.Schedule(hold);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  nw::Game& game = fixture.game;
  nw::MainWindow& m = game.Main;

  // The Act's bytes end after its name; what follows chooses the run.
  const std::span<const uint8_t> bytes(data, size);
  size_t actSize = size;
  if (size >= kNameLengthAt + 2) {
    const size_t nameLength = data[kNameLengthAt] | (data[kNameLengthAt + 1] << 8);
    actSize = std::min(size, nw::kActFileBytesWithoutName + nameLength);
  }
  nw::ActRecord act = nw::ReadActRecord(bytes.first(actSize));
  const std::span<const uint8_t> run = bytes.subspan(actSize);
  auto runByte = [&](size_t i) { return i < run.size() ? run[i] : uint8_t{0}; };

  act.Backdrop = Fold(act.Backdrop, fixture.backdrops);
  act.Tileset = Fold(act.Tileset, fixture.tilesets);
  act.Music = Fold(act.Music, fixture.pieces);
  const int difficulty = runByte(0) % nw::kDifficulties + 1;
  const int balloon = runByte(1) % nw::kBalloons + 1;
  const int actNumber = kActNumbers[runByte(2) % kActNumbers.size()];
  nw::WriteActFile(m.paths, actNumber, act);

  auto platform = std::make_unique<nw::HeadlessPlatform>(nw::Script{}, 1, kFrames + 500);
  // Zones above 0 wait on their title card for Enter.
  if (actNumber >= 10) platform->Schedule({nw::ScriptLine::Kind::Key, 1, 0, nw::kKeyEnter, {}});
  if (run.size() > 8) ScheduleKeys(*platform, run.subspan(8));
  platform->Schedule({nw::ScriptLine::Kind::End, kFrames, 0, 0, {}});

  // Everything the last input left in the window and the game is put back.
  m.platform = platform.get();
  m.CounterFrequency = platform->CounterFrequency();
  m.FrameStart = m.FrameEnd = 0;
  m.LastKey = m.LastChar = 0;
  m.lastPressTime = -1.0;
  m.PauseHoldsMusic = false;
  m.FocusCheckTimer = {};
  m.MusicLoopTimer = {};
  m.music = {};
  nw::StartAudio(m);
  game.Decor = {};
  game.Save = {};
  game.Unlocks = {};
  game.Unlocks.Completed240 = (runByte(3) & 1) != 0;
  game.Unlocks.Perfected180 = (runByte(3) & 2) != 0;
  game.dice.Seed(static_cast<uint32_t>(runByte(4) | runByte(5) << 8 | runByte(6) << 16 | runByte(7) << 24));
  game.Play.ChosenBalloon = balloon;
  nw::LoadBalloonSheet(m, balloon);

  try {
    nw::PlayAct(game, actNumber, difficulty, 0);
  } catch (const nw::QuitGame&) {
    // The end of the 2,000 frames.
  } catch (const nw::FatalError& e) {
    std::fprintf(stderr, "play_act_fuzz: fatal error %d: %s\n", e.Number(), e.what());
    std::abort();
  }
  m.platform = &fixture.setupPlatform;
  return 0;
}
