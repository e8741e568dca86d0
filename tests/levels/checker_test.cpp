// The level checker: every shipped Act source passes it, and each rule fires on a small Act
// made to break it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "actcheck/act_rules.h"
#include "data/act_source.h"
#include "data/ghost_kinds.h"

namespace nw::actcheck {
namespace {

namespace fs = std::filesystem;

std::string AllFaults(const std::vector<Fault>& faults) {
  std::string all;
  for (const Fault& f : faults) all += f.text + "\n";
  return all;
}

// --- The shipped sources ---

// Every built-in Act's source (Acts 0..119, each a case of its own), but not the editor's
// template (666.txt), which is no Act of the game.
std::vector<std::string> ShippedSources() {
  std::vector<std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(NW_ACT_SOURCES_DIR)) {
    const int act = ActNumberOfFile(e.path());
    if (e.path().extension() == ".txt" && act >= 0 && act < kFirstSlotAct)
      files.push_back(e.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ShippedAct : public testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedAct);

TEST_P(ShippedAct, KeepsEveryRule) {
  TilesetLibrary tilesets(NW_ADAT_DIR);
  const ActReport report = CheckActFile(fs::path(NW_ACT_SOURCES_DIR) / GetParam(), tilesets);
  EXPECT_TRUE(report.Passed()) << AllFaults(report.faults);
}

INSTANTIATE_TEST_SUITE_P(Sources, ShippedAct, testing::ValuesIn(ShippedSources()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return "Act_" + name;
                         });

// The first Realm's Cruciform, judged over the whole zone: the shipped Acts hold one; with
// every relic taken out, the zone is reported. Later zones are left out so that this stays
// about zone 1 alone.
TEST(ZoneSet, NeedsACruciform) {
  std::vector<ActReport> reports;
  for (const std::string& file : ShippedSources()) {
    ActReport r;
    r.file = file;
    r.actNumber = ActNumberOfFile(file);
    std::ifstream in(fs::path(NW_ACT_SOURCES_DIR) / file);
    std::stringstream text;
    text << in.rdbuf();
    r.act = CompileActSource(text.str()).act;
    if (r.act && r.actNumber >= 10 && r.actNumber <= 19) reports.push_back(r);
  }
  if (reports.size() < 10) GTEST_SKIP() << "zone 1 is not complete yet";
  EXPECT_EQ(AllFaults(CheckActSet(reports)), "");
  for (ActReport& r : reports) r.act->Relic.Placed = 0;
  const std::vector<Fault> faults = CheckActSet(reports);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].text.find("no Act of zone 1 (Acts 10..19) holds a Cruciform"), std::string::npos);
}

// --- Small Acts that each break one rule ---

// A map of empty cells with a wall floor along the bottom row.
struct Grid {
  std::vector<std::string> rows = std::vector<std::string>(kMapRows, std::string(kMapColumns, '.'));
  Grid() { Fill(0, 23, 31, 23, '4'); }
  // Cells (column, row) from 0, corners included.
  Grid& Fill(int c0, int r0, int c1, int r1, char tile) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = tile;
    return *this;
  }
};

std::string Source(int tileset, std::string_view forLetters, const Grid& grid, std::string_view placements) {
  std::string text = "name \"Fixture\"\nmusic 1\nbackdrop 1\ntileset " + std::to_string(tileset) + "\nfor " +
                     std::string(forLetters) + "\nmap\n";
  for (const std::string& row : grid.rows) text += row + "\n";
  return text + std::string(placements);
}

// A Realm Act (Lava Ruins): the balloon starts high on the left, the walker on the floor,
// and the exit stands on the floor at the right.
constexpr std::string_view kRealmPoints =
    "start at 40,300 on ENH-\n"
    "start at 40,450 on ---S\n"
    "exit at 580,420 on ENHS\n";
std::string Realm(const Grid& grid, std::string_view more = "") {
  return Source(0, "ENHS", grid, std::string(kRealmPoints) + std::string(more));
}
// An on-foot training course: the walker starts on the floor at the left, the exit is at the
// right, on the floor or (y 370) up on a ledge.
std::string Course(const Grid& grid, int exitY = 430) {
  return Source(1, "---S", grid,
                "start at 40,450 on ---S\nexit at 580," + std::to_string(exitY) + " on ---S\n");
}
// A ledge three cells up across the right third: too high for a jump.
Grid HighLedge() { return Grid().Fill(20, 20, 31, 22, '4'); }

