#include "data/act_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <vector>

#include "data/ghost_kinds.h"

namespace nw {
namespace {

// Letter d of this string marks difficulty d+1 in a mask such as "EN-S".
constexpr std::string_view kDifficultyLetters = "ENHS";
constexpr std::string_view kDifficultyNames[kDifficulties] = {"Easy", "Normal", "Hard", "Suicide"};

// The boxes the game gives the things placed in an Act.
struct Size {
  // Width and height of a box in world units, measured from its left and top edge.
  int width, height;
};
constexpr Size kMagicBalloonSize{8, 19};
constexpr Size kCruciformSize{10, 20};
constexpr Size kKeystoneSize{29, 30};
// The hero's start box depends on the difficulty: ReadPoint uses the walker box for difficulty 4
// and the balloon box for the others.
constexpr Size kBalloonStartSize{20, 30};  // the hero starts in his balloon on Easy..Hard
constexpr Size kWalkerStartSize{10, 10};   // and on foot on Suicide
constexpr Size kExitSize{30, 30};

using Mask = std::array<bool, kDifficulties>;

// Whether the token came from double quotes; the reader uses it to keep a quoted name apart from a
// keyword.
struct Token {
  std::string text;
  bool quoted = false;
};

// A fault found while reading; carries its message up to the line loop.
struct Fault {
  // A text for the author, with no line number; Read adds line_ when it catches the Fault.
  std::string message;
};

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

// Splits a line into tokens. A token in double quotes keeps its spaces and knows the escapes
// \" \\ and \xNN; '#' outside quotes starts a comment.
std::vector<Token> Tokenize(std::string_view line) {
  // Tokens end at a space, a tab, '#' or '"', so name"x" gives two tokens, the keyword and the
  // quoted text.
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      ++i;
      for (;;) {
        // A quote left open at the end of the line is an error; a quoted text never runs onto the
        // next line.
        if (i >= line.size()) throw Fault{"the text has no closing '\"'"};
        const auto ch = static_cast<unsigned char>(line[i]);
        if (ch == '"') {
          ++i;
          break;
        }
        if (ch == '\\') {
          if (i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            t.text += line[i + 1];
            i += 2;
            continue;
          }
          // \x takes exactly two hex digits, so "\x41" gives one byte of value 0x41; with fewer
          // than two digits left on the line, or a non-hex digit, it is an unknown escape.
          unsigned value = 0;
          if (i + 3 < line.size() && line[i + 1] == 'x' &&
              std::from_chars(line.data() + i + 2, line.data() + i + 4, value, 16).ptr ==
                  line.data() + i + 4) {
            t.text += static_cast<char>(value);
            i += 4;
            continue;
          }
          throw Fault{"unknown escape in the text; use \\\", \\\\ or \\xNN"};
        }
        // Control characters and bytes above 126 must be written as \xNN; NameText in the writer
        // escapes them the same way, so names survive a round trip.
        if (ch < 32 || ch > 126)
          throw Fault{"the text holds a character outside plain ASCII; write it as \\xNN"};
        t.text += static_cast<char>(ch);
        ++i;
      }
      tokens.push_back(std::move(t));
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '#' &&
             line[end] != '"')
        ++end;
      tokens.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return tokens;
}

int ParseInteger(std::string_view text, std::string_view what, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // An empty text, a text with no number at its start, or a number with something after it ("12x")
  // is not a whole number; a number too large for int falls to the range message below.
  if (text.empty() || ec == std::errc::invalid_argument || (ec == std::errc() && ptr != end))
    throw Fault{std::string(what) + " " + Quote(text) + " is not a whole number"};
  if (ec != std::errc() || value < low || value > high)
    throw Fault{std::string(what) + " " + std::string(text) + " is out of range " + std::to_string(low) +
                ".." + std::to_string(high)};
  return value;
}

Mask ParseMask(std::string_view text) {
  Mask mask{};
  // The mask must be exactly four characters, each its own letter or '-': "E-H-" means Easy and
  // Hard, and "ENHs" or "SHNE" are rejected.
  bool ok = text.size() == kDifficulties;
  for (size_t d = 0; ok && d < text.size(); ++d) {
    if (text[d] == kDifficultyLetters[d])
      mask[d] = true;
    else if (text[d] != '-')
      ok = false;
  }
  if (!ok)
    throw Fault{"difficulties " + Quote(text) +
                " should be four places ENHS (Easy, Normal, Hard, Suicide), " +
                "with '-' where the Act leaves one out"};
  return mask;
}

std::string MaskText(const Mask& mask) {
  std::string text;
  for (int d = 0; d < kDifficulties; ++d) text += mask[static_cast<size_t>(d)] ? kDifficultyLetters[d] : '-';
  return text;
}

std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Whether a box lies wholly inside the world.
void CheckInWorld(std::string_view what, int x, int y, Size size) {
  // With the world 640 x 480, a keystone (29 x 30) at 620,0 fails because 620 + 29 = 649 is over
  // 640; negative corners fail too.
  if (x < 0 || y < 0 || x + size.width > kWorldWidth || y + size.height > kWorldHeight)
    throw Fault{std::string(what) + " at " + Point(x, y) + " reaches outside the world: its " +
                std::to_string(size.width) + " x " + std::to_string(size.height) + " box must lie within " +
                std::to_string(kWorldWidth) + " x " + std::to_string(kWorldHeight)};
}

class SourceReader {
 public:
  // Each call reads into the reader's own members, so a fresh SourceReader is used for every
  // source.
  CompiledAct Read(std::string_view text) {
    CompiledAct result;
    std::vector<std::string_view> lines = SplitLines(text);
    size_t i = 0;
    try {
      for (; i < lines.size(); ++i) {
        // line_ is kept up to date so any Fault thrown below is reported on the line being read.
        line_ = static_cast<int>(i) + 1;
        std::vector<Token> tokens = Tokenize(lines[i]);
        if (tokens.empty()) continue;
        if (!tokens[0].quoted && tokens[0].text == "map") {
          Expect(tokens.size() == 1, "'map' stands alone on its line; the rows follow it");
          Once("map");
          // ReadMap moves i to the last map row, so after the loop's ++i reading goes on with the
          // line that follows the map.
          ReadMap(lines, i);
          continue;
        }
        ReadLine(tokens);
      }
      line_ = 0;
      Finish();
    } catch (const Fault& fault) {
      result.error = {line_, fault.message};
      return result;
    }
    result.act = act_;
    return result;
  }

