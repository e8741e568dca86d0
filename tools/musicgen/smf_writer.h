#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace nw::musicgen {

// One track chunk under construction. Events may be added in any order: Encode sorts them by
// tick and, within a tick, puts meta and setup first, then releases, then controllers, then new
// notes, so a note struck again on the same key is not cut off by its own release.
class TrackWriter {
 public:
  void Name(std::string_view text);
  void Tempo(int tick, int microsPerQuarter);
  void TimeSignature(int tick, int numerator, int denominator);
  void KeySignature(int tick, int sharps, bool minor);
  void Program(int tick, int channel, int program);
  void Control(int tick, int channel, int controller, int value);
  // A note from tick to tick + length; its release is a note-on of velocity 0, which keeps the
  // status byte running through long stretches of notes.
  void Note(int tick, int length, int channel, int pitch, int velocity);

  // The chunk body (without "MTrk" and length), ending with end-of-track at endTick.
  std::vector<uint8_t> Encode(int endTick) const;

 private:
  enum Rank { kSetup, kRelease, kControl, kStrike };
  struct Event {
    int tick;
    Rank rank;
    int order;
    std::vector<uint8_t> data;
  };
  void Add(int tick, Rank rank, std::vector<uint8_t> data);
  std::vector<Event> events_;
};

// A format 1 Standard MIDI File: the first track is the conductor (tempo, metre, key).
std::vector<uint8_t> EncodeSmf(int ticksPerQuarter, const std::vector<TrackWriter>& tracks, int endTick);

}  // namespace nw::musicgen
