/*
 * Turns an ActRecord into its file bytes and back, and finds which file to read. ReadRecord and
 * WriteRecord walk the fields in the same fixed order: tiles, music, name, backdrop, tileset,
 * items, relic, ghosts, then the exit and start points. A field added to one must be added to the
 * other at the same place. An exported Act is the same bytes behind a version Integer.
 */
#include "data/act_file.h"

#include <system_error>

#include "base/errors.h"
#include "data/record_io.h"
#include "platform/files.h"

namespace nw {
namespace fs = std::filesystem;
namespace {

void ReadItem(RecordReader& in, Item& item) {
  // Fields go by index through ItemField, so reading and writing stay in step for all kItemFields.
  for (int i = 0; i < kItemFields; ++i) ItemField(item, i) = in.Integer();
}
void WriteItem(RecordWriter& out, const Item& item) {
  for (int i = 0; i < kItemFields; ++i) out.Integer(ItemField(item, i));
}

void ReadRecord(RecordReader& in, ActRecord& act) {
  for (int16_t& tile : act.Tiles) {
    tile = in.Integer();
    // A tile outside 0..kLastTile becomes 0 instead of stopping the read.
    if (tile < 0 || tile > kLastTile) tile = 0;
  }
  act.Music = in.Integer();
  act.ActName = in.Text(kMaxActName);
  act.Backdrop = in.Integer();
  act.Tileset = in.Integer();
  for (Item& item : act.Items) ReadItem(in, item);
  ReadItem(in, act.Relic);
  for (Ghost& g : act.Ghosts)
    for (int i = 0; i < kGhostFields; ++i) GhostField(g, i) = in.Integer();
  // Each array is read in full before the next, so all exit X values come before all exit Y
  // values.
  for (auto* points : {&act.ExitX, &act.ExitY, &act.StartX, &act.StartY})
    for (int16_t& v : *points) v = in.Integer();
}

void WriteRecord(RecordWriter& out, const ActRecord& act) {
  for (int16_t tile : act.Tiles) out.Integer(tile);
  out.Integer(act.Music);
  out.Text(act.ActName);
  out.Integer(act.Backdrop);
  out.Integer(act.Tileset);
  for (const Item& item : act.Items) WriteItem(out, item);
  WriteItem(out, act.Relic);
  for (const Ghost& g : act.Ghosts)
    for (int i = 0; i < kGhostFields; ++i) out.Integer(GhostField(g, i));
  for (const auto* points : {&act.ExitX, &act.ExitY, &act.StartX, &act.StartY})
    for (int16_t v : *points) out.Integer(v);
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

std::string ActFileName(int actNumber) { return "act/" + Number(actNumber) + ".dat"; }

std::vector<uint8_t> ActFileBytes(const ActRecord& act) {
  std::vector<uint8_t> bytes;
  // The reserve matches the size the header gives: 4400 bytes plus the name's length.
  bytes.reserve(kActFileBytesWithoutName + act.ActName.size());
  RecordWriter out(bytes);
  WriteRecord(out, act);
  return bytes;
}

std::vector<uint8_t> ExportedActBytes(const ActRecord& act) {
  std::vector<uint8_t> bytes;
  RecordWriter out(bytes);
  // The version goes first, and ReadCustomActBytes reads it back before the record.
  out.Integer(kExportedActVersion);
  WriteRecord(out, act);
  return bytes;
}

ActRecord ReadActRecord(std::span<const uint8_t> bytes) {
  ActRecord act;
  RecordReader in(bytes);
  ReadRecord(in, act);
  return act;
}

CustomActFile ReadCustomActBytes(std::span<const uint8_t> bytes) {
  CustomActFile file;
  RecordReader in(bytes);
  // The version is passed on unchecked; the caller decides what to do with it.
  file.version = in.Integer();
  ReadRecord(in, file.act);
  return file;
}

std::optional<CustomActFile> ReadCustomActFile(const fs::path& file) {
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return ReadCustomActBytes(*bytes);
}

ActRecord ReadActFile(const GamePaths& paths, int actNumber) {
  const std::string name = ActFileName(actNumber);
  const fs::path userFile = paths.user / name;
  const fs::path dataFile = DataFile(paths, name);
  std::error_code ec;
  // An empty file in the user folder is what loading a missing Act leaves behind; it must
  // not hide an Act that the data folder has since gained.
  const bool userHasAct =
      fs::exists(userFile, ec) && (fs::file_size(userFile, ec) > 0 || !fs::exists(dataFile, ec));
  fs::path file = userHasAct ? userFile : dataFile;
  if (!fs::exists(file, ec)) {
    // Like the game's open for reading and writing, a missing Act leaves an empty file.
    if (!WriteFileAtomic(userFile, {}))
      throw FatalError(kErrFileAccess, "cannot create " + userFile.string());
    file = userFile;
  }
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file);
  if (!bytes) throw FatalError(kErrFileAccess, "cannot read " + file.string());
  return ReadActRecord(*bytes);
}

void WriteActFile(const GamePaths& paths, int actNumber, const ActRecord& act) {
  const fs::path file = paths.user / ActFileName(actNumber);
  // A failure here is fatal, while WriteExportedAct only returns false.
  if (!WriteFileAtomic(file, ActFileBytes(act)))
    throw FatalError(kErrFileAccess, "cannot write " + file.string());
}

bool WriteExportedAct(const fs::path& file, const ActRecord& act) {
  return WriteFileAtomic(file, ExportedActBytes(act));
}

}  // namespace nw
