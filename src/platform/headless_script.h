#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace nw {

// One line of a headless run's script. Frames count presented pages since start; an event
// at frame N is delivered in the first wait after the N-th present.
struct ScriptLine {
  enum class Kind { Key, Char, Hold, Shot, Minimise, Restore, End, Close };
  Kind kind = Kind::End;
  int frame = 0;      // `at N`, or the first frame of a hold
  int lastFrame = 0;  // the last frame of a hold
  int value = 0;      // key code or character
  std::string path;   // where a shot goes
};

struct Script {
  std::vector<ScriptLine> lines;  // in the order of their frames (stable)
};

// Parses a script; on a bad line, returns false and says which line and why in `error`.
bool ParseScript(std::string_view text, Script& script, std::string& error);

}  // namespace nw
