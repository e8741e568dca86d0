/*
 * Answers naming and difficulty questions about zones and Acts from the fixed tables in world.h.
 * None of its functions changes any state.
 */
#include "campaign/world.h"

namespace nw {
namespace {

// Each final-quest Act takes place in one of the Realms.
constexpr std::string_view kKeychamberPlaces[kActsPerZone] = {
    "Lava Ruins",    "Icecube Labyrinth", "Viridian Sewer", "Inner Organ", "Digital Chaos",
    "Flooded Ruins", "Ivory Temple",      "Hidden Garden",  "Desert Tomb", "Robo Factory"};

// A rune code digit: 1..9, a = 10.
int RuneNumber(char digit) { return digit == 'a' ? 10 : digit - '0'; }

}  // namespace

std::string_view ActPlaceName(int zone, int act) {
  if (act < 1 || act > kActsPerZone) return "";
  // In zone 2, Acts 6 and 8 show a place other than the zone's own.
  if (zone == 2 && (act == 6 || act == 8)) return "Icecube Labyrinth";
  if (zone == kFinalQuestZone) return kKeychamberPlaces[act - 1];
  return "";
}

ZoneTitle ZoneTitleOf(int zone) {
  const ZoneNames& n = kZoneNames[zone];
  ZoneTitle t;
  // A hyphen in the ruler's name marks a borderland, as in "Phraxia-Mekha".
  const bool borderland = n.RulerName.find('-') != std::string_view::npos;
  t.top = borderland ? n.RealmName : "Realm Of";
  t.bottom = borderland ? "Borderland" : n.RulerName;
  // A one-character code puts the same rune on both sides.
  if (!n.RuneCode.empty()) {  // the Keychambers have no rune
    t.leftRune = RuneNumber(n.RuneCode.front());
    t.rightRune = RuneNumber(n.RuneCode.back());
  }
  return t;
}

std::string_view PlaceLine(int zone, int act) {
  const std::string_view place = ActPlaceName(zone, act);
  return place.empty() ? kZoneNames[zone].ZoneName : place;
}

int PlayedDifficulty(int zone, int act, int chosen) {
  if (zone == kTrainingZone) return act <= 5 ? kEasy : kSuicide;
  if (zone == kFinalQuestZone) return kSuicide;
  // The chosen difficulty counts only in zones other than training and the final quest.
  return chosen;
}

}  // namespace nw
