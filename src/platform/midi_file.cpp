/*
 * Reads only the timing of a Standard MIDI File and turns it into a clock. ReadMidiTimeline checks
 * the header, walks each MTrk chunk with ReadTrack to collect tempo changes and the longest
 * track's length, then builds a tempo map of segments, each with its first tick, the time at that
 * tick and its seconds per tick. SecondsAt and TickAt convert between ticks and time through that
 * map by binary search. MidiClock uses them to tell which tick a piece has reached from the time
 * since Play, with no synthesizer involved.
 */
#include "platform/midi_file.h"

#include <algorithm>
#include <cmath>

namespace nw {
namespace {

constexpr int32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 beats a minute

// A read past the end returns 0 and clears ok instead of failing, so callers can read several
// fields and check ok once.
struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  bool ok = true;

  bool More() const { return ok && at < bytes.size(); }
  uint8_t Byte() {
    if (at >= bytes.size()) {
      ok = false;
      return 0;
    }
    return bytes[at++];
  }
  uint32_t BigEndian(int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | Byte();
    return v;
  }
  // Seven bits a byte, the high bit set on every byte but the last: 0x81 0x00 gives 128. A fifth
  // continuation byte marks the data damaged.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    ok = false;
    return 0;
  }
  void Skip(uint32_t count) {
    if (count > bytes.size() - at)
      ok = false;
    else
      at += count;
  }
  bool Tag(const char* tag) {
    if (bytes.size() - at < 4 || !std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(at)))
      return false;
    at += 4;
    return true;
  }
};

struct TempoChange {
  int64_t tick;
  int32_t microseconds;
};

// Walks one track, noting tempo changes; returns its length in ticks, or -1 when damaged.
int64_t ReadTrack(std::span<const uint8_t> track, std::vector<TempoChange>& tempos) {
  Reader r{track};
  int64_t tick = 0;
  uint8_t running = 0;
  while (r.More()) {
    tick += r.VarLen();
    uint8_t status = r.Byte();
    // A data byte where a status is due repeats the last channel status; meta and system exclusive
    // events clear it, so such a byte right after them is damage.
    if (status < 0x80) {
      if (!running) return -1;
      status = running;
      --r.at;  // the byte was the first data byte
    }
    if (status == 0xFF) {
      const uint8_t type = r.Byte();
      const uint32_t length = r.VarLen();
      // Set Tempo carries three bytes of microseconds per quarter note; a zero tempo is dropped,
      // and the tick recorded is counted from the track's start.
      if (type == 0x51 && length == 3 && r.at + 3 <= track.size()) {
        const auto us = static_cast<int32_t>(r.BigEndian(3));
        if (us > 0) tempos.push_back({tick, us});
      } else {
        r.Skip(length);
      }
      running = 0;
      // End of track stops the walk even when bytes follow it in the chunk.
      if (type == 0x2F) break;
    } else if (status == 0xF0 || status == 0xF7) {
      r.Skip(r.VarLen());
      running = 0;
    } else if (status >= 0xF0) {
      return -1;  // real-time and common messages have no place in a file
    } else {
      running = status;
      // Program change and channel pressure carry one data byte; the other channel messages carry
      // two.
      r.Skip((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2);
    }
  }
  return r.ok ? tick : -1;
}

}  // namespace

double MidiTimeline::SecondsAt(int32_t tick) const {
  auto s = std::upper_bound(segments.begin(), segments.end(), tick,
                            [](int32_t t, const Segment& seg) { return t < seg.tick; });
  // A tick before the first segment uses the first. At 96 ticks a quarter and the default tempo,
  // tick 192 gives 192 * 0.5 / 96 = 1 s.
  const Segment& seg = *(s == segments.begin() ? s : s - 1);
  return seg.seconds + (tick - seg.tick) * seg.secondsPerTick;
}

