#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <mutex>

#include "platform/files.h"
#include "platform/midi_file.h"

namespace nw {
namespace {

constexpr int kRate = 44100;
constexpr int kBlockFrames = 1024;  // about 23 ms a block
// FluidSynth's gain at the normal music level. TimGM6mb's instruments are quiet at
// FluidSynth's own 0.2: drums, bass, piano chords and a lead at forte measure about
// -31 dBFS RMS there and -18.5 dBFS at 0.8, which sits the music under the effects.
constexpr double kNormalGain = 0.8;
constexpr double kMaxGain = 10.0;  // FluidSynth's ceiling

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Readable(const char* file) { return ::access(file, R_OK) == 0; }

int MixerVolume(int attenuation) {
  const double scale = std::pow(10.0, std::min(attenuation, 0) / 2000.0);
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * scale));
}

float SynthGain(int volume) {
  return static_cast<float>(
      std::clamp(kNormalGain * std::pow(10.0, (volume - kNormalMusicVolume) / 2000.0), 0.0, kMaxGain));
}

struct CachedSound {
  std::string file;
  Mix_Chunk* chunk = nullptr;
};

}  // namespace

struct SdlAudio::State {
  std::vector<std::string> soundFonts;
  bool open = false;
  bool mixer = false;  // a sound device, real or SDL's silent one

  // Effects. Decoded sounds are kept for the whole run: the game plays a few dozen short
  // files again and again (the burner every frame), and reading each anew buys nothing.
  std::vector<CachedSound> cache;
  std::array<Mix_Chunk*, kSoundChannels> chunkOf{};
  std::array<bool, kSoundChannels> paused{};

  // Music. The audio thread renders the synthesizer inside the music hook; everything the
  // hook touches is behind this mutex, and no Mix_ call is ever made while holding it
  // (SDL holds its own audio lock around the hook).
  std::mutex mutex;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  bool playing = false;
  // Between a start and the first block rendered after it, FluidSynth still reports the
  // old position: the start position is the true one until then.
  bool awaitingRender = false;
  int32_t startTick = 0;
  int volume = kNormalMusicVolume;
  MidiTimeline timeline;
  MidiClock clock;  // keeps the music's time when there is nothing to hear it on
  bool loaded = false;

  static void Hook(void* self, Uint8* stream, int length);
  bool OpenMixer();
  void OpenSynth();
  bool Silent() const { return synth == nullptr; }
};

void SdlAudio::State::Hook(void* self, Uint8* stream, int length) {
  auto* s = static_cast<State*>(self);
  std::lock_guard lock(s->mutex);
  if (!s->synth) return;
  fluid_synth_write_s16(s->synth, length / 4, stream, 0, 2, stream, 1, 2);
  if (s->awaitingRender && s->player && fluid_player_get_status(s->player) == FLUID_PLAYER_PLAYING)
    s->awaitingRender = false;
}

bool SdlAudio::State::OpenMixer() {
  auto tryOpen = [] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: the music hook writes 16-bit stereo at kRate.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBlockFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  if (tryOpen()) return true;
  const std::string why = SDL_GetError();
  // SDL does not fall back by itself; its silent driver keeps every sound routine working.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::cerr << "netherway: no sound device (" << why << "); the game plays without sound\n";
  return tryOpen();
}

void SdlAudio::State::OpenSynth() {
  int rate = kRate;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // FluidSynth's warnings (a missing drum preset and the like) are no business of the player.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  for (const std::string& font : soundFonts) {
    if (!Readable(font.c_str())) continue;
    fluid_settings_t* st = new_fluid_settings();
    fluid_settings_setnum(st, "synth.sample-rate", rate);
    fluid_synth_t* syn = new_fluid_synth(st);
    if (syn && fluid_synth_sfload(syn, font.c_str(), 1) != FLUID_FAILED) {
      std::lock_guard lock(mutex);
      settings = st;
      synth = syn;
      fluid_synth_set_gain(synth, SynthGain(volume));
      return;
    }
    if (syn) delete_fluid_synth(syn);
    delete_fluid_settings(st);
  }
  std::cerr
      << "netherway: no General MIDI SoundFont found (install timgm6mb-soundfont); the music is silent\n";
}

SdlAudio::SdlAudio(std::vector<std::string> soundFonts) : s_(std::make_unique<State>()) {
  s_->soundFonts = std::move(soundFonts);
}

SdlAudio::~SdlAudio() { Close(); }

std::vector<std::string> SdlAudio::DefaultSoundFonts() {
  return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/soundfonts/default.sf2"};
}

bool SdlAudio::HasSoundCard() const { return s_->mixer; }

bool SdlAudio::HasInstruments() const { return s_->synth != nullptr; }

void SdlAudio::Open() {
  State& s = *s_;
  if (s.open) return;
  s.open = true;
  s.mixer = s.OpenMixer();
  if (!s.mixer) return;
  Mix_AllocateChannels(kSoundChannels);
  s.OpenSynth();
  if (s.synth) Mix_HookMusic(&State::Hook, &s);
}

void SdlAudio::Close() {
  State& s = *s_;
  if (!s.open) return;
  s.open = false;
  if (s.mixer) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
  }
  {
    std::lock_guard lock(s.mutex);
    if (s.player) delete_fluid_player(s.player);
    if (s.synth) delete_fluid_synth(s.synth);
    if (s.settings) delete_fluid_settings(s.settings);
    s.player = nullptr;
    s.synth = nullptr;
    s.settings = nullptr;
    s.playing = s.loaded = false;
  }
  for (CachedSound& c : s.cache) Mix_FreeChunk(c.chunk);
  s.cache.clear();
  s.chunkOf.fill(nullptr);
  s.paused.fill(false);
  if (s.mixer) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.mixer = false;
  }
}

