#pragma once
// Tiny sound and music files written by the tests themselves, and a game whose data folder
// holds them.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "platform/headless_audio.h"
#include "platform/sound.h"
#include "support.h"

namespace nw::test {

inline void PutLittle(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 16-bit mono wave of a sine tone.
inline std::vector<uint8_t> SineWave(double seconds, int rate = 22050, double hertz = 440,
                                     double level = 0.5) {
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
  PutLittle(w, 36 + frames * 2, 4);
  for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<uint8_t>(c));
  PutLittle(w, 16, 4);
  PutLittle(w, 1, 2);  // PCM
  PutLittle(w, 1, 2);  // mono
  PutLittle(w, static_cast<uint32_t>(rate), 4);
  PutLittle(w, static_cast<uint32_t>(rate * 2), 4);
  PutLittle(w, 2, 2);
  PutLittle(w, 16, 2);
  for (char c : std::string("data")) w.push_back(static_cast<uint8_t>(c));
  PutLittle(w, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    const double v = level * std::sin(2 * std::numbers::pi * hertz * i / rate);
    PutLittle(w, static_cast<uint32_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
  }
  return w;
}

// One track of a Standard MIDI File, event by event.
struct MidiTrack {
  std::vector<uint8_t> bytes;

  MidiTrack& Event(uint32_t delta, std::initializer_list<uint8_t> data) {
    uint8_t v[5];
    int n = 0;
    v[n++] = delta & 0x7F;
    while (delta >>= 7) v[n++] = 0x80 | (delta & 0x7F);
    while (n) bytes.push_back(v[--n]);
    bytes.insert(bytes.end(), data);
    return *this;
  }
  MidiTrack& Tempo(uint32_t delta, uint32_t microsecondsPerQuarter) {
    const uint32_t t = microsecondsPerQuarter;
    return Event(delta, {0xFF, 0x51, 3, static_cast<uint8_t>(t >> 16), static_cast<uint8_t>(t >> 8),
                         static_cast<uint8_t>(t)});
  }
  MidiTrack& End(uint32_t delta) { return Event(delta, {0xFF, 0x2F, 0}); }
};

inline std::vector<uint8_t> MidiFile(int division, const std::vector<MidiTrack>& tracks) {
  std::vector<uint8_t> f = {'M',
                            'T',
                            'h',
                            'd',
                            0,
                            0,
                            0,
                            6,
                            0,
                            static_cast<uint8_t>(tracks.size() > 1 ? 1 : 0),
                            0,
                            static_cast<uint8_t>(tracks.size()),
                            static_cast<uint8_t>(division >> 8),
                            static_cast<uint8_t>(division)};
  for (const MidiTrack& t : tracks) {
    for (char c : std::string("MTrk")) f.push_back(static_cast<uint8_t>(c));
    const auto n = static_cast<uint32_t>(t.bytes.size());
    for (int shift = 24; shift >= 0; shift -= 8) f.push_back(static_cast<uint8_t>(n >> shift));
    f.insert(f.end(), t.bytes.begin(), t.bytes.end());
  }
  return f;
}

// A piano striking a chord on every beat for `seconds`, at `bpm`, 96 ticks a beat: enough
// for the synthesizer to make itself heard the whole way through.
inline std::vector<uint8_t> ChordPiece(double seconds, int bpm = 100) {
  MidiTrack t;
  t.Tempo(0, static_cast<uint32_t>(60'000'000 / bpm)).Event(0, {0xC0, 0});
  const int beats = static_cast<int>(std::lround(seconds * bpm / 60));
  for (int i = 0; i < beats; ++i) {
    t.Event(0, {0x90, 60, 100}).Event(0, {64, 100}).Event(0, {67, 100});  // running status
    t.Event(90, {0x80, 60, 0}).Event(0, {64, 0}).Event(0, {67, 0});
    t.Event(6, {0xB0, 7, 127});  // marks the end of the beat
  }
  t.End(0);
  return MidiFile(96, {t});
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A headless game whose data folder is a fresh folder of test sounds and music, with the
// sound objects set up as the window's Load does.
struct AudioGame : HeadlessGame {
  explicit AudioGame(Script script = {}) : HeadlessGame(std::move(script)) {
    main().paths.adat = adat.path();
    StartAudio(main());
  }
  TempDir adat;
  void Sound(const std::string& name, double seconds) {
    WriteBytes(adat.path() / "sfx" / (name + ".dat"), SineWave(seconds));
  }
  void Music(int piece, const std::vector<uint8_t>& bytes) {
    WriteBytes(adat.path() / "bgm" / (std::to_string(piece) + ".dat"), bytes);
  }
  HeadlessAudio& audio() { return platform.Sound(); }
  double Now() { return static_cast<double>(platform.Counter()) / HeadlessPlatform::kFrequency; }
  std::vector<AudioCall> CallsOf(AudioCall::Op op) {
    std::vector<AudioCall> out;
    for (const AudioCall& c : platform.Sound().Calls())
      if (c.op == op) out.push_back(c);
    return out;
  }
};

}  // namespace nw::test
