#pragma once
// Hand-built file fixtures: little-endian Integers put at the offsets the formats give.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace nw::test {

using Bytes = std::vector<uint8_t>;

inline void PutInteger(Bytes& bytes, size_t offset, int value) {
  if (bytes.size() < offset + 2) bytes.resize(offset + 2);
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

inline int GetInteger(const Bytes& bytes, size_t offset) {
  return static_cast<int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Garbage of every kind of length: empty, a byte, around the records' sizes, and longer.
inline std::vector<Bytes> GarbageInputs(uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<Bytes> inputs;
  for (size_t size : {0, 1, 2, 3, 1539, 1541, 1600, 4399, 4400, 4431, 3911, 3912, 2466, 3908, 9000}) {
    for (int fill : {0x00, 0xFF, -1}) {
      Bytes bytes(size);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(fill >= 0 ? fill : random() & 0xFF);
      // Now and then start with a known version tag, so the deeper readers run too.
      if (size >= 2 && fill < 0) PutInteger(bytes, 0, std::array{13, 18, 40}[random() % 3]);
      inputs.push_back(std::move(bytes));
    }
  }
  return inputs;
}

}  // namespace nw::test
