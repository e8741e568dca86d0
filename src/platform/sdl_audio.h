#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_device.h"

namespace nw {

// The real sound card: SDL2_mixer channels for the effects (the numbered bank on the first
// 13 channels, the one-shot bank on the other 28) and FluidSynth rendering the music into
// SDL2_mixer's music hook. Without a sound card it falls back to SDL's silent driver;
// without a SoundFont the music keeps its time on the clock but makes no sound.
class SdlAudio : public AudioDevice {
 public:
  // The SoundFonts tried in turn for the music's instruments.
  explicit SdlAudio(std::vector<std::string> soundFonts = DefaultSoundFonts());
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The larger FluidR3 General MIDI set when installed, else TimGM6mb (or whatever the
  // system's default General MIDI SoundFont is).
  static std::vector<std::string> DefaultSoundFonts();

  bool HasSoundCard() const;
  bool HasInstruments() const;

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
  int32_t MusicLength() override;
  bool MusicPlaying() override;
  void SetMusicVolume(int volume) override;

  struct State;

 private:
  std::unique_ptr<State> s_;
};

}  // namespace nw
