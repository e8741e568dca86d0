// The soundtrack as the build composes it into adat/bgm/: every piece a clean Standard MIDI
// File that a General MIDI synthesizer plays, loops or ends where the game expects.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/midi_file.h"

namespace nw {
namespace {

// What a strict walk through one file finds; `damage` says where it stopped if it is not
// well formed.
struct MidiCheck {
  std::string damage;
  int format = -1;
  int division = 0;
  int trackCount = 0;
  int noteCount = 0;
  int lastEndTick = 0;        // the latest end-of-track
  bool tempoAtStart = false;  // a tempo meta event at tick 0
  int beatsPerBar = 4;        // from the time signature at tick 0
  int beatUnit = 4;
  int hangingNotes = 0;           // struck and never released before the track ended
  int notesBeforeInstrument = 0;  // a channel sounding before it chose its program
};

class StrictReader {
 public:
  explicit StrictReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  MidiCheck Read() {
    if (!Tag("MThd") || Big(4) != 6) return Fail("no MThd header of 6 bytes");
    check_.format = static_cast<int>(Big(2));
    const uint32_t declaredTracks = Big(2);
    check_.division = static_cast<int>(Big(2));
    if (check_.division <= 0 || check_.division >= 0x8000) return Fail("not a ticks-per-quarter division");
    while (ok_ && at_ < bytes_.size()) {
      if (!Tag("MTrk")) return Fail("a chunk that is not MTrk");
      const uint32_t length = Big(4);
      if (!ok_ || length > bytes_.size() - at_) return Fail("a track longer than the file");
      ReadTrack(at_ + length);
      if (!check_.damage.empty()) return check_;
      ++check_.trackCount;
    }
    if (!ok_) return Fail("the file ends inside a chunk header");
    if (static_cast<uint32_t>(check_.trackCount) != declaredTracks)
      return Fail("track count differs from MThd");
    return check_;
  }

 private:
  MidiCheck Fail(const std::string& what) {
    if (check_.damage.empty()) check_.damage = what + " (byte " + std::to_string(at_) + ")";
    return check_;
  }
  uint8_t Byte() {
    if (at_ >= bytes_.size()) {
      ok_ = false;
      return 0;
    }
    return bytes_[at_++];
  }
  uint32_t Big(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
    return value;
  }
  bool Tag(const char* tag) {
    if (bytes_.size() - at_ < 4 || !std::equal(tag, tag + 4, bytes_.begin() + static_cast<long>(at_)))
      return false;
    at_ += 4;
    return true;
  }
  // A variable-length quantity of at most four bytes.
  uint32_t VarLength() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    ok_ = false;
    return 0;
  }

