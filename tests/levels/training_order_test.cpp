// A new player through the campaign screen with the shipped training courses: each course is
// flown by its own script, the next course opens after each, and course 3 opens the first
// Realm.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "campaign/panel_picture.h"
#include "data/save_file.h"
#include "e2e/run_program.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "screens/screen_fixture.h"

namespace nw {
namespace {

// A direct run of an Act (--act) shows its first frame as page 71; in the campaign, the
// first frame comes 2 pages after the briefing's "Play Act".
constexpr int kDirectFirstFrame = 71, kAfterPlayAct = 2;

// The course's script with every frame moved by `shift` pages.
std::string ShiftedScript(int course, int shift) {
  std::ifstream in(std::string(NW_ACT_SOURCES_DIR) + "/../../tests/levels/scripts/course-" +
                   std::to_string(course) + ".txt");
  std::string line, out;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string verb, name, range;
    if (!(words >> verb) || verb[0] == '#') continue;
    if (verb == "hold") {
      words >> name >> range;
      const size_t dots = range.find("..");
      out += "hold " + name + " " + std::to_string(std::stoi(range.substr(0, dots)) + shift) + ".." +
             std::to_string(std::stoi(range.substr(dots + 2)) + shift) + "\n";
    } else if (verb == "at") {
      int frame = 0;
      std::string rest;
      words >> frame;
      std::getline(words, rest);
      if (rest.find("end") == std::string::npos) out += "at " + std::to_string(frame + shift) + rest + "\n";
    }
  }
  return out;
}

// The last frame a script uses.
int LastFrame(const std::string& script) {
  int last = 0;
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t dots = line.find("..");
    const std::string number =
        dots != std::string::npos ? line.substr(dots + 2) : line.substr(3, line.find(' ', 3) - 3);
    last = std::max(last, std::stoi(number));
  }
  return last;
}

class TrainingOrder : public test::ScreenTest {};

TEST_F(TrainingOrder, TheFirstThreeCoursesOpenOneAfterAnotherAndCourseThreeOpensTheLavaRuins) {
  const auto home = h.userDir.path() / "home", zoneShot = h.userDir.path() / "zone.png";
  std::string script = "at 100 key ENTER\nat 110 key ENTER\nat 120 key ENTER\n";
  auto at = [&](int frame, const std::string& what) {
    script += "at " + std::to_string(frame) + " " + what + "\n";
  };
  int f = 200;
  for (int course = 1; course <= 3; ++course) {
    at(f, "key ENTER"), at(f + 10, "key ENTER"), at(f + 20, "key ENTER");  // the Act, its briefing, Play Act
    const std::string flight = ShiftedScript(course, f + 20 + kAfterPlayAct - kDirectFirstFrame);
    script += flight;
    f = LastFrame(flight) + 200;                // the exit, the closing frames
    at(f, "key ENTER");                         // the results
    if (course == 3) at(f += 20, "key ENTER");  // the new zone
    if (course < 3) script += "hold DOWN " + std::to_string(f + 20) + ".." + std::to_string(f + 21) + "\n";
    f += 40;
  }
  script += "hold RIGHT " + std::to_string(f) + ".." + std::to_string(f + 1) + "\n";
  at(f + 30, "shot " + zoneShot.string());
  at(f + 40, "key ESC");
  at(f + 60, "end");

  const auto run = test::RunHeadless(h.userDir.path(), script, "--data-home " + test::Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto bytes = ReadWholeFile(home / kSaveFileName);
  ASSERT_TRUE(bytes);
  const SaveData save = ReadSaveBytes(*bytes).save;
  for (int course = 1; course <= 3; ++course) EXPECT_GT(save.Grade(0, course, 1), 0) << "course " << course;
  EXPECT_EQ(save.ActsOpen[0], 5) << "courses 4 and 5 open";

  const auto zone = ReadPicture(zoneShot);
  ASSERT_TRUE(zone);
  EXPECT_EQ(test::PixelsUnlikeZonePicture(*zone, game().Main.sheets.RealmPics, 1), 0)
      << "zone 1 chosen with Right";
}

}  // namespace
}  // namespace nw
