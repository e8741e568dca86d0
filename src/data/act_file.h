#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/act_record.h"
#include "platform/files.h"

namespace nw {

// An Act file is the record's fields one after another (4400 bytes plus one per character of
// the name); an exported Act is the same bytes behind a version Integer.
constexpr int16_t kExportedActVersion = 13;
constexpr size_t kActFileBytesWithoutName = 4400;

// The Act file's name inside the data folder (and the user folder): "act/N.dat".
std::string ActFileName(int actNumber);

std::vector<uint8_t> ActFileBytes(const ActRecord& act);
std::vector<uint8_t> ExportedActBytes(const ActRecord& act);

// Reads a record from its bytes. Bytes past the end read as zeros; a tile value outside
// 0..40 reads as 0 (only the editor writes Act files, and it never writes one); a name is
// cut at 30 characters.
ActRecord ReadActRecord(std::span<const uint8_t> bytes);

// An exported Act as read: the version tag (the caller decides whether it is 13) and the
// record behind it.
struct CustomActFile {
  int16_t version = 0;
  ActRecord act;
};
std::optional<CustomActFile> ReadCustomActFile(const std::filesystem::path& file);
CustomActFile ReadCustomActBytes(std::span<const uint8_t> bytes);

// Reads an Act from the user folder, else from the data folder; a number with no file anywhere
// gets an empty file in the user folder and is an empty Act. A file that cannot be made or
// read is a fatal error.
ActRecord ReadActFile(const GamePaths& paths, int actNumber);

// Writes an Act file into the user folder (editor slots, the custom-Act copy). The file is
// either the old one or the whole new one; a failure is a fatal error.
void WriteActFile(const GamePaths& paths, int actNumber, const ActRecord& act);

// Writes an exported Act; false when it cannot be written.
bool WriteExportedAct(const std::filesystem::path& file, const ActRecord& act);

}  // namespace nw
