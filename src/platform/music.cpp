#include "platform/music.h"

#include <algorithm>

#include "base/errors.h"
#include "platform/audio_device.h"
#include "platform/pacing.h"
#include "platform/window_events.h"

namespace nw {
namespace {

constexpr double kFadeStep = 0.05;   // seconds between two volume steps of a fade
constexpr double kFadeSettle = 0.1;  // silence after a fade before the volume comes back

// A window timer that is switched on counts its interval afresh.
void EnableTimer(WindowTimer& timer) {
  if (timer.enabled) return;
  timer.enabled = true;
  timer.due = 0;
}

void DisableTimer(WindowTimer& timer) { timer.enabled = false; }

}  // namespace

std::string MusicFile(int piece) { return "bgm/" + std::to_string(piece) + ".dat"; }

void PlayMusic(MainWindow& m, std::string_view file, bool loop) {
  // Copied first: the loop timer passes the current piece's own name, which StopMusic clears.
  std::string name(file);
  StopMusic(m);
  AudioDevice& audio = m.platform->Audio();
  const std::string path = DataFile(m.paths, name).string();
  switch (audio.LoadMusic(path.c_str())) {
    case AudioLoad::Ok: break;
    case AudioLoad::Missing: throw FatalError(kErrFileNotFound, "missing music " + path);
    case AudioLoad::Damaged: throw FatalError(kErrBadFileFormat, "damaged music " + path);
  }
  MusicState& music = m.music;
  audio.StartMusic(0, loop);
  music.startTime = audio.MusicTime();
  music.length = audio.MusicLength();
  music.file = std::move(name);
  if (loop) EnableTimer(m.MusicLoopTimer);
  music.looping = loop;
  PumpEvents(m);
}

void StopMusic(MainWindow& m) {
  AudioDevice& audio = m.platform->Audio();
  audio.HaltMusic();
  audio.ResetMusic();
  MusicState& music = m.music;
  music.accumulatedOffset = 0;
  music.file.clear();
  music.paused = false;
  music.looping = false;
  DisableTimer(m.MusicLoopTimer);
  PumpEvents(m);
}

void PauseMusic(MainWindow& m) {
  DisableTimer(m.MusicLoopTimer);
  AudioDevice& audio = m.platform->Audio();
  // Stopped before the position is read, so that the synthesizer cannot move on in between
  // and the resumed piece picks up exactly where it went quiet.
  audio.HaltMusic();
  MusicState& music = m.music;
  music.pauseTime = audio.MusicTime();
  music.accumulatedOffset += music.pauseTime - music.startTime;
  music.paused = true;
  PumpEvents(m);
}

void ResumeMusic(MainWindow& m) {
  AudioDevice& audio = m.platform->Audio();
  MusicState& music = m.music;
  const int32_t at = music.length > 0 ? music.accumulatedOffset % music.length : 0;
  audio.StartMusic(std::max(at, 0), music.looping);
  music.startTime = audio.MusicTime();
  music.paused = false;
  if (music.looping) EnableTimer(m.MusicLoopTimer);
  PumpEvents(m);
}

bool IsMusicPlaying(MainWindow& m) {
  if (m.music.file.empty()) return false;
  return m.platform->Audio().MusicPlaying();
}

void SetMusicVolume(MainWindow& m, int percent) {
  m.music.volume = percent;
  m.platform->Audio().SetMusicVolume(percent * 42 - 3000);
}

void FadeMusic(MainWindow& m, int from, int to, int step, int restore) {
  step = std::max(step, 1);  // a fade always gets somewhere
  int v = from;
  for (; v >= to; v -= step) {
    SetMusicVolume(m, std::max(v, 0));
    Wait(m, kFadeStep);
  }
  if (v > 0) return;  // stopped short of silence: the music plays on at the last volume
  StopMusic(m);
  Wait(m, kFadeSettle);
  SetMusicVolume(m, restore != 0 ? restore : from);
}

void MusicLoopTimerTick(MainWindow& m) {
  if (m.music.file.empty()) return;
  if (!IsMusicPlaying(m)) PlayMusic(m, m.music.file, true);
}

}  // namespace nw
