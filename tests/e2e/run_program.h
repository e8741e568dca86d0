#pragma once
// Runs the game's programs as a player or a script would, and collects what they say.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace nw::test {

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline ProgramResult RunCommand(const std::string& command) {
  ProgramResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Runs netherway-headless on a script written to folder/script.txt.
inline ProgramResult RunHeadless(const std::filesystem::path& folder, const std::string& script,
                                 const std::string& options = "") {
  std::ofstream(folder / "script.txt") << script;
  return RunCommand(std::string(NW_HEADLESS_BINARY) + " --script " + Quoted(folder / "script.txt") + " " + options);
}

}  // namespace nw::test
