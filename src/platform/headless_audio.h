#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio_device.h"
#include "platform/midi_file.h"
#include "platform/platform.h"

namespace nw {

// One thing the game asked of the sound card, as the headless one writes it down.
struct AudioCall {
  enum class Op {
    Open,
    Close,
    StartSound,
    HaltSound,
    PauseSound,
    ResumeSound,
    StartMusic,
    HaltMusic,
    ResetMusic,
    MusicVolume,
  };
  Op op = Op::Open;
  double time = 0;    // seconds on the platform's clock
  std::string file;   // the sound or the piece
  SoundSlot slot;     // which slot a sound call is about
  int volume = 0;     // hundredths of a dB: a sound's attenuation, or the music's master volume
  int32_t tick = 0;   // music: where it started or stopped
  bool loop = false;  // music: the game will start it again when it ends
};

// A sound card without sound: it keeps every call for tests to look at and plays on the
// platform's clock, so that what a player would hear can be checked in virtual time. An
// effect lasts as long as its wave file says; music moves on by its file's tempo map.
class HeadlessAudio : public AudioDevice {
 public:
  explicit HeadlessAudio(Platform& clock) : clock_(&clock) {}

  const std::vector<AudioCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  bool IsOpen() const { return open_; }
  // The file last loaded into a slot, and how far into it the player is (0 when stopped).
  std::string_view SoundIn(SoundSlot slot) const {
    return channels_[static_cast<size_t>(ChannelOf(slot))].file;
  }
  double SoundPosition(SoundSlot slot);
  // The piece loaded now (empty when none), where it is in seconds, and the master volume.
  const std::string& MusicIn() const { return music_; }
  double MusicSeconds();
  int MusicVolumeNow() const { return volume_; }

  void Open() override;
  void Close() override;
  AudioLoad LoadSound(SoundSlot slot, const char* file) override;
  void StartSound(SoundSlot slot, int attenuation) override;
  void HaltSound(SoundSlot slot) override;
  void PauseSound(SoundSlot slot) override;
  void ResumeSound(SoundSlot slot) override;
  bool SoundPlaying(SoundSlot slot) override;
  AudioLoad LoadMusic(const char* file) override;
  void StartMusic(int32_t fromTick, bool loop) override;
  void HaltMusic() override;
  void ResetMusic() override;
  int32_t MusicTime() override;
  int32_t MusicLength() override { return clockPlayer_.Timeline().totalTicks; }
  bool MusicPlaying() override;
  void SetMusicVolume(int volume) override;

 private:
  struct Channel {
    enum class State { Idle, Playing, Paused };
    std::string file;
    double length = 0;  // seconds
    State state = State::Idle;
    double position = 0;  // seconds played before startedAt
    double startedAt = 0;
  };

  double Now() const;
  Channel& ChannelAt(SoundSlot slot) { return channels_[static_cast<size_t>(ChannelOf(slot))]; }
  // A playing sound that has run to its end stops, back at its beginning.
  void Settle(Channel& c, double now);
  void Record(AudioCall::Op op, std::string_view file = {}, SoundSlot slot = {}, int volume = 0,
              int32_t tick = 0, bool loop = false);

  Platform* clock_;
  bool open_ = false;
  std::vector<AudioCall> calls_;
  std::array<Channel, kSoundChannels> channels_{};
  std::vector<std::pair<std::string, double>> lengths_;  // wave files read so far
  std::string music_;
  bool musicLoaded_ = false;
  MidiClock clockPlayer_;
  int volume_ = kNormalMusicVolume;
};

}  // namespace nw
