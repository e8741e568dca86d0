#pragma once
#include <string>
#include <string_view>

#include "platform/main_window.h"

namespace nw {

// "bgm/<piece>.dat": the file of a piece of music inside the data folder.
std::string MusicFile(int piece);

// Stops the current piece and plays `file` (inside the data folder) from its beginning;
// a looped piece is started again by MusicLoopTimer when it ends. A missing or damaged
// file is fatal. Like every music routine that changes what plays, it delivers pending
// window events once before it returns.
void PlayMusic(MainWindow& m, std::string_view file, bool loop);
// Stops and forgets the current piece.
void StopMusic(MainWindow& m);
// Stops the piece, remembering how far it got; ResumeMusic plays on from there, however
// many times the two alternate.
void PauseMusic(MainWindow& m);
void ResumeMusic(MainWindow& m);
bool IsMusicPlaying(MainWindow& m);

// The master volume: 50 % is the normal level, 100 % twice as loud (+21 dB), 0 % far
// quieter (-21 dB) but not silent.
void SetMusicVolume(MainWindow& m, int percent);
// Steps the volume from `from` down to `to` every 0.05 s; a fade that gets to 0 stops the
// music and then sets the volume back to `restore` (or to `from` when restore is 0).
void FadeMusic(MainWindow& m, int from, int to, int step, int restore);

// MusicLoopTimer's tick: a looped piece that has ended starts again.
void MusicLoopTimerTick(MainWindow& m);

}  // namespace nw
