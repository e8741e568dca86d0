/*
 * Tests the readers for MIDI and wave files on bytes the audio fixtures build in memory. The MIDI
 * timeline must convert between ticks and seconds across tempo changes and in SMPTE time, and must
 * refuse malformed files. Wave duration is read from the header, past a padded extra chunk, and
 * must be refused when the header is missing or the bytes are not a wave.
 */
#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "platform/midi_file.h"
#include "platform/wave_file.h"

namespace nw {
namespace {

using test::MidiFile;
using test::MidiTrack;

TEST(MidiTimeline, FollowsTheTempoMapAcrossTracks) {
  // 480 ticks a beat; 120 beats a minute for two beats, then 60; the notes run longest.
  MidiTrack tempo;
  // The tempo track ends at tick 960 while the notes run on to 2400, so the total comes from the
  // longest track.
  tempo.Tempo(0, 500000).Tempo(960, 1000000).End(0);
  MidiTrack notes;
  // A system-exclusive event with length byte 2, then a note-on whose follower at tick 1920 reuses
  // its status by running status.
  notes.Event(0, {0xF0, 2, 0x7E, 0xF7})
      .Event(0, {0x90, 60, 90})
      .Event(1920, {62, 90})
      .Event(480, {0x80, 60, 0})
      .End(0);
  auto t = ReadMidiTimeline(MidiFile(480, {tempo, notes}));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->totalTicks, 2400);
  // 960 ticks are two beats at 0.5 s each; tick 1920 adds two beats at 1 s each, giving 3.
  EXPECT_DOUBLE_EQ(t->SecondsAt(960), 1.0);
  EXPECT_DOUBLE_EQ(t->SecondsAt(1920), 3.0);
  EXPECT_EQ(t->TickAt(2.0), 1440);
  EXPECT_EQ(t->TickAt(10.0), 960 + 9 * 480);  // the last tempo runs on past the end
  for (int32_t tick : {0, 1, 959, 960, 961, 2399, 2400})
    EXPECT_EQ(t->TickAt(t->SecondsAt(tick)), tick) << tick;
}

TEST(MidiTimeline, SmpteTimeIgnoresTempo) {
  MidiTrack track;
  track.Tempo(0, 250000).Event(0, {0xC0, 5}).End(2000);
  // 25 frames of 40 ticks make 1000 ticks a second, so tick 500 is 0.5 s despite the tempo event.
  const uint16_t division = 0xE728;  // -25 frames a second, 40 ticks a frame
  auto t = ReadMidiTimeline(MidiFile(division, {track}));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->totalTicks, 2000);
  EXPECT_DOUBLE_EQ(t->SecondsAt(500), 0.5);
}

TEST(MidiTimeline, RefusesWhatIsNotAMidiFile) {
  MidiTrack good;
  good.Event(0, {0x90, 60, 90}).End(96);
  const std::vector<uint8_t> file = MidiFile(96, {good});

  MidiTrack noStatus;
  noStatus.Event(0, {60, 90}).End(0);
  std::vector<uint8_t> format2 = file;
  // Byte 9 is the low byte of the format, bytes 12 and 13 hold the division, and byte 21 is the
  // low byte of the first track's length.
  format2[9] = 2;
  std::vector<uint8_t> zeroDivision = file;
  zeroDivision[12] = zeroDivision[13] = 0;
  std::vector<uint8_t> trackTooLong = file;
  trackTooLong[21] += 10;
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"empty", {}},
      {"a wave", test::SineWave(0.01)},
      {"header only", std::vector<uint8_t>(file.begin(), file.begin() + 14)},
      {"cut short", std::vector<uint8_t>(file.begin(), file.end() - 2)},
      {"data without a status", MidiFile(96, {noStatus})},
      {"format 2", format2},
      {"no division", zeroDivision},
      {"track longer than the file", trackTooLong},
  };
  EXPECT_TRUE(ReadMidiTimeline(file));
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(ReadMidiTimeline(bytes)) << what;
}

TEST(WaveDuration, ReadsTheLengthFromTheHeader) {
  EXPECT_DOUBLE_EQ(*WaveDuration(test::SineWave(0.5, 22050)), 0.5);
  EXPECT_DOUBLE_EQ(*WaveDuration(test::SineWave(0.25, 44100)), 0.25);

  // An odd-sized chunk before the data is padded to an even length.
  std::vector<uint8_t> listed = test::SineWave(0.1, 22050);
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the data chunk starts, after the 12-byte RIFF header and the 24-byte fmt
  // chunk.
  listed.insert(listed.begin() + 36, list.begin(), list.end());
  EXPECT_NEAR(*WaveDuration(listed), 0.1, 1e-9);

  std::vector<uint8_t> noFormat = test::SineWave(0.1);
  noFormat.erase(noFormat.begin() + 12, noFormat.begin() + 36);
  EXPECT_FALSE(WaveDuration(noFormat));
  EXPECT_FALSE(WaveDuration(test::ChordPiece(1)));
  EXPECT_FALSE(WaveDuration(std::vector<uint8_t>{'R', 'I', 'F', 'F'}));
}

}  // namespace
}  // namespace nw
