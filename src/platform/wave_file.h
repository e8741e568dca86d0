#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace nw {

// How long a RIFF WAVE file plays, in seconds; nothing when the bytes are not one.
std::optional<double> WaveDuration(std::span<const uint8_t> bytes);

}  // namespace nw
