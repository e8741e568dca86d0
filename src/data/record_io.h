#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

// Reads a file's record field by field, little-endian. A file may be shorter than its
// record: every byte past its end reads as zero, so a short file gives zeros and an empty
// name, never a read outside the bytes.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t Byte();
  int16_t Integer();
  // A text field: a 2-byte length L, then L bytes, one per character. Only the first
  // maxLength characters are kept, but all L are passed over, so the fields after it stay
  // in place.
  std::string Text(size_t maxLength = 0xFFFF);
  void Skip(size_t count) { position_ += count; }
  size_t Position() const { return position_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

// Writes a record field by field, little-endian, with nothing between the fields.
class RecordWriter {
 public:
  explicit RecordWriter(std::vector<uint8_t>& out) : out_(out) {}

  void Byte(uint8_t value) { out_.push_back(value); }
  void Integer(int16_t value);
  // Texts longer than a 2-byte length can count are cut at 65535 characters.
  void Text(std::string_view text);

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace nw
