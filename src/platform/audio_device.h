#pragma once
#include <cstdint>

namespace nw {

constexpr int kOneShotSlots = 28;   // fire-and-forget effects, taken in rotation
constexpr int kNumberedSlots = 13;  // sounds that must not pile up on themselves
constexpr int kSoundChannels = kNumberedSlots + kOneShotSlots;

// The music's master volume (hundredths of a dB) at which a piece sits at its normal level
// under the effects: the volume the game sets at 50 %.
constexpr int kNormalMusicVolume = -900;

// One slot of one of the two banks; slots count from 1.
struct SoundSlot {
  bool numbered = false;
  int slot = 1;
};

// The numbered bank takes the first channels, the one-shot bank the rest.
constexpr int ChannelOf(SoundSlot s) { return s.numbered ? s.slot - 1 : kNumberedSlots + s.slot - 1; }

enum class AudioLoad { Ok, Missing, Damaged };

// The sound card and the music synthesizer as the sound and music routines see them. The
// game's rules (slot rotation, pause flags, music offsets, the loop timer, fades) live in
// those routines; a device only plays what it is told. Each platform has one: the real one
// mixes through SDL2_mixer and FluidSynth, the headless one keeps time on the virtual clock
// and writes down every call.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // From the window's Load to the exits. Without a sound card or instruments the game
  // carries on silently; Close may be called more than once.
  virtual void Open() = 0;
  virtual void Close() = 0;

  // Effects. LoadSound puts the file's sound into the slot, cutting off what the slot was
  // playing. StartSound plays it once from its beginning, centred, attenuated by
  // `attenuation` hundredths of a dB (0 = full, -10000 = silent). HaltSound stops it and
  // rewinds it; PauseSound keeps its place; ResumeSound plays a paused sound on from that
  // place (one that has finished stays finished).
  virtual AudioLoad LoadSound(SoundSlot slot, const char* file) = 0;
  virtual void StartSound(SoundSlot slot, int attenuation) = 0;
  virtual void HaltSound(SoundSlot slot) = 0;
  virtual void PauseSound(SoundSlot slot) = 0;
  virtual void ResumeSound(SoundSlot slot) = 0;
  virtual bool SoundPlaying(SoundSlot slot) = 0;  // audible now: not paused, not finished

  // Music: one Standard MIDI File at a time, positions in the file's own ticks.
  // LoadMusic replaces the piece; StartMusic plays it once from `fromTick` (`loop` says
  // only whether the game will start it again when it ends); HaltMusic stops it at once,
  // silencing every note, and keeps its place; ResetMusic forgets the piece and puts the
  // synthesizer back to its start-up state.
  virtual AudioLoad LoadMusic(const char* file) = 0;
  virtual void StartMusic(int32_t fromTick, bool loop) = 0;
  virtual void HaltMusic() = 0;
  virtual void ResetMusic() = 0;
  virtual int32_t MusicTime() = 0;    // where the piece is now
  virtual int32_t MusicLength() = 0;  // its length in ticks
  virtual bool MusicPlaying() = 0;    // started and not yet at its end
  // The master volume in hundredths of a dB; kNormalMusicVolume is the normal level.
  virtual void SetMusicVolume(int volume) = 0;
};

}  // namespace nw
