#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/headless_audio.h"
#include "platform/headless_script.h"
#include "platform/platform.h"

namespace nw {

// The game without a display: a virtual clock that waits advance at once, input from a
// script, the presented pages kept for inspection (and saved where the script asks).
class HeadlessPlatform : public Platform {
 public:
  static constexpr int64_t kFrequency = 10'000'000;  // counts per second of the virtual clock

  explicit HeadlessPlatform(Script script = {}, uint32_t seed = 1, int maxFrames = 200000);

  // Runs on the real clock instead (for measuring what the paced loop costs).
  void UseRealClock(bool real) { realClock_ = real; }

  // What tests look at.
  int PresentedFrames() const { return presented_; }
  const Picture& LastPresented() const { return lastPresented_; }
  const std::vector<std::string>& ErrorBoxes() const { return errorBoxes_; }
  int PumpCount() const { return pumps_; }
  // Every sound and music call, and what a player would hear now.
  HeadlessAudio& Sound() { return audio_; }
  // Schedules input from a test, as a script line would.
  void Schedule(const ScriptLine& line);

  bool SetDisplayMode(int width, int height) override;
  void GetDesktopSize(int& width, int& height) override;
  void Present(const Picture& page) override;
  void Minimise() override;
  void HideWindow() override {}
  bool IsMinimised() override { return minimised_; }
  bool IsForeground() override { return !minimised_; }
  bool IsFullScreen() override { return true; }
  void SetCursor(const Picture&, const Picture&, int, int) override {}
  void SetWindowIcon(const Picture&) override {}
  void ShowErrorBox(const std::string& title, const std::string& text) override;
  bool NextEvent(PlatformEvent& event) override;
  bool IsHeld(int code) override;
  int64_t Counter() override;
  int64_t CounterFrequency() override;
  void IdleUntil(int64_t deadline) override;
  double TimeOfDay() override;
  uint32_t RandomSeed() override { return seed_; }
  AudioDevice& Audio() override { return audio_; }

 private:
  bool TakeScriptEvent(PlatformEvent& event);
  void SetMinimised();
  bool DownLongEnough() const;

  Script script_;
  size_t nextLine_ = 0;
  std::deque<PlatformEvent> pending_;
  uint32_t seed_;
  int maxFrames_;
  int presented_ = 0;
  int pumps_ = 0;
  bool minimised_ = false;
  bool realClock_ = false;
  int64_t clock_ = 0;
  int64_t minimisedAt_ = 0;
  Picture lastPresented_;
  std::vector<std::string> errorBoxes_;
  HeadlessAudio audio_{*this};
};

}  // namespace nw
