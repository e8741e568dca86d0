#pragma once
// How the game's world is laid out: twelve zones of ten Acts, the names the screens show for
// them, which difficulty and balloon each kind of Act is played with, and what the player may
// choose so far.
#include <string>
#include <string_view>

#include "data/game_numbers.h"
#include "data/progress.h"
#include "data/save_data.h"

namespace nw {

constexpr bool IsRealm(int zone) { return zone >= kFirstRealm && zone <= kLastRealm; }
// Act a (1..10) of zone z is Act file 10 z + a - 1.
constexpr int ActNumberOf(int zone, int act) { return 10 * zone + act - 1; }

// The names of a zone, as fixed for the whole game.
struct ZoneNames {
  std::string_view RealmName, ZoneName, RulerName, RuneCode;
};
inline constexpr ZoneNames kZoneNames[kZones] = {
    {"Technodeath", "Training Pad", "Mekha", "3"},
    {"Firestone", "Lava Ruins", "Tchar", "1"},
    {"Frostbite", "Ice Caverns", "Ashara", "2"},
    {"Foulblight", "Viridian Sewer", "Forghast", "4"},
    {"Hellflesh", "Inner Organ", "Melys", "5"},
    {"Mindwarp-Technodeath", "Digital Chaos", "Phraxia-Mekha", "63"},
    {"Darkwater", "Flooded Ruins", "Asphal", "7"},
    {"Grimbone", "Ivory Temple", "Maragon", "8"},
    {"Graveyard", "Hidden Garden", "Anghorn", "9"},
    {"Quicksand", "Desert Tomb", "Charonys", "a"},
    {"Technodeath", "Robo Factory", "Mekha", "3"},
    {"The Keychambers", "", "The Keychambers", ""},
};

inline constexpr std::string_view kDifficultyNames[] = {"", "Easy", "Normal", "Hard", "Suicide"};
inline constexpr std::string_view kBalloonNames[] = {
    "",           "Rainbow", "Autumn", "Lightning", "Heavy Metal", "Pink Lace",
    "Collateral", "Stealth", "Rocket", "Heart",     "Impact"};

// The place an Act takes place in when it is not the zone's own ("" otherwise).
std::string_view ActPlaceName(int zone, int act);

// A zone panel's title: a realm is "Realm Of" over its ruler, a borderland its realm's name
// over "Borderland"; runes (1..10, 0 for none) flank it, the right one mirrored.
struct ZoneTitle {
  std::string_view top, bottom;
  int leftRune = 0, rightRune = 0;
};
ZoneTitle ZoneTitleOf(int zone);
// The place line over "Zone": the Act's own place when it has one, else the zone's name.
std::string_view PlaceLine(int zone, int act);

// The difficulty an Act is played and graded on: training courses 1..5 on Easy, 6..10 and the
// final quest on Suicide, a Realm on the one chosen.
int PlayedDifficulty(int zone, int act, int chosen);
// Whether the player chooses the difficulty (and then the balloon) for this zone.
constexpr bool ChoosesDifficulty(int zone) { return IsRealm(zone); }
// The hardest difficulty the player may choose in a Realm.
inline int HardestDifficulty(const UnlockFlags& unlocks) { return unlocks.SuicideOpen ? kSuicide : kHard; }

}  // namespace nw
