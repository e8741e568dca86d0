/*
 * Implements the recording sound card. Record appends each call with its time on the platform
 * clock, while the channels and a MidiClock track what would be heard. A channel's position is the
 * seconds played before startedAt plus the time elapsed since then. Settle runs before every
 * query, pause and resume, and retires a channel that has passed its length. Wave lengths are
 * cached per file in lengths_, so reloading a sound does not read it again.
 */
#include "platform/headless_audio.h"

#include "platform/files.h"
#include "platform/wave_file.h"

namespace nw {

double HeadlessAudio::Now() const {
  // Counter over CounterFrequency gives seconds; in virtual time this advances only when the
  // platform idles.
  return static_cast<double>(clock_->Counter()) / static_cast<double>(clock_->CounterFrequency());
}

void HeadlessAudio::Record(AudioCall::Op op, std::string_view file, SoundSlot slot, int volume, int32_t tick,
                           bool loop) {
  // A long scripted run keeps only its recent calls.
  constexpr size_t kKept = 100'000;
  // At 100,000 calls the oldest 50,000 are dropped in one go, so indices into Calls() shift during
  // a long run.
  if (calls_.size() >= kKept) calls_.erase(calls_.begin(), calls_.begin() + kKept / 2);
  AudioCall& c = calls_.emplace_back();
  c.op = op;
  c.time = Now();
  c.file = file;
  c.slot = slot;
  c.volume = volume;
  c.tick = tick;
  c.loop = loop;
}

void HeadlessAudio::Settle(Channel& c, double now) {
  // Example: length 2.0 s, 0.5 s banked before a pause, resumed with startedAt 10.0; at now 11.5
  // the sum reaches 2.0, and the channel goes Idle at position 0.
  if (c.state == Channel::State::Playing && c.position + (now - c.startedAt) >= c.length) {
    c.state = Channel::State::Idle;
    c.position = 0;
  }
}

void HeadlessAudio::Open() {
  open_ = true;
  Record(AudioCall::Op::Open);
}

void HeadlessAudio::Close() {
  if (!open_) return;
  open_ = false;
  for (Channel& c : channels_) c.state = Channel::State::Idle;
  clockPlayer_.Stop(Now());
  Record(AudioCall::Op::Close);
}

AudioLoad HeadlessAudio::LoadSound(SoundSlot slot, const char* file) {
  double length = -1;
  for (const auto& [name, seconds] : lengths_)
    if (name == file) length = seconds;
  if (length < 0) {
    auto bytes = ReadWholeFile(file);
    // On a missing or undecodable wave the slot keeps its previous file, length and state.
    if (!bytes) return AudioLoad::Missing;
    auto duration = WaveDuration(*bytes);
    if (!duration) return AudioLoad::Damaged;
    length = *duration;
    lengths_.emplace_back(file, length);
  }
  Channel& c = ChannelAt(slot);
  c.file = file;
  c.length = length;
  // Loading stops whatever was playing in the slot, and no halt is recorded for it.
  c.state = Channel::State::Idle;
  c.position = 0;
  return AudioLoad::Ok;
}

void HeadlessAudio::StartSound(SoundSlot slot, int attenuation) {
  Channel& c = ChannelAt(slot);
  c.state = Channel::State::Playing;
  c.position = 0;
  c.startedAt = Now();
  // The attenuation is only recorded; it does not affect timing.
  Record(AudioCall::Op::StartSound, c.file, slot, attenuation);
}

void HeadlessAudio::HaltSound(SoundSlot slot) {
  Channel& c = ChannelAt(slot);
  c.state = Channel::State::Idle;
  c.position = 0;
  Record(AudioCall::Op::HaltSound, c.file, slot);
}

void HeadlessAudio::PauseSound(SoundSlot slot) {
  Channel& c = ChannelAt(slot);
  const double now = Now();
  Settle(c, now);
  if (c.state == Channel::State::Playing) {
    // The elapsed stretch is banked into position, so a later resume counts on from a fresh
    // startedAt.
    c.position += now - c.startedAt;
    c.state = Channel::State::Paused;
  }
  Record(AudioCall::Op::PauseSound, c.file, slot);
}

void HeadlessAudio::ResumeSound(SoundSlot slot) {
  Channel& c = ChannelAt(slot);
  const double now = Now();
  Settle(c, now);
  // Resuming a channel that is Idle, or that ran out while paused, changes nothing, but the call
  // is still recorded.
  if (c.state == Channel::State::Paused) {
    c.state = Channel::State::Playing;
    c.startedAt = now;
  }
  Record(AudioCall::Op::ResumeSound, c.file, slot);
}

bool HeadlessAudio::SoundPlaying(SoundSlot slot) {
  Channel& c = ChannelAt(slot);
  Settle(c, Now());
  return c.state == Channel::State::Playing;
}

double HeadlessAudio::SoundPosition(SoundSlot slot) {
  Channel& c = ChannelAt(slot);
  const double now = Now();
  Settle(c, now);
  return c.state == Channel::State::Playing ? c.position + (now - c.startedAt) : c.position;
}

AudioLoad HeadlessAudio::LoadMusic(const char* file) {
  auto bytes = ReadWholeFile(file);
  if (!bytes) return AudioLoad::Missing;
  auto timeline = ReadMidiTimeline(*bytes);
  if (!timeline) return AudioLoad::Damaged;
  clockPlayer_.Load(std::move(*timeline));
  music_ = file;
  musicLoaded_ = true;
  return AudioLoad::Ok;
}

void HeadlessAudio::StartMusic(int32_t fromTick, bool loop) {
  // Without a loaded piece the call is still recorded, but the clock does not start.
  if (musicLoaded_) clockPlayer_.Play(fromTick, Now());
  Record(AudioCall::Op::StartMusic, music_, {}, volume_, fromTick, loop);
}

void HeadlessAudio::HaltMusic() {
  clockPlayer_.Stop(Now());
  // The tick recorded is where the piece stood once stopped.
  Record(AudioCall::Op::HaltMusic, music_, {}, 0, clockPlayer_.Tick(Now()));
}

void HeadlessAudio::ResetMusic() {
  // Loading an empty timeline returns MusicLength and MusicSeconds to their empty-piece values.
  clockPlayer_.Load({});
  music_.clear();
  musicLoaded_ = false;
  Record(AudioCall::Op::ResetMusic);
}

int32_t HeadlessAudio::MusicTime() { return clockPlayer_.Tick(Now()); }

bool HeadlessAudio::MusicPlaying() { return musicLoaded_ && clockPlayer_.Playing(Now()); }

double HeadlessAudio::MusicSeconds() { return clockPlayer_.Timeline().SecondsAt(MusicTime()); }

void HeadlessAudio::SetMusicVolume(int volume) {
  volume_ = volume;
  Record(AudioCall::Op::MusicVolume, {}, {}, volume);
}

}  // namespace nw
