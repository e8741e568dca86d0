#include "data/act_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "bytes.h"
#include "data/act_file.h"
#include "data/ghost_kinds.h"

namespace nw {
namespace {

namespace fs = std::filesystem;

// Three parent_path calls climb from this file's folder to the repository root; the Act sources
// sit under assets/acts there.
const fs::path kActSources = fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "acts";

// Gives 24 rows of 32 cells, each ended by a newline, so a row takes 33 characters of text; '.' is
// the empty cell.
std::string Map(char fill = '.') {
  std::string rows;
  for (int r = 0; r < 24; ++r) rows += std::string(32, fill) + "\n";
  return rows;
}

// A small Act that uses every kind of line.
std::string Example() {
  std::string map = Map();
  map.replace(0, 5, "1K.at");  // row 1: 1, 20, 0, 21, 40
  // The name uses escaped quotes, an escaped backslash and a \xE9 escape, which the compiler turns
  // into one byte of the game's code page. Slot and field overrides, a slot past the free ones,
  // and an unslotted line after a slotted one all appear once each.
  return "# a comment line\n"
         "name \"Say \\\"Hi\\\" \\\\ Caf\\xE9\"  # the name may be followed by a comment\n"
         "music 33\n"
         "backdrop 21\n"
         "tileset 10\n"
         "for EN-S\n"
         "\n"
         "map\n" +
         map +
         "\n"
         "start at 40,400 on EN--\n"
         "start at 20,430 on ---S\n"
         "start at 0,200 on --H-   # a point the game treats as not placed\n"
         "exit at 580,40 on EN-S\n"
         "relic keystone at 300,200 on ---S\n"
         "balloon at 100,120 on ENHS\n"
         "balloon at 140,120 on -NHS BaseY=90\n"
         "balloon at 0,0 on ---- slot=50 Placed=0 Colour=3\n"
         "ghost 12 at 200,180 on -NHS  # Skull\n"
         "ghost 45 at 400,300 on ENHS DX=300 slot=7\n"
         "ghost 57 at 580,420 on ---S OnDifficulty(2)=1\n";
}

ActRecord Compile(const std::string& text) {
  CompiledAct compiled = CompileActSource(text);
  // EXPECT rather than ASSERT lets the test go on; a failed compile yields an empty record through
  // value_or.
  EXPECT_TRUE(compiled.act) << "line " << compiled.error.line << ": " << compiled.error.message;
  return compiled.act.value_or(ActRecord{});
}

TEST(ActSource, CompilesEveryLineIntoTheRecord) {
  const ActRecord act = Compile(Example());
  EXPECT_EQ(act.ActName, "Say \"Hi\" \\ Caf\xE9");
  EXPECT_EQ(act.Music, 33);
  EXPECT_EQ(act.Backdrop, 21);
  EXPECT_EQ(act.Tileset, 10);
  EXPECT_EQ(act.Tile(1, 1), 1);
  EXPECT_EQ(act.Tile(2, 1), 20);
  EXPECT_EQ(act.Tile(4, 1), 21);
  EXPECT_EQ(act.Tile(5, 1), 40);
  EXPECT_EQ(act.Tile(32, 24), 0);

  // The EN-- start fills difficulties 1 and 2 and the ---S start fills 4, so StartY[4] is 430.
  EXPECT_EQ(act.StartX[1], 40);
  EXPECT_EQ(act.StartY[2], 400);
  // The start at X 0 is still stored as written.
  EXPECT_EQ(act.StartX[3], 0);
  EXPECT_EQ(act.StartY[3], 200);
  EXPECT_EQ(act.StartY[4], 430);
  EXPECT_EQ(act.ExitX[4], 580);
  // No exit line names Hard, so ExitX[3] stays 0.
  EXPECT_EQ(act.ExitX[3], 0);

  // A keystone on ---S only: OnDifficulty[4] and Placed are -1, and every other field keeps its
  // default.
  Item keystone;
  keystone.X = 300, keystone.Y = 200, keystone.RelicKind() = kKeystone;
  keystone.OnDifficulty[4] = keystone.Placed = -1;
  EXPECT_EQ(act.Relic, keystone);

  // The first balloon gets BaseY from its Y of 120; the second overrides it with 90, and its '-'
  // in the E place leaves OnDifficulty[1] at 0.
  EXPECT_EQ(act.Items[1].BaseY, 120);
  EXPECT_EQ(act.Items[1].OnDifficulty[1], -1);
  EXPECT_EQ(act.Items[1].Placed, -1);
  EXPECT_EQ(act.Items[2].BaseY, 90);
  EXPECT_EQ(act.Items[2].OnDifficulty[1], 0);
  // Slot 3 stays empty because the third balloon line asked for slot 50.
  EXPECT_EQ(act.Items[3], Item{});
  EXPECT_EQ(act.Items[50].Colour, 3);
  EXPECT_EQ(act.Items[50].Placed, 0);

  // Ghost 12 starts from the kSkull template, so fields such as Width (9) come from the template
  // and only position, Placed and the -NHS flags are set by the line.
  Ghost skull = GhostTemplate(kSkull);
  skull.X = 200, skull.Y = 180, skull.Placed = -1;
  skull.OnDifficulty[2] = skull.OnDifficulty[3] = skull.OnDifficulty[4] = -1;
  EXPECT_EQ(act.Ghosts[1], skull);
  EXPECT_EQ(skull.Width, 9);
  // Slot 2 is empty because the second ghost line went to slot 7.
  EXPECT_EQ(act.Ghosts[2], Ghost{});
  EXPECT_EQ(act.Ghosts[7].Kind, kRisingGraveFlower);
  EXPECT_EQ(act.Ghosts[7].DX, 300);
  // HitPoints 20 comes from the template of kind 45; only DX was overridden.
  EXPECT_EQ(act.Ghosts[7].HitPoints, 20);
  EXPECT_EQ(act.Ghosts[8].Kind, 57);  // the line after slot 7's
  // The OnDifficulty(2)=1 field puts 1 where the ---S column gave 0, not the -1 that a letter
  // gives.
  EXPECT_EQ(act.Ghosts[8].OnDifficulty[2], 1);
}

// Source -> file -> source -> file gives the same bytes, and the second source is the first
// one's fixed point.
void ExpectRoundTrip(const ActRecord& act) {
  const std::vector<uint8_t> bytes = ActFileBytes(act);
  // Reading the bytes back first brings the record to what a file can hold, for example a name cut
  // to 30 characters and tiles limited to 0..40.
  const std::string source = DecompileAct(ReadActRecord(bytes));
  CompiledAct again = CompileActSource(source);
  ASSERT_TRUE(again.act) << "line " << again.error.line << ": " << again.error.message << "\n" << source;
  EXPECT_EQ(ActFileBytes(*again.act), bytes);
  EXPECT_EQ(DecompileAct(*again.act), source);
}

TEST(ActSource, RoundTripsEverySourceInTheRepository) {
  int sources = 0;
  for (const auto& entry : fs::directory_iterator(kActSources)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().string());
    ++sources;
    const std::vector<uint8_t> text = test::ReadBytes(entry.path());
    const ActRecord act = Compile(std::string(text.begin(), text.end()));
    ExpectRoundTrip(act);
    // The build compiled the same bytes into the data folder.
    const std::string stem = entry.path().stem().string();
    // The part of the stem before the first '-' names the built file: a source "5-ice.txt" must
    // match act/5.dat.
    const fs::path built = fs::path(NW_ADAT_DIR) / "act" / (stem.substr(0, stem.find('-')) + ".dat");
    EXPECT_EQ(test::ReadBytes(built), ActFileBytes(act));
  }
  // Keeps an empty or missing assets folder from passing with no checks done.
  EXPECT_GE(sources, 1);
  // The fresh-Act template is an empty map with nothing placed.
  const std::vector<uint8_t> bytes = test::ReadBytes(fs::path(NW_ADAT_DIR) / "act" / "666.dat");
  const ActRecord fresh = ReadActRecord(bytes);
  EXPECT_EQ(fresh.Tiles, ActRecord{}.Tiles);
  // PlayableOn is false on all four difficulties for the template.
  for (int d = 1; d <= 4; ++d) EXPECT_FALSE(fresh.PlayableOn(d));
  EXPECT_EQ(fresh.Ghosts, ActRecord{}.Ghosts);
}

TEST(ActSource, RoundTripsTheExampleAndRandomActs) {
  ExpectRoundTrip(Compile(Example()));

  // Random records of the kind the editor writes: anything placed lies inside the world,
  // free slots keep whatever they held.
  std::mt19937 random(7);
  // uniform_int_distribution includes both ends, so roll(0, 3) has four outcomes.
  auto roll = [&](int low, int high) {
    return static_cast<int16_t>(std::uniform_int_distribution(low, high)(random));
  };
  for (int n = 0; n < 150; ++n) {
    ActRecord act;
    // Three rolls in four leave the tile empty; the rest pick any tile 0..40.
    for (int16_t& t : act.Tiles) t = roll(0, 3) ? 0 : roll(0, 40);
    act.Music = roll(0, 33);
    act.Backdrop = roll(0, 21);
    act.Tileset = roll(0, 10);
    act.ActName.clear();
    // Up to 30 bytes from 1..255 fit the name limit and never contain a zero byte.
    for (int i = roll(0, 30); i > 0; --i) act.ActName += static_cast<char>(roll(1, 255));
    for (int d = 1; d <= 4; ++d) {
      // One difficulty in four keeps no start or exit at all.
      if (roll(0, 3) == 0) continue;
      // Start X up to 600 and Y up to 440 keep the 10 x 10 start box inside 640 x 480.
      act.StartX[d] = roll(0, 600), act.StartY[d] = roll(1, 440);
      act.ExitX[d] = roll(1, 600), act.ExitY[d] = roll(0, 440);
    }
    auto place = [&](auto& thing, int width, int height) {
      // X and Y stop at the world size minus the box, so the whole box lies inside.
      thing.X = roll(0, 640 - width), thing.Y = roll(0, 480 - height);
      // Five flags in six are 0 or -1 (the cast of minus 0 or 1); the rest take any value -3..3.
      for (int16_t& f : thing.OnDifficulty) f = roll(0, 5) ? static_cast<int16_t>(-roll(0, 1)) : roll(-3, 3);
      // Four in five are placed (-1).
      thing.Placed = roll(0, 4) ? -1 : 0;
    };
    for (Item& item : act.Items) {
      if (roll(0, 2)) continue;
      // Balloons use an 8 x 19 box.
      place(item, 8, 19);
      // BaseY mostly equals Y; one in four is anywhere in -100..500, even outside the world.
      item.BaseY = roll(0, 3) ? item.Y : roll(-100, 500);
      if (item.Placed == 0) item.Shown = roll(-1, 0), item.Colour = roll(0, 10), item.Bob = roll(-3, 3);
    }
    if (roll(0, 1)) {
      act.Relic.RelicKind() = roll(0, 1) ? kKeystone : kCruciform;
      // The relic uses a 29 x 30 box; Zone is 0 half the time.
      place(act.Relic, 29, 30);
      act.Relic.Zone = roll(0, 1) ? 0 : roll(0, 11);
    }
    for (Ghost& g : act.Ghosts) {
      if (roll(0, 2)) continue;
      // Each ghost starts from the template of a random kind and is placed by its own Width and
      // Height.
      g = GhostTemplate(roll(0, kGhostKindCount - 1));
      place(g, g.Width, g.Height);
      // One ghost in four also gets DX, Mode and Active changed from the template.
      if (roll(0, 3) == 0) g.DX = roll(-500, 500), g.Mode = roll(0, 9), g.Active = roll(-1, 0);
    }
    // Tags any failure with the record's index so that record can be rebuilt from the seed.
    SCOPED_TRACE(n);
    ExpectRoundTrip(act);
  }
}

// A line of 0 marks an error that belongs to no line, such as a missing keyword.
struct ErrorCase {
  std::string source;
  int line;
  std::string message;
};

// The header can be swapped out so that a case can change or drop one of the first four keywords.
std::string Valid(const std::string& extra = "",
                  const std::string& header = "name \"x\"\nmusic 1\nbackdrop 1\ntileset 1\n") {
  // Lines: header 1..4, for 5, map 6, rows 7..30, start 31, exit 32, then the extra lines.
  return header + "for ENHS\nmap\n" + Map() + "start at 20,20 on ENHS\nexit at 500,40 on ENHS\n" + extra;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Replaces only the first match; if from is not found, find gives npos and replace throws
  // std::out_of_range.
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string Lines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

TEST(ActSource, RefusesWhatTheGameCannotUse) {
  std::string badTile = Valid();
  badTile[badTile.find("map\n") + 4 + 2 * 33 + 4] = 'z';  // row 3, column 5
  std::string shortRow = Valid();
  // Dropping the first character of row 1 leaves it with 31 cells.
  shortRow.erase(shortRow.find("map\n") + 4, 1);
  const ErrorCase cases[] = {
      {badTile, 9, "unknown tile character 'z' in column 5 of map row 3"},
      {Replaced(Valid(), "map\n", "map\n."), 7, "map row 1 has 33 cells; every row has 32"},
      {shortRow, 7, "map row 1 has 31 cells"},
      {"name \"\"\nmap\n" + Lines(std::string(32, '.'), 20), 22, "the map ends after 20 rows; it needs 24"},
      {Replaced(Valid(), "music 1", "music 34"), 2, "music 34 is out of range 0..33"},
      {Replaced(Valid(), "tileset 1", "tileset 11"), 4, "tileset 11 is out of range 0..10"},
      {Replaced(Valid(), "backdrop 1", "backdrop -1"), 3, "backdrop -1 is out of range 0..21"},
      {Replaced(Valid(), "music 1", "music one"), 2, "music 'one' is not a whole number"},
      {Replaced(Valid(), "name \"x\"", "name \"" + std::string(31, 'n') + "\""), 1,
       "the name has 31 characters; at most 30 fit"},
      {Replaced(Valid(), "name \"x\"", "name \"x"), 1, "no closing"},
      {Valid("music 2\n"), 33, "'music' is given twice (first on line 2)"},
      {Valid("tune 2\n"), 33, "unknown keyword 'tune'"},
      {Valid("ghost 61 at 100,100 on ENHS\n"), 33, "enemy kind 61 is out of range 0..60"},
      {Valid(Lines("ghost 1 at 100,100 on ENHS", 51)), 83, "more than 50 enemies; an Act holds at most 50"},
      {Valid(Lines("balloon at 100,100 on ENHS", 51)), 83, "more than 50 magic balloons"},
      {Valid("ghost 1 at 1,1 on ENHS slot=50\nghost 1 at 1,1 on ENHS\n"), 34, "more than 50 enemies"},
      {Valid("ghost 1 at 1,1 on ENHS slot=4\nghost 1 at 1,1 on ENHS slot=4\n"), 34,
       "slot 4 is already taken"},
      {Valid("ghost 0 at 620,100 on ENHS\n"), 33,
       "the Grey Ballrog (kind 0) at 620,100 reaches outside the world: its 28 x 28 box must lie within 640 "
       "x 480"},
      {Valid("balloon at 640,0 on ENHS\n"), 33, "X 640 is out of range 0..639"},
      {Valid("balloon at 10,470 on ENHS\n"), 33, "the magic balloon at 10,470 reaches outside the world"},
      {Valid("relic keystone at 620,10 on ---S\n"), 33, "the keystone at 620,10 reaches outside"},
      {Valid("relic cruciform at 1,1 on ENHS\nrelic keystone at 1,1 on ENHS\n"), 34,
       "'relic' is given twice"},
      {Replaced(Valid(), "exit at 500,40", "exit at 615,40"), 32,
       "the exit on Easy at 615,40 reaches outside"},
      {Replaced(Valid(), "start at 20,20 on ENHS", "start at 20,20 on ENH-\nstart at 20,471 on ---S"), 32,
       "the start on Suicide at 20,471 reaches outside the world: its 10 x 10 box"},
      {Replaced(Valid(), "exit at 500,40 on ENHS", "exit at 500,40 on EN-S"), 5,
       "the Act is meant for Hard but has no exit on Hard"},
      {Replaced(Valid(), "start at 20,20 on ENHS", "start at 0,20 on ENHS"), 5,
       "the Act is meant for Easy but has no start on Easy"},
      {Valid("start at 30,30 on -N--\n"), 33, "the start on Normal is given twice (first on line 31)"},
      {Valid("ghost 3 at 100,100 on EHNS\n"), 33, "difficulties 'EHNS' should be four places ENHS"},
      {Valid("ghost 3 at 100;100 on ENHS\n"), 33, "a position is written X,Y, not '100;100'"},
      {Valid("ghost 3 on ENHS\n"), 33, "expected 'ghost 3 at X,Y on ENHS'"},
      {Valid("ghost 3 at 1,1 on ENHS Kind=5\n"), 33, "'Kind' is given by the line itself"},
      {Valid("ghost 3 at 1,1 on ENHS Speed=5\n"), 33, "unknown field 'Speed'"},
      {Valid("ghost 3 at 1,1 on ENHS DX=40000\n"), 33, "DX 40000 is out of range -32768..32767"},
      {Replaced(Valid(), "tileset 1\n", ""), 0, "the source has no 'tileset'"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.message);
    CompiledAct compiled = CompileActSource(c.source);
    ASSERT_FALSE(compiled.act);
    EXPECT_EQ(compiled.error.line, c.line);
    EXPECT_NE(compiled.error.message.find(c.message), std::string::npos) << compiled.error.message;
  }
  // Valid() itself must compile, so every failure above comes from that case's edit alone.
  ASSERT_TRUE(CompileActSource(Valid()).act);
}

}  // namespace
}  // namespace nw
