// nw-actcheck: checks Act sources against the rules every shipped Act keeps, and draws an
// overview of an Act's whole world.
//
//   nw-actcheck check [--data-dir ADAT] SOURCE...
//   nw-actcheck overview [--data-dir ADAT] SOURCE OUT.png [--difficulty D]
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actcheck/act_rules.h"
#include "actcheck/overview.h"
#include "data/act_source.h"
#include "data/game_numbers.h"
#include "platform/files.h"
#include "platform/picture_file.h"

namespace {

using nw::actcheck::ActReport;

// Prints both command forms to stderr and returns exit code 2, which sets a bad command line apart
// from a failed check (1).
int Usage() {
  std::fputs(
      "usage: nw-actcheck check [--data-dir ADAT] SOURCE...\n"
      "       nw-actcheck overview [--data-dir ADAT] SOURCE OUT.png [--difficulty D]\n",
      stderr);
  return 2;
}

// Every file is checked even after one fails, and each report is kept so the set rules can run
// over all of them at the end.
int Check(const std::filesystem::path& adat, const std::vector<std::string>& sources) {
  nw::actcheck::TilesetLibrary tilesets(adat);
  std::vector<ActReport> reports;
  bool passed = true;
  for (const std::string& source : sources) {
    reports.push_back(nw::actcheck::CheckActFile(source, tilesets));
    for (const nw::actcheck::Fault& f : reports.back().faults) std::fprintf(stderr, "%s\n", f.text.c_str());
    // Only faults that are not warnings make a file fail.
    passed = passed && reports.back().Passed();
  }
  // These run after all files are read: a Realm counts only when all ten of its Acts are among the
  // sources given.
  for (const nw::actcheck::Fault& f : nw::actcheck::CheckActSet(reports)) {
    std::fprintf(stderr, "%s\n", f.text.c_str());
    passed = passed && f.warning;
  }
  return passed ? 0 : 1;
}

// A difficulty of 0 means no --difficulty was given.
int Overview(const std::filesystem::path& adat, const std::string& source, const std::string& out, int difficulty) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // A source that does not compile is reported at its line and draws nothing.
  const nw::CompiledAct compiled = nw::CompileActSource(text.str());
  if (!compiled.act) {
    std::fprintf(stderr, "%s:%d: error: %s\n", source.c_str(), compiled.error.line, compiled.error.message.c_str());
    return 1;
  }
  if (difficulty == 0) {
    // Acts meant only for Suicide are shown on foot.
    const std::vector<int> meant = nw::actcheck::DifficultiesOf(nw::actcheck::ActNumberOfFile(source), *compiled.act);
    // For example, a second-five training course yields just {Suicide} and is drawn on Suicide; a
    // Realm yields all four and is drawn on Easy.
    difficulty = meant.size() == 1 && meant[0] == nw::kSuicide ? nw::kSuicide : nw::kEasy;
  }
  if (!nw::SavePicture(nw::actcheck::DrawOverview(*compiled.act, difficulty, adat), out)) {
    std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args[0];
  std::filesystem::path adat;
  int difficulty = 0;
  std::vector<std::string> rest;
  // Options may come anywhere after the command. A trailing --data-dir or --difficulty with no
  // value falls through and is kept as a plain argument.
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      adat = args[++i];
    } else if (args[i] == "--difficulty" && i + 1 < args.size()) {
      // Text that is not a number reads as 0 and is rejected below as out of range.
      difficulty = std::atoi(args[++i].c_str());
      if (difficulty < 1 || difficulty > 4) return Usage();
    } else {
      rest.push_back(args[i]);
    }
  }
  if (adat.empty()) adat = nw::FindDataFolder();
  // Exceptions, such as a picture missing from the data folder, end the run with exit code 1
  // instead of aborting.
  try {
    if (command == "check" && !rest.empty()) return Check(adat, rest);
    if (command == "overview" && rest.size() == 2) return Overview(adat, rest[0], rest[1], difficulty);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nw-actcheck: %s\n", e.what());
    return 1;
  }
  return Usage();
}