 private:
  // A trailing newline adds no empty last line, and a '\r' before each '\n' is dropped, so files
  // with CRLF line ends read the same.
  static std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (end < text.size() || !line.empty()) lines.push_back(line);  // no line after the last newline
      start = end + 1;
    }
    return lines;
  }

  static void Expect(bool ok, std::string message) {
    if (!ok) throw Fault{std::move(message)};
  }

  // seen_ records the line where each once-only key first appears; a second appearance names that
  // first line in its message.
  void Once(const std::string& key) {
    auto [it, fresh] = seen_.emplace(key, line_);
    Expect(fresh, Quote(key) + " is given twice (first on line " + std::to_string(it->second) + ")");
  }

  void ReadMap(const std::vector<std::string_view>& lines, size_t& i) {
    for (int row = 1; row <= kMapRows; ++row) {
      // A source that ends before all 24 rows are read is reported on its last line.
      if (i + 1 >= lines.size()) {
        line_ = static_cast<int>(lines.size());
        throw Fault{"the map ends after " + std::to_string(row - 1) + " rows; it needs " +
                    std::to_string(kMapRows)};
      }
      ++i;
      line_ = static_cast<int>(i) + 1;
      std::string_view cells = lines[i];
      // A '#' on a map row starts a comment, and trailing blanks are cut, so only the cells are
      // counted.
      cells = cells.substr(0, cells.find('#'));
      while (!cells.empty() && (cells.back() == ' ' || cells.back() == '\t')) cells.remove_suffix(1);
      // Each character's position in kTileCharacters is its tile value: '.' is 0, 'A' is 10.
      // Characters past column 32 are not read, but the length check below still fails for the
      // row.
      for (size_t c = 0; c < cells.size() && c < kMapColumns; ++c) {
        const size_t value = kTileCharacters.find(cells[c]);
        Expect(value != std::string_view::npos, "unknown tile character " + Quote(std::string(1, cells[c])) +
                                                    " in column " + std::to_string(c + 1) + " of map row " +
                                                    std::to_string(row));
        act_.Tile(static_cast<int>(c) + 1, row) = static_cast<int16_t>(value);
      }
      Expect(cells.size() == kMapColumns, "map row " + std::to_string(row) + " has " +
                                              std::to_string(cells.size()) + " cells; every row has " +
                                              std::to_string(kMapColumns));
    }
  }

  void ReadLine(const std::vector<Token>& tokens) {
    const std::string& key = tokens[0].text;
    Expect(!tokens[0].quoted, "a line starts with a keyword, not a text");
    if (key == "name") {
      Once(key);
      Expect(tokens.size() == 2 && tokens[1].quoted, "write the name in double quotes: name \"My Act\"");
      Expect(tokens[1].text.size() <= kMaxActName, "the name has " + std::to_string(tokens[1].text.size()) +
                                                       " characters; at most " + std::to_string(kMaxActName) +
                                                       " fit");
      act_.ActName = tokens[1].text;
    } else if (key == "music" || key == "backdrop" || key == "tileset") {
      Once(key);
      Expect(tokens.size() == 2, Quote(key) + " takes one number");
      // Each number is limited to the range the game has files for: music 0..33, backdrop 0..21,
      // tileset 0..10.
      const int last = key == "music" ? kLastMusic : key == "backdrop" ? kLastBackdrop : kLastTileset;
      const auto value = static_cast<int16_t>(ParseInteger(tokens[1].text, key, 0, last));
      (key == "music" ? act_.Music : key == "backdrop" ? act_.Backdrop : act_.Tileset) = value;
    } else if (key == "for") {
      Once(key);
      Expect(tokens.size() == 2, "'for' takes the difficulties the Act is meant for, such as ENHS or ---S");
      meantFor_ = ParseMask(tokens[1].text);
    } else if (key == "start" || key == "exit") {
      ReadPoint(tokens, key == "start");
    } else if (key == "ghost") {
      ReadGhost(tokens);
    } else if (key == "balloon") {
      ReadBalloon(tokens);
    } else if (key == "relic") {
      ReadRelic(tokens);
    } else {
      throw Fault{"unknown keyword " + Quote(key)};
    }
  }

  // "at X,Y on MASK" from token `first` on; returns the token after the mask.
  size_t ReadPlace(const std::vector<Token>& tokens, size_t first, int& x, int& y, Mask& mask) {
    // Needs four tokens: 'at', the point, 'on', the mask; the message repeats the line's keyword,
    // and the ghost's kind when there is one.
    Expect(tokens.size() >= first + 4 && tokens[first].text == "at" && tokens[first + 2].text == "on",
           "expected " + Quote(tokens[0].text + (first > 1 ? " " + tokens[1].text : "") + " at X,Y on ENHS"));
    const std::string& xy = tokens[first + 1].text;
    const size_t comma = xy.find(',');
    Expect(comma != std::string::npos, "a position is written X,Y, not " + Quote(xy));
    // A point must start inside the world: X 0..639 and Y 0..479; whether its whole box fits is
    // checked later.
    x = ParseInteger(std::string_view(xy).substr(0, comma), "X", 0, kWorldWidth - 1);
    y = ParseInteger(std::string_view(xy).substr(comma + 1), "Y", 0, kWorldHeight - 1);
    mask = ParseMask(tokens[first + 3].text);
    return first + 4;
  }

  // The Field=value pairs after a placement, by the record's field names, and slot=N.
  template <class Record, class FieldFn>
  void ReadExtras(const std::vector<Token>& tokens, size_t first, Record& record,
                  const std::string_view* names, int fieldCount, FieldFn field,
                  std::initializer_list<std::string_view> fixed, int& slot) {
    // Extras are applied one after another, so a field given twice keeps the later value.
    for (size_t t = first; t < tokens.size(); ++t) {
      const std::string& text = tokens[t].text;
      const size_t eq = text.find('=');
      Expect(!tokens[t].quoted && eq != std::string::npos,
             "unexpected " + Quote(text) + "; extra fields are written Field=value");
      const std::string_view name = std::string_view(text).substr(0, eq);
      const std::string_view value = std::string_view(text).substr(eq + 1);
      // 'slot' is no field of the record; it picks the slot, 1..50, and TakeSlot checks that no
      // other line took it.
      if (name == "slot") {
        slot = ParseInteger(value, "slot", 1, 50);
        continue;
      }
      const std::string_view* found = std::find(names, names + fieldCount, name);
      Expect(found != names + fieldCount, "unknown field " + Quote(name));
      // The fields the line itself sets (position, and a ghost's kind) may not be changed by an
      // extra.
      Expect(std::find(fixed.begin(), fixed.end(), name) == fixed.end(),
             Quote(name) + " is given by the line itself, not as an extra field");
      // A field's position in the names table is its index for the record's field accessor, which
      // keeps names and fields in file order.
      field(record, static_cast<int>(found - names)) =
          static_cast<int16_t>(ParseInteger(value, name, INT16_MIN, INT16_MAX));
    }
  }

  // The slot a placement goes into: the one it names, or the one after the previous line's.
  int TakeSlot(std::array<bool, 50>& used, int& previous, int named, std::string_view what) {
    // A named slot of 0 is impossible (slot= accepts 1..50), so 0 means none was named. After a
    // line with slot=10, the next line without one goes to slot 11.
    const int slot = named ? named : previous + 1;
    Expect(slot <= 50, "more than 50 " + std::string(what) + "; an Act holds at most 50");
    Expect(!used[static_cast<size_t>(slot - 1)],
           std::string(what) + " slot " + std::to_string(slot) + " is already taken");
    used[static_cast<size_t>(slot - 1)] = true;
    previous = slot;
    return slot;
  }

  static void SetFlags(OneBased<int16_t, 4>& flags, const Mask& mask) {
    // A difficulty in the mask is stored as -1 and one left out as 0, the values the game reads.
    for (int d = 1; d <= kDifficulties; ++d) flags[d] = mask[static_cast<size_t>(d - 1)] ? -1 : 0;
  }

  void ReadGhost(const std::vector<Token>& tokens) {
    Expect(tokens.size() >= 2, "expected 'ghost KIND at X,Y on ENHS'");
    const int kind = ParseInteger(tokens[1].text, "enemy kind", 0, kGhostKindCount - 1);
    int x = 0, y = 0, slot = 0;
    Mask mask{};
    const size_t next = ReadPlace(tokens, 2, x, y, mask);
    // Fields the line does not set come from the template for the kind; only position,
    // difficulties and Placed are filled in here before the extras.
    Ghost g = GhostTemplate(kind);
    g.X = static_cast<int16_t>(x);
    g.Y = static_cast<int16_t>(y);
    SetFlags(g.OnDifficulty, mask);
    g.Placed = -1;
    ReadExtras(
        tokens, next, g, kGhostFieldNames, kGhostFields,
        [](Ghost& r, int i) -> int16_t& { return GhostField(r, i); }, {"X", "Y", "Kind"}, slot);
    // The box is checked only while the record still holds a placement, using its Width and
    // Height, which the extras may have changed.
    if (g.Placed == -1)
      CheckInWorld("the " + std::string(GhostName(kind)) + " (kind " + std::to_string(kind) + ")", x, y,
                   {g.Width, g.Height});
    act_.Ghosts[TakeSlot(ghostSlots_, lastGhost_, slot, "enemies")] = g;
  }

  void ReadBalloon(const std::vector<Token>& tokens) {
    int x = 0, y = 0, slot = 0;
    Mask mask{};
    const size_t next = ReadPlace(tokens, 1, x, y, mask);
    Item item;
    item.X = static_cast<int16_t>(x);
    // BaseY starts equal to Y; the writer builds its comparison record the same way, so BaseY is
    // written as an extra only when it differs.
    item.Y = item.BaseY = static_cast<int16_t>(y);
    SetFlags(item.OnDifficulty, mask);
    item.Placed = -1;
    ReadExtras(
        tokens, next, item, kItemFieldNames, kItemFields,
        [](Item& r, int i) -> int16_t& { return ItemField(r, i); }, {"X", "Y"}, slot);
    if (item.Placed == -1) CheckInWorld("the magic balloon", x, y, kMagicBalloonSize);
    act_.Items[TakeSlot(itemSlots_, lastItem_, slot, "magic balloons")] = item;
  }

  void ReadRelic(const std::vector<Token>& tokens) {
    Once("relic");
    Expect(tokens.size() >= 2 && (tokens[1].text == "cruciform" || tokens[1].text == "keystone"),
           "expected 'relic cruciform' or 'relic keystone', then 'at X,Y on ENHS'");
    int x = 0, y = 0, slot = 0;
    Mask mask{};
    const size_t next = ReadPlace(tokens, 2, x, y, mask);
    Item& relic = act_.Relic;
    relic.X = static_cast<int16_t>(x);
    relic.Y = static_cast<int16_t>(y);
    relic.RelicKind() = tokens[1].text == "keystone" ? kKeystone : kCruciform;
    SetFlags(relic.OnDifficulty, mask);
    relic.Placed = -1;
    ReadExtras(
        tokens, next, relic, kRelicFieldNames, kItemFields,
        [](Item& r, int i) -> int16_t& { return ItemField(r, i); }, {"X", "Y"}, slot);
    // The relic accepts slot= only to reject it, since an Act holds one relic and it is kept apart
    // from the balloons.
    Expect(slot == 0, "an Act has one relic; it has no slot");
    if (relic.Placed == -1)
      CheckInWorld("the " + tokens[1].text, x, y,
                   relic.RelicKind() == kKeystone ? kKeystoneSize : kCruciformSize);
  }

  void ReadPoint(const std::vector<Token>& tokens, bool start) {
    int x = 0, y = 0;
    Mask mask{};
    const size_t next = ReadPlace(tokens, 1, x, y, mask);
    // A start or exit line takes no extra fields.
    Expect(next == tokens.size(), "nothing follows the difficulties of a " + tokens[0].text);
    for (int d = 1; d <= kDifficulties; ++d) {
      if (!mask[static_cast<size_t>(d - 1)]) continue;
      // startLine_ and exitLine_ hold the line of each difficulty's first start or exit, with 0
      // meaning none yet, so one difficulty cannot get two starts.
      int& firstLine = (start ? startLine_ : exitLine_)[static_cast<size_t>(d - 1)];
      Expect(firstLine == 0, "the " + tokens[0].text + " on " + std::string(kDifficultyNames[d - 1]) +
                                 " is given twice (first on line " + std::to_string(firstLine) + ")");
      firstLine = line_;
      // A coordinate of 0 means "not placed" to the game; such a point is kept but not checked.
      if (x > 0 && y > 0)
        CheckInWorld(
            "the " + std::string(start ? "start" : "exit") + " on " + std::string(kDifficultyNames[d - 1]), x,
            y,
            !start   ? kExitSize
            : d == 4 ? kWalkerStartSize
                     : kBalloonStartSize);
      (start ? act_.StartX : act_.ExitX)[d] = static_cast<int16_t>(x);
      (start ? act_.StartY : act_.ExitY)[d] = static_cast<int16_t>(y);
    }
  }

  void Finish() {
    // Every header key and the map must be present; the placements are optional.
    for (const char* key : {"name", "music", "backdrop", "tileset", "for", "map"})
      Expect(seen_.count(key), "the source has no " + Quote(key));
    // Faults about missing starts or exits are reported on the 'for' line, which is known to exist
    // after the loop above.
    line_ = seen_["for"];
    for (int d = 1; d <= kDifficulties; ++d) {
      if (!meantFor_[static_cast<size_t>(d - 1)]) continue;
      const std::string on = std::string(kDifficultyNames[d - 1]);
      // Only the difficulties named in 'for' need both points placed; points on other difficulties
      // are kept as written.
      Expect(act_.StartX[d] > 0 && act_.StartY[d] > 0,
             "the Act is meant for " + on + " but has no start on " + on);
      Expect(act_.ExitX[d] > 0 && act_.ExitY[d] > 0,
             "the Act is meant for " + on + " but has no exit on " + on);
    }
  }

  // The record is filled in place as lines are read; fields no line sets stay at their defaults.
  ActRecord act_;
  int line_ = 0;
  std::map<std::string, int> seen_;
  Mask meantFor_{};
  std::array<int, kDifficulties> startLine_{}, exitLine_{};
  // Which of the 50 slots lines have already taken, and the last slot used, for TakeSlot.
  std::array<bool, 50> ghostSlots_{}, itemSlots_{};
  int lastGhost_ = 0, lastItem_ = 0;
};