AudioLoad SdlAudio::LoadSound(SoundSlot slot, const char* file) {
  State& s = *s_;
  const int channel = ChannelOf(slot);
  if (!s.mixer) return Readable(file) ? AudioLoad::Ok : AudioLoad::Missing;
  Mix_Chunk* chunk = nullptr;
  for (const CachedSound& c : s.cache)
    if (c.file == file) chunk = c.chunk;
  if (!chunk) {
    chunk = Mix_LoadWAV(file);
    if (!chunk) return Readable(file) ? AudioLoad::Damaged : AudioLoad::Missing;
    s.cache.push_back({file, chunk});
  }
  Mix_HaltChannel(channel);
  s.chunkOf[static_cast<size_t>(channel)] = chunk;
  s.paused[static_cast<size_t>(channel)] = false;
  return AudioLoad::Ok;
}

void SdlAudio::StartSound(SoundSlot slot, int attenuation) {
  State& s = *s_;
  const int channel = ChannelOf(slot);
  Mix_Chunk* chunk = s.chunkOf[static_cast<size_t>(channel)];
  if (!s.mixer || !chunk) return;
  // No panning is ever set, so every effect plays centred.
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MixerVolume(attenuation));
  Mix_PlayChannel(channel, chunk, 0);
  s.paused[static_cast<size_t>(channel)] = false;
}

void SdlAudio::HaltSound(SoundSlot slot) {
  if (!s_->mixer) return;
  Mix_HaltChannel(ChannelOf(slot));
  s_->paused[static_cast<size_t>(ChannelOf(slot))] = false;
}

void SdlAudio::PauseSound(SoundSlot slot) {
  const int channel = ChannelOf(slot);
  if (!s_->mixer || !Mix_Playing(channel)) return;
  Mix_Pause(channel);
  s_->paused[static_cast<size_t>(channel)] = true;
}

void SdlAudio::ResumeSound(SoundSlot slot) {
  State& s = *s_;
  const int channel = ChannelOf(slot);
  if (!s.mixer) return;
  if (s.paused[static_cast<size_t>(channel)]) {
    Mix_Resume(channel);
    s.paused[static_cast<size_t>(channel)] = false;
  }
}

bool SdlAudio::SoundPlaying(SoundSlot slot) {
  const int channel = ChannelOf(slot);
  return s_->mixer && Mix_Playing(channel) && !Mix_Paused(channel);
}

AudioLoad SdlAudio::LoadMusic(const char* file) {
  State& s = *s_;
  auto bytes = ReadWholeFile(file);
  if (!bytes) return AudioLoad::Missing;
  auto timeline = ReadMidiTimeline(*bytes);
  if (!timeline) return AudioLoad::Damaged;
  std::lock_guard lock(s.mutex);
  s.clock.Load(*timeline);
  if (s.player) delete_fluid_player(s.player);
  s.player = nullptr;
  if (s.synth) {
    s.player = new_fluid_player(s.synth);
    if (s.player) fluid_player_add_mem(s.player, bytes->data(), bytes->size());
  }
  s.timeline = std::move(*timeline);
  s.loaded = true;
  s.playing = s.awaitingRender = false;
  s.startTick = 0;
  return AudioLoad::Ok;
}

void SdlAudio::StartMusic(int32_t fromTick, bool) {
  State& s = *s_;
  std::lock_guard lock(s.mutex);
  if (!s.loaded) return;
  if (s.Silent()) {
    s.clock.Play(fromTick, Now());
  } else if (s.player) {
    // A seek made while the player stands takes effect as it starts.
    fluid_player_seek(s.player, fromTick);
    fluid_player_play(s.player);
  }
  s.playing = s.awaitingRender = true;
  s.startTick = fromTick;
}

void SdlAudio::HaltMusic() {
  State& s = *s_;
  std::lock_guard lock(s.mutex);
  if (s.Silent()) s.clock.Stop(Now());
  // Stopping the player releases its notes: they die away within a block, none hangs.
  if (s.player) fluid_player_stop(s.player);
  s.playing = false;
}

void SdlAudio::ResetMusic() {
  State& s = *s_;
  std::lock_guard lock(s.mutex);
  if (s.player) delete_fluid_player(s.player);
  s.player = nullptr;
  if (s.synth) fluid_synth_system_reset(s.synth);
  s.clock.Load({});
  s.timeline = {};
  s.loaded = s.playing = s.awaitingRender = false;
  s.startTick = 0;
}

int32_t SdlAudio::MusicTime() {
  State& s = *s_;
  std::lock_guard lock(s.mutex);
  if (s.Silent()) return s.clock.Tick(Now());
  if (!s.player) return 0;
  return s.awaitingRender ? s.startTick : fluid_player_get_current_tick(s.player);
}

int32_t SdlAudio::MusicLength() {
  std::lock_guard lock(s_->mutex);
  return s_->timeline.totalTicks;
}

bool SdlAudio::MusicPlaying() {
  State& s = *s_;
  std::lock_guard lock(s.mutex);
  if (s.Silent()) return s.loaded && s.clock.Playing(Now());
  if (!s.playing || !s.player) return false;
  if (s.awaitingRender) return true;
  // FluidSynth reports a finished piece as playing for a few seconds more while its last
  // notes ring out; the piece is over when its position reaches its length.
  return fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING &&
         fluid_player_get_current_tick(s.player) < s.timeline.totalTicks;
}

void SdlAudio::SetMusicVolume(int volume) {
  State& s = *s_;
  std::lock_guard lock(s.mutex);
  s.volume = volume;
  if (s.synth) fluid_synth_set_gain(s.synth, SynthGain(volume));
}

}  // namespace nw
