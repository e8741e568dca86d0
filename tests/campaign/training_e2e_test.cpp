// A new player through the campaign screen of the headless game: the first three training
// courses one after another, the unlock of the first Realm, and the save file afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "campaign/panel_picture.h"
#include "data/act_file.h"
#include "data/act_source.h"
#include "data/save_file.h"
#include "e2e/run_program.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "screens/screen_fixture.h"
#include "ui/message_box.h"

namespace nw {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Skips the opening, opens the campaign, and then for each course: the Act chosen, the
// briefing answered with "Play Act", the results box closed; Down picks the next course.
std::string ThreeCoursesScript(const std::filesystem::path& unlockShot,
                               const std::filesystem::path& zoneShot) {
  std::string script = "at 100 key ENTER\nat 110 key ENTER\nat 120 key ENTER\n";
  int f = 200;
  auto at = [&](int frame, const std::string& what) {
    script += "at " + std::to_string(frame) + " " + what + "\n";
  };
  for (int course = 1; course <= 3; ++course, f += 240) {
    at(f, "key ENTER"), at(f + 10, "key ENTER"), at(f + 20, "key ENTER");
    at(f + 200, "key ENTER");  // the results
    if (course < 3) {
      script += "hold DOWN " + std::to_string(f + 220) + ".." + std::to_string(f + 221) + "\n";
    } else {
      at(f + 210, "shot " + unlockShot.string());
      at(f + 220, "key ENTER");
    }
  }
  script += "hold RIGHT " + std::to_string(f) + ".." + std::to_string(f + 1) + "\n";
  at(f + 30, "shot " + zoneShot.string());
  at(f + 40, "key ESC");
  at(f + 60, "end");
  return script;
}

class TrainingThroughTheCampaign : public test::ScreenTest {};

TEST_F(TrainingThroughTheCampaign, CourseThreeOpensTheLavaRuinsAndTheGradesAreSaved) {
  const auto home = h.userDir.path() / "home", unlockShot = h.userDir.path() / "unlock.png",
             zoneShot = h.userDir.path() / "zone.png";
  const CompiledAct doorstep = CompileActSource(Fixture("doorstep.txt"));
  ASSERT_TRUE(doorstep.act) << doorstep.error.message;
  for (int course = 0; course < 3; ++course)
    ASSERT_TRUE(WriteFileAtomic(home / ActFileName(course), ActFileBytes(*doorstep.act)));

  const auto run = test::RunHeadless(h.userDir.path(), ThreeCoursesScript(unlockShot, zoneShot),
                                     "--data-home " + test::Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const auto bytes = ReadWholeFile(home / kSaveFileName);
  ASSERT_TRUE(bytes);
  const SaveData save = ReadSaveBytes(*bytes).save;
  for (int course = 1; course <= 3; ++course) EXPECT_GT(save.Grade(0, course, 1), 0) << "course " << course;
  EXPECT_EQ(save.ActsOpen[0], 5);

  // The box on screen has the height of the unlock's text.
  const auto unlock = ReadPicture(unlockShot);
  ASSERT_TRUE(unlock);
  const int boxHeight =
      MessageBoxHeight(game(),
                       "You have completed your basic training, and are now ready to pass "
                       "through the gates of Hell!\r\rNEW ZONE UNLOCKED!\r\rADVANCED TRAINING "
                       "UNLOCKED!",
                       0);
  EXPECT_EQ(unlock->GetPixel(320, 230 - boxHeight / 2), kWhite);
  EXPECT_EQ(unlock->GetPixel(320, 245 + boxHeight / 2), kWhite);

  // Right moved the selection to zone 1: its picture fills the middle panel.
  const auto zone = ReadPicture(zoneShot);
  ASSERT_TRUE(zone);
  EXPECT_EQ(test::PixelsUnlikeZonePicture(*zone, game().Main.sheets.RealmPics, 1), 0);
}

}  // namespace
}  // namespace nw
