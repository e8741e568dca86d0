/*
 * Locates the game's read-only data folder and the per-user folder, and does whole-file reads,
 * atomic writes and single-instance locking with POSIX calls. Data files live under
 * GamePaths::adat and are looked up with their relative path lowercased. A write goes to a ".part"
 * sibling, which is renamed over the target only after the whole buffer is written and fsynced.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace nw {
namespace fs = std::filesystem;

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

fs::path FindDataFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // When /proc/self/exe cannot be read, the working directory stands in for the executable's
  // folder.
  fs::path dir = ec ? fs::current_path() : exe.parent_path();
  for (const fs::path& candidate : {dir / "adat", dir / ".." / "share" / "netherway" / "adat"}) {
    if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
  }
  // When neither candidate is a directory, the path beside the executable is still returned, so
  // later reads fail there as missing files.
  return dir / "adat";
}

fs::path DefaultUserFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is ignored.
  if (xdg && *xdg == '/') return fs::path(xdg) / "netherway";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "netherway";
}

fs::path DataFile(const GamePaths& paths, std::string_view relative) {
  return paths.adat / ToLower(relative);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFileAtomic(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  temp += ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write error or a zero-byte write ends the loop; the short count then makes ok false and
    // the temporary is removed.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  // The descriptor is closed even after a failed write, and a failing close also fails the save.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) fs::remove(temp, ec);
  return ok;
}

bool AcquireInstanceLock(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The descriptor stays open (and the lock held) until the process ends.
  int fd = ::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;  // no lock to be had is no reason to refuse to play
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  return true;
}

}  // namespace nw
