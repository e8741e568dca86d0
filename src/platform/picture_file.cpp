#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <system_error>

#include "platform/errors.h"

namespace nw {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  // The type is given because the data files carry a .dat name, not .png.
  SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, "PNG"));
  if (!loaded) return std::nullopt;
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!rgb) return std::nullopt;
  Picture picture(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
    Colour* dst = picture.Row(y);
    for (int x = 0; x < rgb->w; ++x) {
      uint32_t v = src[x];
      dst[x] = Rgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
    }
  }
  return picture;
}

Picture LoadPicture(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec))
    throw FatalError(kErrFileNotFound, "missing picture " + file.string());
  std::optional<Picture> picture = ReadPicture(file);
  if (!picture) throw FatalError(kErrBadPicture, "unreadable picture " + file.string());
  return std::move(*picture);
}

bool SavePicture(const Picture& picture, const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) return false;
  for (int y = 0; y < picture.Height(); ++y) {
    auto* dst = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    const Colour* src = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      dst[3 * x] = static_cast<uint8_t>(RedOf(src[x]));
      dst[3 * x + 1] = static_cast<uint8_t>(GreenOf(src[x]));
      dst[3 * x + 2] = static_cast<uint8_t>(BlueOf(src[x]));
    }
  }
  return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace nw
