#pragma once
#include <string_view>

#include "platform/main_window.h"

namespace nw {

// Starts the sound card and the music synthesizer (the window's Load) and releases them
// again (the exits). Without either the game runs silently.
void StartAudio(MainWindow& m);
void StopAudio(MainWindow& m);

// Plays the effect "sfx/<name>.dat" of the data folder once, at the sound-effect volume,
// centred. The one-shot bank takes its slots in rotation unless given one of 1 to 28; the
// numbered bank cuts off what its slot was playing (slot 1 when out of 1 to 13). A
// missing or damaged file is fatal.
void PlaySound(MainWindow& m, std::string_view name, bool numbered = false, int slot = 0);

// Stops a slot that is playing, rewinding it, or with pauseOnly keeps its place so that
// ResumeSounds plays it on.
void StopSound(MainWindow& m, int slot, bool numbered, bool pauseOnly);
void StopAllSounds(MainWindow& m, bool oneShot, bool numbered, bool pauseOnly);
// Plays on every slot of the chosen banks that the game paused.
void ResumeSounds(MainWindow& m, bool oneShot, bool numbered);
bool IsSoundPlaying(MainWindow& m, int slot, bool numbered);

}  // namespace nw
