/*
 * Works out how long a RIFF WAVE file plays from its bytes alone: after checking the RIFF and WAVE
 * tags it walks the chunks from offset 12, takes the byte rate from the fmt chunk and divides the
 * data chunk's length by it.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

namespace nw {
namespace {

// Reads count bytes as a little-endian number, so the bytes 10 00 00 00 give 16.
uint32_t Little(std::span<const uint8_t> b, size_t at, int count) {
  uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

bool TagAt(std::span<const uint8_t> b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<double> WaveDuration(std::span<const uint8_t> bytes) {
  if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return std::nullopt;
  uint32_t bytesPerSecond = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = Little(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (TagAt(bytes, at, "fmt ")) {
      if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
      bytesPerSecond = Little(bytes, body + 8, 4);
    } else if (TagAt(bytes, at, "data")) {
      if (bytesPerSecond == 0) return std::nullopt;
      // A file cut short plays what it has.
      const size_t have = std::min<size_t>(size, bytes.size() - body);
      // For example, 88200 bytes at 44100 bytes a second give 2.0 seconds.
      return static_cast<double>(have) / bytesPerSecond;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace nw