int32_t MidiTimeline::TickAt(double seconds) const {
  if (seconds <= 0) return 0;
  auto s = std::upper_bound(segments.begin(), segments.end(), seconds,
                            [](double t, const Segment& seg) { return t < seg.seconds; });
  const Segment& seg = *(s == segments.begin() ? s : s - 1);
  // A hair of slack so that a time computed from a tick gives that tick back.
  const double ticks = std::floor((seconds - seg.seconds) / seg.secondsPerTick + 1e-6);
  // Clamped so that a time far past the end still fits in a tick.
  return static_cast<int32_t>(std::min<double>(seg.tick + ticks, INT32_MAX));
}

std::optional<MidiTimeline> ReadMidiTimeline(std::span<const uint8_t> bytes) {
  Reader r{bytes};
  if (!r.Tag("MThd")) return std::nullopt;
  const uint32_t headerLength = r.BigEndian(4);
  if (headerLength < 6) return std::nullopt;
  const uint32_t format = r.BigEndian(2);
  r.BigEndian(2);  // the track count; the chunks themselves are what counts
  const uint32_t division = r.BigEndian(2);
  r.Skip(headerLength - 6);
  // A division of zero is refused because every conversion divides by it.
  if (!r.ok || format > 1 || (division & 0x7FFF) == 0) return std::nullopt;

  std::vector<TempoChange> tempos;
  int64_t total = 0;
  int tracks = 0;
  while (r.at + 8 <= bytes.size()) {
    const bool isTrack = r.Tag("MTrk");
    // Chunks with other tags are stepped over by their length.
    if (!isTrack) r.at += 4;
    const uint32_t length = r.BigEndian(4);
    if (length > bytes.size() - r.at) return std::nullopt;
    if (isTrack) {
      const int64_t ticks = ReadTrack(bytes.subspan(r.at, length), tempos);
      if (ticks < 0) return std::nullopt;
      total = std::max(total, ticks);
      ++tracks;
    }
    r.at += length;
  }
  if (tracks == 0 || total > INT32_MAX) return std::nullopt;

  MidiTimeline t;
  t.totalTicks = static_cast<int32_t>(total);
  if (division & 0x8000) {
    // SMPTE time: frames a second times ticks a frame; tempo changes do not apply.
    const int framesPerSecond = -static_cast<int8_t>(division >> 8);
    const int ticksPerFrame = static_cast<int>(division & 0xFF);
    if (framesPerSecond <= 0 || ticksPerFrame == 0) return std::nullopt;
    t.segments = {{0, 0.0, 1.0 / (framesPerSecond * ticksPerFrame)}};
    return t;
  }
  const double ticksPerQuarter = division;
  // Changes from all tracks merge by tick; the stable sort keeps file order among equal ticks, so
  // the loop below lets the later one win.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  t.segments = {{0, 0.0, kDefaultTempo / 1e6 / ticksPerQuarter}};
  for (const TempoChange& c : tempos) {
    if (c.tick > INT32_MAX) break;
    const auto tick = static_cast<int32_t>(c.tick);
    const double spt = c.microseconds / 1e6 / ticksPerQuarter;
    if (t.segments.back().tick == tick) {
      t.segments.back().secondsPerTick = spt;  // the later of two changes on one tick wins
    } else {
      // Each segment starts at the time the map built so far gives for its tick, so time runs on
      // without jumps: at 96 ticks a quarter, a change at tick 96 starts at 0.5 s.
      t.segments.push_back({tick, t.SecondsAt(tick), spt});
    }
  }
  return t;
}

void MidiClock::Load(MidiTimeline timeline) {
  timeline_ = std::move(timeline);
  // A loaded piece starts out stopped at tick 0.
  playing_ = false;
  stoppedAt_ = 0;
}

void MidiClock::Play(int32_t fromTick, double now) {
  playing_ = true;
  // The start tick becomes the piece's own time once; Tick then adds the time elapsed since now
  // and converts back through the map.
  startSeconds_ = timeline_.SecondsAt(fromTick);
  startedAt_ = now;
}

void MidiClock::Stop(double now) {
  // The position is taken while playing_ is still set, because once it is cleared Tick reports
  // stoppedAt_.
  stoppedAt_ = Tick(now);
  playing_ = false;
}

int32_t MidiClock::Tick(double now) const {
  return playing_ ? timeline_.TickAt(startSeconds_ + (now - startedAt_)) : stoppedAt_;
}

}  // namespace nw
