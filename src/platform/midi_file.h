#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nw {

// How a Standard MIDI File's ticks fall in time: its length and its tempo map.
struct MidiTimeline {
  struct Segment {
    int32_t tick = 0;    // where this tempo starts
    double seconds = 0;  // the time at that tick
    double secondsPerTick = 0;
  };
  int32_t totalTicks = 0;  // the end of the longest track
  std::vector<Segment> segments{{0, 0.0, 0.5 / 96}};

  double SecondsAt(int32_t tick) const;
  // The last whole tick reached after `seconds`; past the end the last tempo runs on.
  int32_t TickAt(double seconds) const;
};

// The timeline of a Standard MIDI File (format 0 or 1, metrical or SMPTE division);
// nothing when the bytes are not one.
std::optional<MidiTimeline> ReadMidiTimeline(std::span<const uint8_t> bytes);

// A piece played on a clock instead of a synthesizer: it is wherever its tempo map says
// after the time it has been playing. Times are seconds on any steady clock.
class MidiClock {
 public:
  void Load(MidiTimeline timeline);
  void Play(int32_t fromTick, double now);
  void Stop(double now);
  int32_t Tick(double now) const;
  bool Playing(double now) const { return playing_ && Tick(now) < timeline_.totalTicks; }
  const MidiTimeline& Timeline() const { return timeline_; }

 private:
  MidiTimeline timeline_;
  bool playing_ = false;
  int32_t stoppedAt_ = 0;
  double startSeconds_ = 0;  // the piece's own time where it started
  double startedAt_ = 0;     // the clock's time when it started
};

}  // namespace nw
