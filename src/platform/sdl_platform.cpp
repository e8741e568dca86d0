/*
 * Runs the game on SDL: a window shows the 640 x 480 page scaled by whole multiples, and SDL's
 * keyboard, text, mouse and window events become the game's events. Present copies each page into
 * the staging buffer and ShowStaging streams that buffer to a texture, so a redraw after a
 * full-screen toggle, exposure or resize repeats the last page. Translate fills a queue that
 * NextEvent hands out one event at a time, polling SDL only when the queue is empty. Until
 * SetDisplayMode asks for the game's mode there is no window, and the drawing, cursor and icon
 * calls return doing nothing.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <iostream>

#include "platform/sdl_keymap.h"

namespace nw {
namespace {

constexpr int kGameWidth = 640, kGameHeight = 480;
constexpr int kWindowScale = 2;  // the --windowed window is 1280 x 960

// Opaque ARGB8888: alpha is forced to 0xFF, RedOf goes into bits 16 to 23, the colour's own middle
// byte stays in bits 8 to 15 and BlueOf is ORed into the low byte.
uint32_t ToArgb(Colour c) { return 0xFF000000u | (static_cast<uint32_t>(RedOf(c)) << 16) | (c & 0x00FF00u) | BlueOf(c); }

// A picture as an SDL surface with alpha: transparent where `mask` is white (or, without a
// mask, where the picture is black).
SDL_Surface* SurfaceOf(const Picture& image, const Picture* mask, int w, int h, int scale) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * scale, h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h * scale; ++y) {
    // Rows are reached through the surface's pitch, which may be wider than four bytes a pixel.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w * scale; ++x) {
      // Nearest-pixel enlargement: at scale 2, output pixels 0 and 1 of a row both read source
      // pixel 0.
      Colour c = image.GetPixel(x / scale, y / scale);
      // With a mask, any mask pixel other than kBlack makes the pixel transparent, whatever the
      // picture holds there.
      bool clear = mask ? mask->GetPixel(x / scale, y / scale) != kBlack : c == kBlack;
      row[x] = clear ? 0 : ToArgb(c);
    }
  }
  return s;
}

}  // namespace

SdlPlatform::SdlPlatform(bool windowed) : fullScreen_(!windowed) {
  // The table from BuildScancodeTable is assigned into the 512-entry keyOfScancode_, so the two
  // sizes must agree.
  static_assert(SDL_NUM_SCANCODES == 512);
  keyOfScancode_ = BuildScancodeTable();
  // The game decides itself what losing the focus means; SDL must not minimise behind its back.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Nearest sampling keeps the pixels sharp when the renderer enlarges the page.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // A failure is only reported; CreateWindow then fails and SetDisplayMode returns false.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    std::cerr << "netherway: cannot start SDL: " << SDL_GetError() << "\n";
}

SdlPlatform::~SdlPlatform() {
  audio_.Close();  // before SDL itself goes
  if (cursor_) SDL_FreeCursor(cursor_);
  // The texture goes before its renderer and the renderer before its window; SDL_Quit comes last.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlPlatform::CreateWindow() {
  int w = kGameWidth * kWindowScale, h = kGameHeight * kWindowScale;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  // Created hidden, so it can be sized and switched to full screen before anyone sees it.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (fullScreen_) {
    // Created at the desktop's size at its corner first: without a window manager the
    // full-screen flag alone neither moves nor resizes the window.
    GetDesktopSize(w, h);
    x = y = 0;
    flags |= SDL_WINDOW_BORDERLESS;
  }
  window_ = SDL_CreateWindow("Netherway", x, y, w, h, flags);
  if (!window_) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return false;
  // Logical size with integer scaling: on a 1920 x 1080 desktop the factor is min(1920 / 640, 1080
  // / 480) = min(3, 2.25), rounded down to 2, so a 1280 x 960 page sits in black bars.
  SDL_RenderSetLogicalSize(renderer_, kGameWidth, kGameHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kGameWidth, kGameHeight);
  if (!texture_) return false;
  // Opaque black, so the first ShowStaging shows a black page rather than leftover memory.
  staging_.assign(static_cast<size_t>(kGameWidth) * kGameHeight, 0xFF000000u);
  if (fullScreen_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  // Turns on the SDL_TEXTINPUT events that Translate turns into characters.
  SDL_StartTextInput();
  ShowStaging();
  return true;
}

bool SdlPlatform::SetDisplayMode(int width, int height) {
  // The desktop's own resolution is never changed: "the game's mode" is the game's window
  // and "the desktop mode" is simply the desktop, which is already there.
  if (width != kGameWidth || height != kGameHeight) return true;
  if (window_) return true;
  return CreateWindow();
}

void SdlPlatform::GetDesktopSize(int& width, int& height) {
  SDL_DisplayMode mode;
  // Display 0 only; on failure the game's own 640 x 480 stands in.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  } else {
    width = kGameWidth;
    height = kGameHeight;
  }
}

void SdlPlatform::ShowStaging() {
  if (!renderer_) return;
  // The pitch is 640 pixels of 4 bytes; the clear below paints the bars around the scaled page
  // black.
  SDL_UpdateTexture(texture_, nullptr, staging_.data(), kGameWidth * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::Present(const Picture& page) {
  if (!renderer_) return;
  // Only the overlap is copied: a larger page is cropped, and a smaller one leaves the previous
  // page's pixels beyond its edges.
  const int w = std::min(page.Width(), kGameWidth), h = std::min(page.Height(), kGameHeight);
  for (int y = 0; y < h; ++y) {
    const Colour* src = page.Row(y);
    uint32_t* dst = staging_.data() + static_cast<size_t>(y) * kGameWidth;
    for (int x = 0; x < w; ++x) dst[x] = ToArgb(src[x]);
  }
  ShowStaging();
}

void SdlPlatform::ToggleFullScreen() {
  if (!window_) return;
  fullScreen_ = !fullScreen_;
  // Same order as CreateWindow: borderless, to the corner, the desktop's size, then the
  // full-screen flag.
  if (fullScreen_) {
    int w, h;
    GetDesktopSize(w, h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, 0, 0);
    SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Full screen is left first, then the border, the 1280 x 960 size and the centring come back.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, kGameWidth * kWindowScale, kGameHeight * kWindowScale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  ShowStaging();
}

void SdlPlatform::Minimise() {
  if (window_) SDL_MinimizeWindow(window_);
}

void SdlPlatform::HideWindow() {
  if (window_) SDL_HideWindow(window_);
}

// Kept by Translate from the window events, not asked of SDL.
bool SdlPlatform::IsMinimised() { return minimised_; }

void SdlPlatform::SetCursor(const Picture& image, const Picture& mask, int hotX, int hotY) {
  if (!window_) return;
  // Big desktops get a bigger pointer, in step with the scaled page.
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  // A 1920 x 1080 window gives min(3, 2) = 2, so a 32 x 32 pointer becomes 64 x 64 and its hot
  // spot doubles with it.
  const int scale = std::clamp(std::min(w / kGameWidth, h / kGameHeight), 1, 3);
  SDL_Surface* s = SurfaceOf(image, &mask, image.Width(), image.Height(), scale);
  if (!s) return;
  SDL_Cursor* cursor = SDL_CreateColorCursor(s, hotX * scale, hotY * scale);
  SDL_FreeSurface(s);
  if (!cursor) return;
  // The new cursor is set before the old one is freed, so SDL never holds a freed cursor.
  SDL_SetCursor(cursor);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = cursor;
}

void SdlPlatform::SetWindowIcon(const Picture& icon) {
  if (!window_) return;
  // Unscaled and without a mask, so the icon's black pixels become transparent.
  SDL_Surface* s = SurfaceOf(icon, nullptr, icon.Width(), icon.Height(), 1);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlPlatform::ShowErrorBox(const std::string& title, const std::string& text) {
  // The message goes to standard error as well as to a box with no parent window.
  std::cerr << title << "\n" << text << "\n";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void SdlPlatform::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = e.key.keysym;
      // Alt+Enter and F11 toggle full screen once per press, ignoring auto-repeat, and never reach
      // the game as keys.
      if ((k.scancode == SDL_SCANCODE_RETURN && (k.mod & KMOD_ALT)) || k.scancode == SDL_SCANCODE_F11) {
        if (!e.key.repeat) ToggleFullScreen();
        return;
      }
      // Scancodes outside the table, or mapped to 0, queue no KeyDown.
      int code = k.scancode < SDL_NUM_SCANCODES ? keyOfScancode_[k.scancode] : 0;
      if (code) pending_.push_back({EventKind::KeyDown, code});
      // These keys type no text of their own, but the game reads them as characters too.
      if (k.sym == SDLK_BACKSPACE || k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER || k.sym == SDLK_ESCAPE)
        pending_.push_back({EventKind::Char, k.sym == SDLK_KP_ENTER ? 13 : static_cast<int>(k.sym)});
      return;
    }
    case SDL_TEXTINPUT: {
      // UTF-8 to the game's single-byte characters: printable ASCII and Latin-1 stay.
      const auto* p = reinterpret_cast<const unsigned char*>(e.text.text);
      while (*p) {
        int cp = *p;
        // The lead byte gives the number of continuation bytes; "é" is C3 A9: 0xC3 & 0x1F = 3,
        // then (3 << 6) | 0x29 = 233, a Latin-1 character that is kept.
        const int extra = cp < 0x80 ? 0 : cp < 0xE0 ? 1 : cp < 0xF0 ? 2 : 3;
        cp &= extra == 0 ? 0x7F : extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07;
        ++p;
        // Stops at a byte that is not a continuation, so a cut sequence does not swallow the next
        // character.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
        // Control codes and anything above 255, such as the euro sign 0x20AC, are dropped.
        if ((cp >= 32 && cp <= 126) || (cp >= 160 && cp <= 255)) pending_.push_back({EventKind::Char, cp});
      }
      return;
    }
    case SDL_MOUSEBUTTONDOWN: {
      // The same codes 1, 2 and 4 that IsHeld reads as mouse buttons; other buttons are ignored.
      int button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2
                   : e.button.button == SDL_BUTTON_MIDDLE ? 4 : 0;
      if (button) pending_.push_back({EventKind::MouseDown, button});
      return;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          // Queued only on the change, so repeated minimise events give one Minimised.
          if (!minimised_) pending_.push_back({EventKind::Minimised, 0});
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          // Showing or maximising counts as restoring too, but Restored is queued only after a
          // Minimised.
          if (minimised_) pending_.push_back({EventKind::Restored, 0});
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: ShowStaging(); break;
        default: break;
      }
      return;
    case SDL_QUIT: pending_.push_back({EventKind::CloseRequested, 0}); return;
    default: return;
  }
}

bool SdlPlatform::NextEvent(PlatformEvent& event) {
  SDL_Event e;
  while (pending_.empty() && SDL_PollEvent(&e)) Translate(e);
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

bool SdlPlatform::IsHeld(int code) {
  // The mouse codes are read from SDL's button state; any other code matches every held key that
  // maps to it.
  if (code == 1 || code == 2 || code == 4) {
    Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    int button = code == 1 ? SDL_BUTTON_LEFT : code == 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
    return (buttons & SDL_BUTTON(button)) != 0;
  }
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int s = 0; s < count && s < SDL_NUM_SCANCODES; ++s)
    if (state[s] && keyOfScancode_[s] == code) return true;
  return false;
}

int64_t SdlPlatform::Counter() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }

int64_t SdlPlatform::CounterFrequency() { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }

void SdlPlatform::IdleUntil(int64_t deadline) {
  // Sleep until about 2 ms before the deadline; Wait spins through the rest, which keeps
  // frames exact without burning a core.
  const int64_t freq = CounterFrequency();
  // freq / 500 is 2 ms in counter ticks. With a 1 GHz counter and a deadline 16.7 ms away, spare
  // is 14,700,000 ticks, a 14 ms sleep; under 2 ms it returns at once.
  const int64_t spare = deadline - Counter() - freq / 500;
  if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000 / freq));
}

double SdlPlatform::TimeOfDay() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // Seconds since local midnight with a fractional part: 13:05:30.25 gives 47130.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

// The whole seconds since local midnight, 0 to 86399.
uint32_t SdlPlatform::RandomSeed() { return static_cast<uint32_t>(TimeOfDay()); }

}  // namespace nw
