#pragma once
#include <array>
#include <deque>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl_audio.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace nw {

// The real thing: an SDL window (full-screen on the desktop, or a 1280 x 960 window),
// the 640 x 480 page scaled by whole multiples with black bars, the keyboard and mouse
// translated to the game's key codes, and SDL's high-resolution counter.
class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(bool windowed);
  ~SdlPlatform() override;

  bool SetDisplayMode(int width, int height) override;
  void GetDesktopSize(int& width, int& height) override;
  void Present(const Picture& page) override;
  void Minimise() override;
  void HideWindow() override;
  bool IsMinimised() override;
  bool IsForeground() override { return focused_; }
  bool IsFullScreen() override { return fullScreen_; }
  void SetCursor(const Picture& image, const Picture& mask, int hotX, int hotY) override;
  void SetWindowIcon(const Picture& icon) override;
  void ShowErrorBox(const std::string& title, const std::string& text) override;
  bool NextEvent(PlatformEvent& event) override;
  bool IsHeld(int code) override;
  int64_t Counter() override;
  int64_t CounterFrequency() override;
  void IdleUntil(int64_t deadline) override;
  double TimeOfDay() override;
  uint32_t RandomSeed() override;
  AudioDevice& Audio() override { return audio_; }

 private:
  bool CreateWindow();
  void ToggleFullScreen();
  void ShowStaging();
  void Translate(const SDL_Event& e);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  bool fullScreen_;
  bool focused_ = true;
  bool minimised_ = false;
  std::vector<uint32_t> staging_;      // the last presented page in the texture's pixel order
  std::deque<PlatformEvent> pending_;
  std::array<int, 512> keyOfScancode_{};  // scancode -> game key code (0: none)
  SdlAudio audio_;
};

}  // namespace nw