// --- Writing a source ---

std::string NameText(std::string_view name) {
  // Inverse of the escapes Tokenize reads: '"' and '\' get a backslash, and a byte such as 233
  // outside 32..126 becomes \xE9.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "\"";
  for (char c : name) {
    const auto ch = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (ch < 32 || ch > 126) {
      text += "\\x";
      text += kHex[ch >> 4];
      text += kHex[ch & 15];
    } else {
      text += c;
    }
  }
  return text + "\"";
}

Mask FlagsMask(const OneBased<int16_t, 4>& flags) {
  Mask mask{};
  for (int d = 1; d <= kDifficulties; ++d) mask[static_cast<size_t>(d - 1)] = flags[d] == -1;
  return mask;
}

// The flags a difficulty mask alone makes of them: -1 stays, anything else is 0.
OneBased<int16_t, 4> MaskFlags(OneBased<int16_t, 4> flags) {
  // The copy is taken by value, so the caller's flags stay unchanged. A stored flag of 1 becomes 0
  // here, so Extras writes OnDifficulty(n)=1 and the reader restores it over SetFlags' 0.
  for (int16_t& flag : flags) flag = flag == -1 ? -1 : 0;
  return flags;
}

// The fields where a record differs from what its line alone would make of it.
template <class Record, class FieldFn>
std::string Extras(const Record& record, const Record& base, const std::string_view* names, int fieldCount,
                   FieldFn field) {
  // Each differing field is written as Field=value after a space, in file order.
  std::string text;
  for (int i = 0; i < fieldCount; ++i) {
    const int16_t value = field(record, i);
    if (value == field(base, i)) continue;
    text += ' ';
    text += names[i];
    text += '=';
    text += std::to_string(value);
  }
  return text;
}

