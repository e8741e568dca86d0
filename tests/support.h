#pragma once
// Shared helpers for the tests: temporary folders and a game on the headless platform.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless_platform.h"
#include "world/game.h"

namespace nw::test {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nwtest-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A game on the headless platform with the build's data folder, ready for a test.
struct HeadlessGame {
  explicit HeadlessGame(Script script = {}) : platform(std::move(script)), game(platform) {
    game.Main.paths.adat = NW_ADAT_DIR;
    game.Main.paths.user = userDir.path();
    game.Main.CounterFrequency = platform.CounterFrequency();
  }
  TempDir userDir;
  HeadlessPlatform platform;
  Game game;
  MainWindow& main() { return game.Main; }
};

}  // namespace nw::test
