/*
 * Builds the training courses' briefing texts from the names of the keys set at the time of the
 * call, so after the keys change a fresh call is needed. Slot 0 is empty so that the course number
 * indexes the array directly.
 */
#include "campaign/briefings.h"

#include "platform/keys.h"

namespace nw {

std::array<std::string, kTrainingCourses + 1> TrainingBriefings(const Controls& keys) {
  // Each key name is looked up once and reused across the texts.
  const std::string up = KeyName(keys.Up()), down = KeyName(keys.Down()), left = KeyName(keys.Left()),
                    right = KeyName(keys.Right()), bomb = KeyName(keys.Bomb()),
                    umbrella = KeyName(keys.Umbrella());
  // A plain C string, so appending it needs a std::string on its left.
  constexpr const char* kBlank = "\r\r";  // one empty line between two paragraphs
  // Shared by courses 9 and 10; course 10 adds a warning and a note after it.
  const std::string allMeans =
      "Using all means at your disposal, destroy all the targets and leave via the exit portal!";
  // Entries follow course order. An entry that starts with two literals wraps the first in
  // std::string, because two C strings cannot be added with +. With fewer than eleven entries, the
  // missing ones would quietly be empty strings.
  return {
      "",
      "Using your directional keys (" + up + ", " + down + ", " + left + " and " + right +
          "), fly your balloon to the exit portal at the top of the screen!" + kBlank +
          "CAUTION! Avoid the spikes!",
      "Using your " + bomb +
          " key, destroy all the targets with your bombs before leaving via the exit portal!" + kBlank +
          "NOTE: Bombs can be thrown at an angle!",
      "Using the " + umbrella +
          " key, destroy all targets by throwing your deadly Hunting Umbrella directly up through the "
          "balloon's "
          "vent! When all targets are destroyed, leave via the exit portal!" +
          kBlank + "NOTE: You must retrieve your umbrella after use!",
      std::string("Using both your bombs and your umbrella, destroy all targets, avoiding the spikes!") +
          kBlank + "NOTE: While perching on an edge, you can still control the direction of your bombs!",
      std::string("Fly to the exit portal, avoiding the spikes!") + kBlank +
          "HINT: You may find it useful to use your weapons to aid you!",
      "Using the " + left + " and " + right + " keys to walk on foot, and the " + up +
          " key to jump, make your way to the exit portal!",
      "By pressing the " + umbrella +
          " key, Barnaby will ride his Deadly Hunting Umbrella! Using this technique, make your way to the "
          "exit "
          "portal!" +
          kBlank + "NOTE: Pressing the " + bomb +
          " key at any time while in the air will cause Barnaby to abort the jump and drop from his "
          "umbrella.",
      std::string("Using your bombs and umbrella, destroy all of the targets, then make your way to the exit "
                  "portal!") +
          kBlank + "NOTE: Holding the " + down +
          " key when throwing a bomb will cause Barnaby to throw the bomb directly upwards!" + kBlank +
          "HINT: Barnaby's bombs will travel higher if thrown when he is jumping, or lower when he is "
          "falling! Try "
          "using your umbrella-jump in conjunction with your bombs to reach targets in very high places!",
      allMeans,
      allMeans + kBlank + "WARNING! This course is NOT for beginners!" + kBlank +
          "NOTE: When you have destroyed a target using an umbrella-jump, try making another umbrella-jump "
          "before you hit the ground to gain extra height and hit other targets!",
  };
}

}  // namespace nw
