/*
 * Loads and saves pictures as PNG. Reading goes through SDL_image, converts the surface to packed
 * ARGB and copies red, green and blue into the Picture, dropping alpha. Writing builds the PNG
 * itself: Scanlines turns each row into filtered RGB bytes, zlib packs them, and PutChunk wraps
 * the header, data and end marker in length-and-CRC chunks after the signature.
 */
#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "base/errors.h"

namespace nw {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pictures are written by our own small PNG encoder: 24-bit RGB, per-row filters, quick
// deflate. The generator writes hundreds of large pictures in every build, and a quick
// writer keeps that fast; the files still load exactly.

using Bytes = std::vector<unsigned char>;

// Four bytes, most significant first, as PNG wants for lengths, sizes and CRCs.
void PutBigEndian(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and data but not the length, so it is taken from this position on.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out,
               static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Picks whichever of left, up and upper-left is nearest to left + up - upper-left, ties going to
// left, then up. With 10, 20, 15 the estimate is 15, the distances 5, 5 and 0, so 15.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The rows as PNG scanlines, each with the filter (Sub, Up or Paeth) that leaves the
// smallest residues.
Bytes Scanlines(const Picture& p) {
  const int w = p.Width(), stride = w * 3;
  // previous starts as zeros because the row above the first counts as black; left and corner are
  // also zero for the first pixel's three bytes.
  Bytes out, previous(stride, 0), current(stride), trial[3];
  for (Bytes& t : trial) t.resize(stride);
  out.reserve(static_cast<size_t>(p.Height()) * (stride + 1));
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < w; ++x) {
      const Colour c = p.Row(y)[x];
      current[3 * x] = static_cast<unsigned char>(RedOf(c));
      current[3 * x + 1] = static_cast<unsigned char>(GreenOf(c));
      current[3 * x + 2] = static_cast<unsigned char>(BlueOf(c));
    }
    long cost[3] = {0, 0, 0};
    for (int i = 0; i < stride; ++i) {
      const int left = i >= 3 ? current[i - 3] : 0, up = previous[i], corner = i >= 3 ? previous[i - 3] : 0;
      const unsigned char residue[3] = {static_cast<unsigned char>(current[i] - left),
                                        static_cast<unsigned char>(current[i] - up),
                                        static_cast<unsigned char>(current[i] - Paeth(left, up, corner))};
      for (int f = 0; f < 3; ++f) {
        trial[f][i] = residue[f];
        // Each residue counts as its distance from zero read as a signed byte, so 255 costs 1; the
        // cheapest row wins.
        cost[f] += residue[f] < 128 ? residue[f] : 256 - residue[f];
      }
    }
    // Ties prefer Up, then Sub; kFilterType maps these to PNG's numbers for Sub, Up and Paeth.
    const int best = cost[1] <= cost[0] && cost[1] <= cost[2] ? 1 : cost[0] <= cost[2] ? 0 : 2;
    constexpr unsigned char kFilterType[3] = {1, 2, 4};
    out.push_back(kFilterType[best]);
    out.insert(out.end(), trial[best].begin(), trial[best].end());
    // The swap makes this row the next one's row above; the old bytes left in current are
    // overwritten before they are read.
    previous.swap(current);
  }
  return out;
}


}  // namespace

std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  // The type is given because the data files carry a .dat name, not .png.
  SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, "PNG"));
  if (!loaded) return std::nullopt;
  // Converted so that every pixel is one 32-bit value with red, green and blue in fixed bits,
  // whatever format the file had.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!rgb) return std::nullopt;
  Picture picture(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    // Rows are stepped by pitch, which may be wider than four bytes a pixel.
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
  // Existence is checked first so that a missing file and an unreadable one give different errors;
  // the error_code keeps exists from throwing.
  if (!std::filesystem::exists(file, ec))
    throw FatalError(kErrFileNotFound, "missing picture " + file.string());
  std::optional<Picture> picture = ReadPicture(file);
  if (!picture) throw FatalError(kErrBadPicture, "unreadable picture " + file.string());
  return std::move(*picture);
}

bool SavePicture(const Picture& picture, const std::filesystem::path& file) {
  const Bytes raw = Scanlines(picture);
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  // Level 1 is zlib's fastest setting; packedSize comes back as the bytes actually written.
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK) return false;
  packed.resize(packedSize);

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, static_cast<uint32_t>(picture.Width()));
  PutBigEndian(header, static_cast<uint32_t>(picture.Height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, not interlaced
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});

  std::error_code ec;
  // A folder that cannot be made is not reported here; opening the file then fails and good()
  // returns false.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return out.good();
}

}  // namespace nw