  void ReadTrack(size_t end) {
    int tick = 0;
    uint8_t running = 0;
    bool ended = false;
    std::map<int, int> sounding;  // channel * 128 + key -> strikes not yet released
    std::array<bool, 16> hasProgram{};
    while (at_ < end && !ended) {
      tick += static_cast<int>(VarLength());
      uint8_t status = Byte();
      if (!ok_ || at_ > end) {
        Fail("an event runs past its track");
        return;
      }
      if (status < 0x80) {
        if (running == 0) {
          Fail("a data byte with no running status");
          return;
        }
        status = running;
        --at_;
      }
      if (status == 0xFF) {
        running = 0;
        const uint8_t type = Byte();
        const uint32_t length = VarLength();
        if (!ok_ || length > end - at_) {
          Fail("a meta event longer than its track");
          return;
        }
        if (type == 0x51) {
          if (length != 3) {
            Fail("a tempo that is not 3 bytes");
            return;
          }
          if (tick == 0) check_.tempoAtStart = true;
        } else if (type == 0x58 && tick == 0) {
          if (length != 4) {
            Fail("a time signature that is not 4 bytes");
            return;
          }
          check_.beatsPerBar = bytes_[at_];
          check_.beatUnit = 1 << bytes_[at_ + 1];
        } else if (type == 0x2F) {
          ended = true;
        }
        at_ += length;
      } else if (status == 0xF0 || status == 0xF7) {
        running = 0;
        const uint32_t length = VarLength();
        if (!ok_ || length > end - at_) {
          Fail("a system-exclusive event longer than its track");
          return;
        }
        at_ += length;
      } else if (status > 0xF0) {
        Fail("a real-time or common message in a file");
        return;
      } else {
        running = status;
        const int kind = status & 0xF0;
        const int channel = status & 0x0F;
        const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        uint8_t data[2] = {0, 0};
        for (int i = 0; i < dataBytes; ++i) {
          data[i] = Byte();
          if (data[i] >= 0x80) {
            Fail("a data byte with its top bit set");
            return;
          }
        }
        const int key = channel * 128 + data[0];
        if (kind == 0xC0) hasProgram[channel] = true;
        if (kind == 0x90 && data[1] > 0) {
          ++sounding[key];
          ++check_.noteCount;
          if (!hasProgram[channel]) ++check_.notesBeforeInstrument;
        } else if ((kind == 0x80 || kind == 0x90) && sounding[key] > 0) {
          --sounding[key];
        }
      }
    }
    if (!ended || at_ != end) {
      Fail(ended ? "bytes after the end of the track" : "a track without end-of-track");
      return;
    }
    for (const auto& [key, count] : sounding) check_.hangingNotes += count;
    check_.lastEndTick = std::max(check_.lastEndTick, tick);
  }

  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
  bool ok_ = true;
  MidiCheck check_;
};

std::vector<uint8_t> ReadPiece(int number) {
  std::ifstream in(std::filesystem::path(NW_ADAT_DIR) / "bgm" / (std::to_string(number) + ".dat"),
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr int kPieces = 34;

TEST(MusicFiles, EveryPieceIsAWellFormedGeneralMidiFile) {
  for (int n = 0; n < kPieces; ++n) {
    SCOPED_TRACE("piece " + std::to_string(n));
    const std::vector<uint8_t> bytes = ReadPiece(n);
    ASSERT_FALSE(bytes.empty()) << "missing or empty";
    const MidiCheck c = StrictReader(bytes).Read();
    EXPECT_EQ(c.damage, "");
    EXPECT_EQ(c.format, 1);
    EXPECT_GE(c.trackCount, 2);  // the conductor and at least one player
    EXPECT_TRUE(c.tempoAtStart);
    EXPECT_GT(c.noteCount, 100);
    EXPECT_EQ(c.hangingNotes, 0);
    EXPECT_EQ(c.notesBeforeInstrument, 0);
    // A looped piece starts again at once, so it must stop on a bar line.
    const int barTicks = c.division * 4 * c.beatsPerBar / c.beatUnit;
    EXPECT_EQ(c.lastEndTick % barTicks, 0) << c.lastEndTick << " ticks, bars of " << barTicks;
  }
}

// The opening waits for piece 8, the ending's balloon flight hands over to piece 26 after
// about 24 s, and the credits wait for piece 26: those lengths are fixed. The rest loop.
TEST(MusicFiles, EachPieceLastsAsLongAsItsPlaceNeeds) {
  struct Span {
    int piece;
    double from, to;  // seconds
  };
  constexpr Span kFixed[] = {{8, 49, 54}, {26, 102, 108}, {33, 23, 26}};
  for (int n = 0; n < kPieces; ++n) {
    Span span{n, 60, 180};
    for (const Span& fixed : kFixed) {
      if (fixed.piece == n) span = fixed;
    }
    const std::vector<uint8_t> bytes = ReadPiece(n);
    const auto timeline = ReadMidiTimeline(bytes);
    if (!timeline) {
      ADD_FAILURE() << "piece " << n << " has no timeline";
      continue;
    }
    const double seconds = timeline->SecondsAt(timeline->totalTicks);
    EXPECT_GE(seconds, span.from) << "piece " << n;
    EXPECT_LE(seconds, span.to) << "piece " << n;
  }
}

TEST(MusicFiles, TheStrictReaderCatchesDamage) {
  // Conductor with tempo and end; one player choosing a piano, one note, end.
  const std::vector<uint8_t> good = {
      'M', 'T', 'h', 'd', 0,    0,    0, 6,    0,    1,    0,    2,    0x01, 0xE0, 'M', 'T',  'r',  'k', 0,
      0,   0,   11,  0,   0xFF, 0x51, 3, 0x07, 0xA1, 0x20, 0,    0xFF, 0x2F, 0,    'M', 'T',  'r',  'k', 0,
      0,   0,   15,  0,   0xC0, 0,    0, 0x90, 60,   90,   0x8F, 0x00, 60,   0,    0,   0xFF, 0x2F, 0};
  MidiCheck c = StrictReader(good).Read();
  EXPECT_EQ(c.damage, "");
  EXPECT_EQ(c.noteCount, 1);
  EXPECT_EQ(c.lastEndTick, 1920);
  EXPECT_EQ(c.hangingNotes, 0);

  auto damaged = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> bytes = good;
    bytes[at] = value;
    return StrictReader(bytes).Read();
  };
  EXPECT_NE(damaged(50, 61).hangingNotes, 0);             // the release names another key
  EXPECT_NE(damaged(42, 0xD0).notesBeforeInstrument, 0);  // channel pressure, not a program
  EXPECT_NE(damaged(23, 0x51).damage, "");                // data where the first status belongs
  EXPECT_NE(damaged(54, 0x01).damage, "");                // end-of-track turned into a text event
  std::vector<uint8_t> cut(good.begin(), good.end() - 2);
  EXPECT_NE(StrictReader(cut).Read().damage, "");
}

}  // namespace
}  // namespace nw
