#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "data/save_data.h"
#include "platform/files.h"

namespace nw {

constexpr int16_t kSaveVersion = 40;
constexpr size_t kSaveRecordBytes = 3910;
constexpr const char* kSaveFileName = "sav/save.dat";
// Where the oldest saves kept the controls; never read, only removed with such a save.
constexpr const char* kOldControlsFileName = "sav/controls.dat";

// What a save file turned out to be.
enum class SaveFileKind { kCurrent, kVersion18, kVersion13, kUnknown };

struct SaveFileContents {
  SaveFileKind kind = SaveFileKind::kUnknown;
  int16_t version = 0;
  SaveData save;  // a new game's record when the version is unknown
};

// Reads a save file's bytes in any of its versions (40, and 18 and 13 converted). Missing
// bytes of a short file read as zero.
SaveFileContents ReadSaveBytes(std::span<const uint8_t> bytes);
// The current version's bytes: the version Integer, then the record.
std::vector<uint8_t> SaveFileBytes(const SaveData& save);

// Reads the player's save file from the user folder; the caller derives the unlock flags from
// the record. No file is a new game. An older version is converted and its file(s) removed;
// the next save writes the current version. A file of a version the game does not know is
// moved aside to a name of its own (never overwritten) and the game starts from a new game's
// record.
SaveData LoadSaveData(const GamePaths& paths);

// Writes the record in the current version, replacing the file as a whole; a failure is a
// fatal error.
void WriteSaveData(const GamePaths& paths, const SaveData& save);

// Removes the save file ("Delete Save Data").
void DeleteSaveFile(const GamePaths& paths);

}  // namespace nw