// An enemy's placement line, and the start of the lines the checker writes about it.
std::string Placement(GhostKindId kind, int x, int y) {
  return "ghost " + std::to_string(kind) + " at " + std::to_string(x) + "," + std::to_string(y) +
         " on ENHS\n";
}
std::string EnemyAt(GhostKindId kind, int x, int y) {
  return "enemy " + std::to_string(kind) + " (" + std::string(GhostName(kind)) + ") at " + std::to_string(x) +
         "," + std::to_string(y);
}

// A Realm on ground two cells deep (its top at y 440), where every kind that shoots stands
// as a designer would put it: the stationary ones on the ground (the slimes resting under
// it), the rest in the air.
std::string ShootersRealm() {
  std::string text =
      "start at 40,300 on ENH-\n"
      "start at 40,430 on ---S\n"
      "exit at 580,400 on ENHS\n";
  const std::pair<GhostKindId, int> onGround[] = {
      {kGreyDevilfish, 80},     {kGreenDevilfish, 110}, {kSnowman, 140},     {kGreenSlime, 180},
      {kRedSlime, 205},         {kCyclops, 230},        {kGraveFlower, 260}, {kRisingGraveFlower, 290},
      {kAutogunLeft, 320},      {kAutogunRight, 360},   {kGuardian, 400},    {kCyborgGuardian, 440},
      {kMummifiedGuardian, 480}};
  for (const auto& [kind, x] : onGround) {
    const bool buried = kind == kGreenSlime || kind == kRedSlime;
    text += Placement(kind, x, buried ? 440 : 440 - kGhostKinds[kind].Height);
  }
  const GhostKindId inAir[] = {kGreyWraith, kBlackWraith,   kWraithPuppetmaster,
                               kWraithDjin, kGreyBullSpook, kGreenBullSpook};
  for (size_t i = 0; i < std::size(inAir); ++i)
    text += Placement(inAir[i], 100 + 60 * static_cast<int>(i), 200);
  return Source(0, "ENHS", Grid().Fill(0, 22, 31, 23, '4'), text);
}

// The kinds the play engine has no behaviour for yet, each named in a fault.
constexpr GhostKindId kUnrunKinds[] = {kRedDemon,   kShaggysBody,    kShaggysHead,    kQueenSlime,
                                       kGreenDemon, kWhiteDefender,  kConstructor,    kBlockhead,
                                       kDavyJones,  kStoneGreltBust, kIvoryGreltBust, kDemonGunship};

struct Case {
  const char* what;
  std::string file;
  std::function<std::string()> source;
  std::vector<std::string> expected;  // each a part of some fault line; none: the Act passes
};

class RuleCase : public testing::TestWithParam<Case> {};