std::string SlotText(int slot, int& previous) {
  // Balloons in slots 1, 2 and 5 are written as three lines where only the third says slot=5,
  // which matches how TakeSlot counts on from the previous line.
  std::string text = slot == previous + 1 ? "" : " slot=" + std::to_string(slot);
  previous = slot;
  return text;
}

int16_t ConstItemField(const Item& item, int i) { return ItemField(item, i); }
int16_t ConstGhostField(const Ghost& g, int i) { return GhostField(g, i); }

// A record with every field at its default is an empty slot and gets no line.
bool IsEmpty(const Item& item) { return item == Item{}; }
bool IsEmpty(const Ghost& g) { return g == Ghost{}; }

std::string PlaceText(int x, int y, const Mask& mask) {
  return " at " + Point(x, y) + " on " + MaskText(mask);
}

}  // namespace

CompiledAct CompileActSource(std::string_view text) { return SourceReader().Read(text); }

std::string DecompileAct(const ActRecord& act) {
  std::string out;
  out += "name " + NameText(act.ActName) + "\n";
  out += "music " + std::to_string(act.Music) + "\n";
  out += "backdrop " + std::to_string(act.Backdrop) + "\n";
  out += "tileset " + std::to_string(act.Tileset) + "\n";
  // The written 'for' names each difficulty whose start and exit both have positive coordinates,
  // which Finish checks when the source is read back.
  Mask meantFor{};
  for (int d = 1; d <= kDifficulties; ++d)
    meantFor[static_cast<size_t>(d - 1)] =
        act.StartX[d] > 0 && act.StartY[d] > 0 && act.ExitX[d] > 0 && act.ExitY[d] > 0;
  out += "for " + MaskText(meantFor) + "\n\nmap\n";
  for (int row = 1; row <= kMapRows; ++row) {
    for (int column = 1; column <= kMapColumns; ++column) {
      const int tile = act.Tile(column, row);
      // A tile outside 0..40 is written as '?', which is no tile character, so such a source does
      // not compile.
      out += tile >= 0 && tile <= kLastTile ? kTileCharacters[static_cast<size_t>(tile)] : '?';
    }
    out += '\n';
  }

  std::string places;
  // Difficulties that share a point share a line.
  for (bool start : {true, false}) {
    const auto& xs = start ? act.StartX : act.ExitX;
    const auto& ys = start ? act.StartY : act.ExitY;
    std::array<bool, kDifficulties> done{};
    for (int d = 1; d <= kDifficulties; ++d) {
      // A point with both coordinates 0 is left unplaced and written nowhere. Otherwise each later
      // difficulty with the same point is marked done, so Easy and Normal at 100,200 give one line
      // "start at 100,200 on EN--".
      if (done[static_cast<size_t>(d - 1)] || (xs[d] == 0 && ys[d] == 0)) continue;
      Mask mask{};
      for (int e = d; e <= kDifficulties; ++e) {
        if (xs[e] == xs[d] && ys[e] == ys[d])
          mask[static_cast<size_t>(e - 1)] = done[static_cast<size_t>(e - 1)] = true;
      }
      places += std::string(start ? "start" : "exit") + PlaceText(xs[d], ys[d], mask) + "\n";
    }
  }
  if (!IsEmpty(act.Relic)) {
    const Item& relic = act.Relic;
    Item base;
    base.X = relic.X;
    base.Y = relic.Y;
    // Any RelicKind other than the keystone is written as a cruciform line, and the actual value
    // then appears as a RelicKind extra.
    base.RelicKind() = relic.RelicKind() == kKeystone ? kKeystone : kCruciform;
    base.OnDifficulty = MaskFlags(relic.OnDifficulty);
    base.Placed = -1;
    places += std::string("relic ") + (base.RelicKind() == kKeystone ? "keystone" : "cruciform") +
              PlaceText(relic.X, relic.Y, FlagsMask(relic.OnDifficulty)) +
              Extras(relic, base, kRelicFieldNames, kItemFields, ConstItemField) + "\n";
  }
  int previous = 0;
  for (int slot = 1; slot <= kActItems; ++slot) {
    const Item& item = act.Items[slot];
    if (IsEmpty(item)) continue;
    Item base;
    base.X = item.X;
    base.Y = base.BaseY = item.Y;
    base.OnDifficulty = MaskFlags(item.OnDifficulty);
    base.Placed = -1;
    places += "balloon" + PlaceText(item.X, item.Y, FlagsMask(item.OnDifficulty)) + SlotText(slot, previous) +
              Extras(item, base, kItemFieldNames, kItemFields, ConstItemField) + "\n";
  }
  previous = 0;
  for (int slot = 1; slot <= kActGhosts; ++slot) {
    const Ghost& g = act.Ghosts[slot];
    if (IsEmpty(g)) continue;
    // The comparison record starts from the template the reader would use for this kind, so only
    // fields that differ from it become extras.
    Ghost base = GhostTemplate(g.Kind);
    base.X = g.X;
    base.Y = g.Y;
    base.OnDifficulty = MaskFlags(g.OnDifficulty);
    base.Placed = -1;
    places += "ghost " + std::to_string(g.Kind) + PlaceText(g.X, g.Y, FlagsMask(g.OnDifficulty)) +
              SlotText(slot, previous) + Extras(g, base, kGhostFieldNames, kGhostFields, ConstGhostField);
    // The kind's name goes after '#', so the reader treats it as a comment and ignores it.
    if (!GhostName(g.Kind).empty()) places += "  # " + std::string(GhostName(g.Kind));
    places += "\n";
  }
  // The placements follow the map after a blank line, and only when there are any.
  if (!places.empty()) out += "\n" + places;
  return out;
}

}  // namespace nw
