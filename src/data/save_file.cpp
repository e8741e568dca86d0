#include "data/save_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/errors.h"
#include "data/record_io.h"
#include "platform/files.h"

namespace nw {
namespace fs = std::filesystem;
namespace {

void ReadTable(RecordReader& in, ActTable& table) {
  for (int16_t& v : table.values) v = in.Integer();
}
void WriteTable(RecordWriter& out, const ActTable& table) {
  for (int16_t v : table.values) out.Integer(v);
}

// The record up to the keys, shared by versions 40 and 18.
void ReadProgressAndKeys(RecordReader& in, SaveData& s) {
  for (int16_t& v : s.CruciformFound) v = in.Integer();
  for (int16_t& v : s.ActsOpen) v = in.Integer();
  ReadTable(in, s.Grade);
  ReadTable(in, s.BestTime);
  ReadTable(in, s.BestCombo);
  ReadTable(in, s.BestMana);
  for (int16_t* key : {&s.UpKey, &s.DownKey, &s.LeftKey, &s.RightKey, &s.BombKey, &s.UmbrellaKey})
    *key = in.Integer();
}

SaveData ReadVersion40(RecordReader& in) {
  SaveData s;
  ReadProgressAndKeys(in, s);
  s.SkipUpdateCheck = in.Integer();
  s.SaveReplays = in.Integer();
  s.SaveReplaysToDocuments = in.Integer();
  s.SaveActsToDocuments = in.Integer();
  return s;
}

SaveData ReadVersion18(RecordReader& in) {
  SaveData s;  // the options this version did not have get their defaults
  ReadProgressAndKeys(in, s);
  in.Skip(2);
  s.SkipUpdateCheck = in.Integer() == -1 ? -1 : 0;
  return s;
}

SaveData ReadVersion13(RecordReader& in) {
  SaveData s;  // keys, options and best mana get a new game's values
  in.Skip(2);
  for (int16_t& v : s.ActsOpen) v = in.Integer();
  for (int16_t& v : s.Grade.values) v = in.Byte();
  ReadTable(in, s.BestTime);
  ReadTable(in, s.BestCombo);
  for (int z = 0; z < kZones; ++z) s.CruciformFound[static_cast<size_t>(z)] = in.Integer();
  return s;
}

fs::path UserFile(const GamePaths& paths, const char* name) { return paths.user / name; }

// Moves an unreadable save out of the way under the first free name, so the next save cannot
// replace it. Should the move fail, so would that save: both need the same folder.
void KeepAside(const fs::path& file) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    const fs::path aside = file.parent_path() / ("unreadable-save-" + std::to_string(n) + ".dat");
    if (fs::exists(aside, ec) || ec) continue;
    fs::rename(file, aside, ec);
    return;
  }
}

}  // namespace

SaveFileContents ReadSaveBytes(std::span<const uint8_t> bytes) {
  SaveFileContents contents;
  RecordReader in(bytes);
  contents.version = in.Integer();
  switch (contents.version) {
    case kSaveVersion:
      contents.kind = SaveFileKind::kCurrent;
      contents.save = ReadVersion40(in);
      break;
    case 18:
      contents.kind = SaveFileKind::kVersion18;
      contents.save = ReadVersion18(in);
      break;
    case 13:
      contents.kind = SaveFileKind::kVersion13;
      contents.save = ReadVersion13(in);
      break;
    default: contents.kind = SaveFileKind::kUnknown; break;
  }
  return contents;
}

std::vector<uint8_t> SaveFileBytes(const SaveData& s) {
  std::vector<uint8_t> bytes;
  bytes.reserve(2 + kSaveRecordBytes);
  RecordWriter out(bytes);
  out.Integer(kSaveVersion);
  for (int16_t v : s.CruciformFound) out.Integer(v);
  for (int16_t v : s.ActsOpen) out.Integer(v);
  WriteTable(out, s.Grade);
  WriteTable(out, s.BestTime);
  WriteTable(out, s.BestCombo);
  WriteTable(out, s.BestMana);
  for (int16_t v : {s.UpKey, s.DownKey, s.LeftKey, s.RightKey, s.BombKey, s.UmbrellaKey, s.SkipUpdateCheck,
                    s.SaveReplays, s.SaveReplaysToDocuments, s.SaveActsToDocuments})
    out.Integer(v);
  return bytes;
}

SaveData LoadSaveData(const GamePaths& paths) {
  const fs::path file = UserFile(paths, kSaveFileName);
  std::error_code ec;
  SaveData save;
  if (fs::exists(file, ec)) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes) throw FatalError(kErrFileAccess, "cannot read " + file.string());
    SaveFileContents contents = ReadSaveBytes(*bytes);
    switch (contents.kind) {
      case SaveFileKind::kCurrent: save = contents.save; break;
      case SaveFileKind::kVersion13:
      case SaveFileKind::kVersion18:
        // The converted record replaces the old file at once rather than at the next save,
        // so the player's progress never exists only in memory. Should the write fail, the
        // old file stays where it is and is read again next time.
        save = contents.save;
        if (WriteFileAtomic(file, SaveFileBytes(save)) && contents.kind == SaveFileKind::kVersion13)
          fs::remove(UserFile(paths, kOldControlsFileName), ec);
        break;
      case SaveFileKind::kUnknown: KeepAside(file); break;
    }
  }
  return save;
}

void WriteSaveData(const GamePaths& paths, const SaveData& save) {
  const fs::path file = UserFile(paths, kSaveFileName);
  if (!WriteFileAtomic(file, SaveFileBytes(save)))
    throw FatalError(kErrFileAccess, "cannot write " + file.string());
}

void DeleteSaveFile(const GamePaths& paths) {
  std::error_code ec;
  fs::remove(UserFile(paths, kSaveFileName), ec);
}

}  // namespace nw