TEST_P(RuleCase, Fires) {
  const Case& c = GetParam();
  TilesetLibrary tilesets(NW_ADAT_DIR);
  const ActReport report = CheckActSource(c.file, c.source(), tilesets);
  const std::string all = AllFaults(report.faults);
  if (c.expected.empty()) {
    EXPECT_TRUE(report.Passed()) << all;
  }
  for (const std::string& part : c.expected)
    EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

const Case kCases[] = {
    {"fair Realm",
     "12-fair.txt",
     [] { return Realm(Grid(), "balloon at 300,300 on ENH-\nballoon at 300,440 on ENHS\n"); },
     {}},
    {"exit walled off",
     "12-shut.txt",
     [] { return Realm(Grid().Fill(27, 19, 31, 19, '4').Fill(27, 19, 27, 22, '4')); },
     {"12-shut.txt: Act 12 \"Fixture\", Easy: the balloon cannot get from the start at 40,300 to the exit",
      "Suicide: the walker cannot get from the start at 40,450 to the exit"}},
    {"start in a wall",
     "12-stuck.txt",
     [] { return Realm(Grid().Fill(2, 15, 2, 15, '4')); },
     {"Act 12 \"Fixture\", Normal: the start at 40,300 puts the balloon inside a solid or deadly tile"}},
    {"enemy in a wall",
     "12-buried.txt",
     [] { return Realm(Grid().Fill(15, 10, 16, 11, '4'), "ghost 1 at 305,205 on ENHS\n"); },
     {"enemy 1 (Grey Spook) at 305,205 overlaps a solid tile"}},
    {"balloon out of reach",
     "12-sealed.txt",
     [] {
       return Realm(Grid()
                        .Fill(14, 4, 18, 4, '4')
                        .Fill(14, 8, 18, 8, '4')
                        .Fill(14, 4, 14, 8, '4')
                        .Fill(18, 4, 18, 8, '4'),
                    "balloon at 316,120 on ENHS\n");
     },
     {"Hard: the magic balloon at 316,120 is out of the balloon's reach",
      "Suicide: the magic balloon at 316,120"}},
    {"enemies in the first course",
     "0-flight.txt",
     [] {
       return Source(1, "E---", Grid(),
                     "start at 40,300 on E---\nexit at 580,40 on E---\nghost 3 at 300,200 on E---\n");
     },
     {"Act 0 \"Fixture\", Easy: this course allows no weapon, yet it has 1 enemies"}},
    {"pit one cell wide", "5-hop.txt", [] { return Course(Grid().Fill(12, 23, 12, 23, '.')); }, {}},
    {"pit three cells wide",
     "5-gap.txt",
     [] { return Course(Grid().Fill(10, 23, 12, 23, '.')); },
     {"Act 5 \"Fixture\", Suicide: the walker cannot get from the start at 40,450 to the exit at 580,430"}},
    {"ledge above a jump",
     "5-ledge.txt",
     [] { return Course(HighLedge(), 370); },
     {"Suicide: the walker cannot get"}},
    {"ledge within an umbrella-jump", "6-ledge.txt", [] { return Course(HighLedge(), 370); }, {}},
    {"shooters placed fairly", "13-shooters.txt", [] { return ShootersRealm(); }, {}},
    {"gun in a wall",
     "13-gun.txt",
     [] { return Realm(Grid().Fill(15, 10, 16, 11, '4'), Placement(kAutogunRight, 305, 205)); },
     {EnemyAt(kAutogunRight, 305, 205) + " overlaps a solid tile"}},
    {"slime buried too deep",
     "13-deep.txt",
     [] { return Realm(Grid().Fill(10, 10, 14, 14, '4'), Placement(kRedSlime, 230, 240)); },
     {EnemyAt(kRedSlime, 230, 240) + " overlaps a solid tile when risen"}},
    {"cyclops sealed in",
     "13-sealed.txt",
     [] {
       return Realm(Grid()
                        .Fill(14, 4, 18, 4, '4')
                        .Fill(14, 8, 18, 8, '4')
                        .Fill(14, 4, 14, 8, '4')
                        .Fill(18, 4, 18, 8, '4'),
                    Placement(kCyclops, 316, 120));
     },
     {"Easy: " + EnemyAt(kCyclops, 316, 120) + " cannot be reached by the umbrella or bombs",
      "Suicide: " + EnemyAt(kCyclops, 316, 120) + " cannot be reached"}},
    {"grave-flower may come up sealed in",
     "13-graves.txt",
     [] {
       return Realm(Grid()
                        .Fill(15, 5, 17, 5, '4')
                        .Fill(15, 8, 17, 8, '4')
                        .Fill(15, 5, 15, 8, '4')
                        .Fill(17, 5, 17, 8, '4'),
                    Placement(kRisingGraveFlower, 200, 120));
     },
     {"Hard: " + EnemyAt(kRisingGraveFlower, 200, 120) + ", once hurt, may come up again at 320,120"}},
    {"kinds without a behaviour", "13-bosses.txt",
     [] {
       std::string text;
       for (GhostKindId kind : kUnrunKinds) text += Placement(kind, 200, 100);
       return Realm(Grid(), text);
     },
     [] {
       std::vector<std::string> faults;
       for (GhostKindId kind : kUnrunKinds)
         faults.push_back(EnemyAt(kind, 200, 100) + " is of a kind the play engine has no behaviour for");
       return faults;
     }()},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, RuleCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace nw::actcheck
