/*
 * TrackWriter collects MIDI events for one track, each with a tick, a rank and the order it was
 * added. Encode sorts them by tick, then rank, then that order, and writes delta times with
 * running status and an end-of-track event at the given end tick. EncodeSmf puts the encoded
 * tracks behind a format-1 header.
 */
#include "smf_writer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace nw::musicgen {
namespace {

// Writes a MIDI variable-length number in 7-bit groups, most significant first, with 0x80 set on
// every byte but the last. For example, 200 is 1·128+72, giving the bytes 0x81 0x48.
void PutVarLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

// Big-endian: the lowest `bytes` bytes of value, and higher bits are dropped.
void PutBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> Meta(uint8_t type, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> data{0xFF, type};
  PutVarLength(data, static_cast<uint32_t>(body.size()));
  data.insert(data.end(), body.begin(), body.end());
  return data;
}

// Clamping keeps data bytes below 0x80, since a byte with the high bit set would be read as a
// status byte.
uint8_t Data7(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }

}  // namespace

void TrackWriter::Add(int tick, Rank rank, std::vector<uint8_t> data) {
  if (tick < 0) throw std::logic_error("musicgen: event before the start of the piece");
  // The insertion index is the last tie-break in Encode, so events with equal tick and rank keep
  // the order they were added.
  events_.push_back({tick, rank, static_cast<int>(events_.size()), std::move(data)});
}

void TrackWriter::Name(std::string_view text) { Add(0, kSetup, Meta(0x03, {text.begin(), text.end()})); }

void TrackWriter::Tempo(int tick, int microsPerQuarter) {
  std::vector<uint8_t> body;
  // Three bytes of microseconds per quarter note; for example, 120 quarters per minute is 500000.
  PutBig(body, static_cast<uint32_t>(microsPerQuarter), 3);
  Add(tick, kSetup, Meta(0x51, body));
}

void TrackWriter::TimeSignature(int tick, int numerator, int denominator) {
  // The denominator is stored as a power of two, so 8 becomes 3. Clocks follow 24 MIDI clocks per
  // quarter, giving 24 for /4 and 12 for /8, or 36 for 6/8 and 9/8.
  const int power = std::countr_zero(static_cast<unsigned>(denominator));
  // Metronome clicks on the felt beat: a dotted quarter in compound metres.
  const int clocks = (denominator == 8 && numerator % 3 == 0) ? 36 : 96 / denominator;
  Add(tick, kSetup,
      Meta(0x58,
           {static_cast<uint8_t>(numerator), static_cast<uint8_t>(power), static_cast<uint8_t>(clocks), 8}));
}

void TrackWriter::KeySignature(int tick, int sharps, bool minor) {
  // Flats are negative counts; the int8_t cast writes them as two's-complement bytes, so -2
  // becomes 0xFE.
  Add(tick, kSetup,
      Meta(0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)), static_cast<uint8_t>(minor)}));
}

void TrackWriter::Program(int tick, int channel, int program) {
  Add(tick, kSetup, {static_cast<uint8_t>(0xC0 | channel), Data7(program)});
}

void TrackWriter::Control(int tick, int channel, int controller, int value) {
  // Controllers at tick 0 rank as setup, so they sort with the opening setup events rather than
  // among the controllers.
  Add(tick, tick == 0 ? kSetup : kControl,
      {static_cast<uint8_t>(0xB0 | channel), Data7(controller), Data7(value)});
}

void TrackWriter::Note(int tick, int length, int channel, int pitch, int velocity) {
  if (length <= 0) throw std::logic_error("musicgen: a note without length");
  const auto status = static_cast<uint8_t>(0x90 | channel);
  // Velocity is at least 1, because a note-on with velocity 0 is the release form used on the next
  // line, which also keeps the status byte shared for running status.
  Add(tick, kStrike, {status, Data7(pitch), static_cast<uint8_t>(std::clamp(velocity, 1, 127))});
  Add(tick + length, kRelease, {status, Data7(pitch), 0});
}

std::vector<uint8_t> TrackWriter::Encode(int endTick) const {
  std::vector<const Event*> sorted;
  sorted.reserve(events_.size());
  for (const Event& e : events_) sorted.push_back(&e);
  std::sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
    if (a->tick != b->tick) return a->tick < b->tick;
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->order < b->order;
  });

  std::vector<uint8_t> out;
  int now = 0;
  uint8_t running = 0;
  for (const Event* e : sorted) {
    // An event exactly at endTick is allowed, which keeps the final delta below non-negative.
    if (e->tick > endTick) throw std::logic_error("musicgen: an event after the end of the piece");
    PutVarLength(out, static_cast<uint32_t>(e->tick - now));
    now = e->tick;
    const uint8_t status = e->data[0];
    if (status >= 0xF0) {
      running = 0;  // meta events cancel running status
      out.insert(out.end(), e->data.begin(), e->data.end());
    } else {
      // Running status: when a channel event repeats the previous status byte, that byte is left
      // out. Two note-ons on channel 0 in a row are written as 0x90 p v and then p v.
      const auto from = (status == running) ? e->data.begin() + 1 : e->data.begin();
      out.insert(out.end(), from, e->data.end());
      running = status;
    }
  }
  PutVarLength(out, static_cast<uint32_t>(endTick - now));
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

std::vector<uint8_t> EncodeSmf(int ticksPerQuarter, const std::vector<TrackWriter>& tracks, int endTick) {
  // Header chunk of length 6: format 1, the track count, and the division in ticks per quarter
  // note.
  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  PutBig(out, 6, 4);
  PutBig(out, 1, 2);
  PutBig(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBig(out, static_cast<uint32_t>(ticksPerQuarter), 2);
  for (const TrackWriter& track : tracks) {
    const std::vector<uint8_t> body = track.Encode(endTick);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBig(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace nw::musicgen
