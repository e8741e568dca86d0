#pragma once
#include <filesystem>
#include <optional>

#include "draw/picture.h"

namespace nw {

// Pictures are PNG files (the data folder stores them under .dat names). The loaded size
// becomes the picture's size; pixel values load exactly.
std::optional<Picture> ReadPicture(const std::filesystem::path& file);
// As ReadPicture, but a missing or unreadable picture is a fatal error.
Picture LoadPicture(const std::filesystem::path& file);
// Writes a PNG (creating missing folders); false on failure.
bool SavePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace nw
