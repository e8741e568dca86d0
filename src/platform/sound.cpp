/*
 * Manages the game's two banks of sound slots, numbered and one-shot, each counted from 1, on top
 * of the platform's audio device. The window's sound state holds per-slot used and paused flags,
 * the one-shot rotation and a reused path string. PlaySound picks a slot, builds the file's path,
 * loads and starts it, and throws on a missing or damaged file; the stop, pause and resume calls
 * act only on slots marked used. StartAudio clears the banks and the rotation before opening the
 * device.
 */
#include "platform/sound.h"

#include "base/errors.h"
#include "platform/audio_device.h"

namespace nw {
namespace {

bool InBank(int slot, bool numbered) {
  return slot >= 1 && slot <= (numbered ? kNumberedSlots : kOneShotSlots);
}

SoundSlotState& StateOf(SoundState& s, int slot, bool numbered) {
  // Callers check InBank first; slot 1 is index 0.
  return numbered ? s.numbered[static_cast<size_t>(slot - 1)] : s.oneShot[static_cast<size_t>(slot - 1)];
}

// "<data folder>/sfx/<name>.dat" in lower case, the way the files ship, built in the
// state's own string so that the many sounds of a frame allocate nothing.
const std::string& SoundFile(MainWindow& m, std::string_view name) {
  std::string& file = m.sound.file;
  file = m.paths.adat.native();
  if (!file.empty() && file.back() != '/') file += '/';
  file += "sfx/";
  // ASCII-only lower-casing: "Burner" becomes ".../sfx/burner.dat".
  for (char c : name) file += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  file += ".dat";
  return file;
}

}  // namespace

void StartAudio(MainWindow& m) {
  m.sound.oneShot = {};
  m.sound.numbered = {};
  m.sound.nextOneShotSlot = 1;
  // Room for the folder plus a name, so SoundFile's appends do not reallocate.
  m.sound.file.reserve(m.paths.adat.native().size() + 64);
  m.platform->Audio().Open();
}

void StopAudio(MainWindow& m) { m.platform->Audio().Close(); }

void PlaySound(MainWindow& m, std::string_view name, bool numbered, int slot) {
  SoundState& s = m.sound;
  if (numbered) {
    if (!InBank(slot, true)) slot = 1;
  } else if (!InBank(slot, false)) {
    slot = s.nextOneShotSlot;
    // Wraps after the last slot: with 28 slots, slot 28 is followed by 28 % 28 + 1 = 1.
    s.nextOneShotSlot = slot % kOneShotSlots + 1;
  }
  AudioDevice& audio = m.platform->Audio();
  const SoundSlot at{numbered, slot};
  const std::string& file = SoundFile(m, name);
  switch (audio.LoadSound(at, file.c_str())) {
    case AudioLoad::Ok: break;
    case AudioLoad::Missing: throw FatalError(kErrFileNotFound, "missing sound " + file);
    case AudioLoad::Damaged: throw FatalError(kErrBadFileFormat, "damaged sound " + file);
  }
  StateOf(s, slot, numbered).used = true;
  // Volume 100 gives attenuation 0 and volume 80 gives -2000.
  audio.StartSound(at, (s.volume - 100) * 100);
}

bool IsSoundPlaying(MainWindow& m, int slot, bool numbered) {
  if (!InBank(slot, numbered) || !StateOf(m.sound, slot, numbered).used) return false;
  return m.platform->Audio().SoundPlaying({numbered, slot});
}

void StopSound(MainWindow& m, int slot, bool numbered, bool pauseOnly) {
  // A slot that was never used, or is not playing, is left alone and keeps its paused flag.
  if (!IsSoundPlaying(m, slot, numbered)) return;
  StateOf(m.sound, slot, numbered).paused = pauseOnly;
  AudioDevice& audio = m.platform->Audio();
  if (pauseOnly) {
    audio.PauseSound({numbered, slot});
  } else {
    audio.HaltSound({numbered, slot});
  }
}

void StopAllSounds(MainWindow& m, bool oneShot, bool numbered, bool pauseOnly) {
  if (oneShot)
    for (int slot = 1; slot <= kOneShotSlots; ++slot) StopSound(m, slot, false, pauseOnly);
  if (numbered)
    for (int slot = 1; slot <= kNumberedSlots; ++slot) StopSound(m, slot, true, pauseOnly);
}

void ResumeSounds(MainWindow& m, bool oneShot, bool numbered) {
  // The flags stay set: a slot goes on counting as paused until it is stopped while playing.
  AudioDevice& audio = m.platform->Audio();
  if (oneShot)
    for (int slot = 1; slot <= kOneShotSlots; ++slot)
      if (StateOf(m.sound, slot, false).paused) audio.ResumeSound({false, slot});
  if (numbered)
    for (int slot = 1; slot <= kNumberedSlots; ++slot)
      if (StateOf(m.sound, slot, true).paused) audio.ResumeSound({true, slot});
}

}  // namespace nw
