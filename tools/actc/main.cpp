// nw-actc: the Act compiler. Turns the text sources of the game's Acts into Act files, and
// Act files back into sources.
//
//   nw-actc build ACTDIR SOURCE...   every source N[-words].txt into ACTDIR/N.dat
//   nw-actc compile SOURCE OUT       one source into OUT (.nwa: an exported Act)
//   nw-actc decompile ACTFILE [OUT]  an Act file (.dat, or .nwa) into a source, on stdout by default
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/act_file.h"
#include "data/act_source.h"
#include "platform/files.h"

namespace {
namespace fs = std::filesystem;
using nw::ActRecord;

constexpr const char* kUsage =
    "usage: nw-actc build ACTDIR SOURCE...\n"
    "       nw-actc compile SOURCE OUT\n"
    "       nw-actc decompile ACTFILE [OUT]\n";

std::string Location(const fs::path& file, int line) {
  std::string text = file.string();
  if (line > 0) {
    text += ':';
    text += std::to_string(line);
  }
  return text + ": ";
}

std::optional<std::string> ReadText(const fs::path& file) {
  std::optional<std::vector<uint8_t>> bytes = nw::ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool WriteText(const fs::path& file, const std::string& text) {
  return nw::WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<ActRecord> Compile(const fs::path& source) {
  std::optional<std::string> text = ReadText(source);
  if (!text) {
    std::cerr << Location(source, 0) << "error: cannot read the file\n";
    return std::nullopt;
  }
  nw::CompiledAct compiled = nw::CompileActSource(*text);
  if (!compiled.act)
    std::cerr << Location(source, compiled.error.line) << "error: " << compiled.error.message << "\n";
  return compiled.act;
}

// The Act number a source is for: the leading digits of its name ("12.txt", "12-lava-falls.txt").
// The game ships Acts 0..119 and the template of a fresh Act; the other numbers are the player's.
std::optional<int> ActNumberOf(const fs::path& source) {
  const std::string stem = source.stem().string();
  int number = -1;
  auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
  const bool named = ec == std::errc() && (end == stem.data() + stem.size() || *end == '-');
  if (named && ((number >= 0 && number < nw::kFirstSlotAct) || number == nw::kFreshActTemplate))
    return number;
  std::cerr << Location(source, 0) << "error: the file name must start with the Act number it holds (0.."
            << nw::kFirstSlotAct - 1 << ", or " << nw::kFreshActTemplate
            << "), as in 12.txt or 12-lava-falls.txt\n";
  return std::nullopt;
}

int Build(const fs::path& actFolder, const std::vector<fs::path>& sources) {
  std::map<int, fs::path> numbers;
  std::vector<std::pair<int, ActRecord>> acts;
  bool ok = true;
  for (const fs::path& source : sources) {
    std::optional<int> number = ActNumberOf(source);
    if (!number) {
      ok = false;
      continue;
    }
    auto [it, fresh] = numbers.emplace(*number, source);
    if (!fresh) {
      std::cerr << Location(source, 0) << "error: Act " << *number << " already comes from "
                << it->second.string() << "\n";
      ok = false;
      continue;
    }
    std::optional<ActRecord> act = Compile(source);
    if (act)
      acts.emplace_back(*number, std::move(*act));
    else
      ok = false;
  }
  if (!ok) return 1;
  for (const auto& [number, act] : acts) {
    const fs::path out = actFolder / (std::to_string(number) + ".dat");
    if (!nw::WriteFileAtomic(out, nw::ActFileBytes(act))) {
      std::cerr << "nw-actc: cannot write " << out.string() << "\n";
      return 1;
    }
  }
  return 0;
}

int CompileOne(const fs::path& source, const fs::path& out) {
  std::optional<ActRecord> act = Compile(source);
  if (!act) return 1;
  const bool exported = out.extension() == ".nwa";
  if (!nw::WriteFileAtomic(out, exported ? nw::ExportedActBytes(*act) : nw::ActFileBytes(*act))) {
    std::cerr << "nw-actc: cannot write " << out.string() << "\n";
    return 1;
  }
  return 0;
}

int Decompile(const fs::path& file, const std::optional<fs::path>& out) {
  std::optional<std::vector<uint8_t>> bytes = nw::ReadWholeFile(file);
  if (!bytes) {
    std::cerr << Location(file, 0) << "error: cannot read the file\n";
    return 1;
  }
  ActRecord act;
  if (file.extension() == ".nwa") {
    nw::CustomActFile custom = nw::ReadCustomActBytes(*bytes);
    if (custom.version != nw::kExportedActVersion) {
      std::cerr << Location(file, 0) << "error: not an exported Act (its version is " << custom.version
                << ", not " << nw::kExportedActVersion << ")\n";
      return 1;
    }
    act = std::move(custom.act);
  } else {
    act = nw::ReadActRecord(*bytes);
  }
  const std::string text = nw::DecompileAct(act);
  // Say so when the source would not compile back: the Act holds something the game cannot use.
  nw::CompiledAct check = nw::CompileActSource(text);
  if (!check.act)
    std::cerr << Location(file, 0) << "warning: the source will not compile back (line " << check.error.line
              << ": " << check.error.message << ")\n";
  if (!out) {
    std::cout << text;
    return 0;
  }
  if (!WriteText(*out, text)) {
    std::cerr << "nw-actc: cannot write " << out->string() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 2 && args[0] == "build")
      return Build(args[1], std::vector<fs::path>(args.begin() + 2, args.end()));
    if (args.size() == 3 && args[0] == "compile") return CompileOne(args[1], args[2]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "decompile")
      return Decompile(args[1], args.size() == 3 ? std::optional<fs::path>(args[2]) : std::nullopt);
  } catch (const std::exception& e) {
    std::cerr << "nw-actc: " << e.what() << "\n";
    return 1;
  }
  std::cerr << kUsage;
  return 2;
}
