#pragma once
// The training courses' briefings, written with the keys the player has set.
#include <array>
#include <string>

#include "platform/controls.h"

namespace nw {

constexpr int kTrainingCourses = 10;

// Briefings of courses 1..10 (index 0 unused).
std::array<std::string, kTrainingCourses + 1> TrainingBriefings(const Controls& keys);

// The box before the first Act of the final quest.
inline constexpr const char* kFinalQuestBriefing =
    "Barnaby's final quest is to restore the holy Reruzizove to their rightful places, locking shut the "
    "gates "
    "of Hell once more!\r\r"
    "To do this, Barnaby must journey to each of the ten Realms from which a Cruciform has been stolen, and "
    "place the artefact back in its Keystone.\r\r"
    "In each Act, Barnaby must first find and reach the Keystone in order to restore its Cruciform, and then "
    "find his way to the exit portal.\r\r"
    "Good luck!";

}  // namespace nw
