/*
 * Encodes and decodes save records as single bytes, little-endian 16-bit integers and
 * length-prefixed texts. The reader and the writer must visit the fields in the same order.
 */
#include "data/record_io.h"

#include <algorithm>

namespace nw {

uint8_t RecordReader::Byte() {
  // Past the end the position still advances, so Position() can exceed the byte count.
  const uint8_t value = position_ < bytes_.size() ? bytes_[position_] : 0;
  ++position_;
  return value;
}

int16_t RecordReader::Integer() {
  const unsigned low = Byte();
  const unsigned high = Byte();
  // Low byte first: the bytes 0x34, 0x12 give 0x1234, and 0xFF, 0xFF give -1.
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

std::string RecordReader::Text(size_t maxLength) {
  // The length is read as unsigned, so a stored -1 means 65535 bytes.
  const size_t length = static_cast<uint16_t>(Integer());
  std::string text;
  if (position_ < bytes_.size()) {
    const size_t present = std::min({length, maxLength, bytes_.size() - position_});
    text.assign(reinterpret_cast<const char*>(bytes_.data() + position_), present);
  }
  position_ += length;
  return text;
}

void RecordWriter::Integer(int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  out_.push_back(static_cast<uint8_t>(bits & 0xFF));
  out_.push_back(static_cast<uint8_t>(bits >> 8));
}

void RecordWriter::Text(std::string_view text) {
  const size_t length = std::min<size_t>(text.size(), 0xFFFF);
  Integer(static_cast<int16_t>(static_cast<uint16_t>(length)));
  out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace nw
