/*
 * Checks the shared text, number, maths, dice and documents-folder helpers against tables of
 * inputs and expected results. Each table row is run in a loop, and the input is streamed into the
 * failure message so a failing row can be found. The documents-folder tests use a fixture that
 * saves HOME and the two XDG variables before each test, points HOME at a fresh temporary folder
 * and clears the XDG ones. After each test it restores or unsets them again, so DocumentsFolder
 * sees only what each test writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "base/dice.h"
#include "base/maths.h"
#include "base/text_utils.h"
#include "platform/documents_folder.h"
#include "support.h"

namespace nw {
namespace {

// Whole values print with no decimal point or exponent, even at 1e15, and negative zero prints as
// plain "0". Fractions print in their shortest form: 0.1 + 0.2 is not exactly 0.3 in binary but
// still shows as "0.3", while 1/3 stops after fifteen digits.
TEST(NumberText, WholeNumbersAsDigitsFractionsShortest) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{640, "640"}, Case{-3, "-3"}, Case{0, "0"}, Case{-0.0, "0"}, Case{32767, "32767"},
                        Case{123456789, "123456789"}, Case{1e15, "1000000000000000"}, Case{0.5, "0.5"},
                        Case{-2.25, "-2.25"}, Case{0.04, "0.04"}, Case{0.000025, "0.000025"},
                        Case{0.1 + 0.2, "0.3"}, Case{1.0 / 3, "0.333333333333333"}}) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  }
}

// The words follow the British pattern: "and" goes before a last part under a hundred, and a comma
// goes between groups. For example, 1105 gives "one thousand, one hundred and five", but 1099 has
// no hundreds, so it gives "one thousand and ninety-nine" with no comma. Exactly one billion is
// spelt out, anything above it becomes "over a billion", and a negative number gives an empty
// string.
TEST(NumberWords, Table) {
  struct Case {
    int32_t n;
    const char* words;
  };
  for (const Case& c : {
           Case{0, "zero"},
           Case{13, "thirteen"},
           Case{19, "nineteen"},
           Case{20, "twenty"},
           Case{42, "forty-two"},
           Case{90, "ninety"},
           Case{100, "one hundred"},
           Case{300, "three hundred"},
           Case{342, "three hundred and forty-two"},
           Case{1000, "one thousand"},
           Case{1005, "one thousand and five"},
           Case{1099, "one thousand and ninety-nine"},
           Case{1100, "one thousand, one hundred"},
           Case{1105, "one thousand, one hundred and five"},
           Case{21042, "twenty-one thousand and forty-two"},
           Case{999999, "nine hundred and ninety-nine thousand, nine hundred and ninety-nine"},
           Case{2000000, "two million"},
           Case{1000001, "one million and one"},
           Case{3250000, "three million, two hundred and fifty thousand"},
           Case{999999999,
                "nine hundred and ninety-nine million, nine hundred and ninety-nine thousand, "
                "nine hundred and ninety-nine"},
           Case{1000000000, "one billion"},
           Case{1000000001, "over a billion"},
           Case{-1, ""},
       }) {
    // The second argument is the joiner placed between tens and units, as in forty-two.
    EXPECT_EQ(NumberWords(c.n, "-"), c.words) << c.n;
  }
  // The joiner reaches every part.
  EXPECT_EQ(NumberWords(42042, " "), "forty two thousand and forty two");
}

// Only the first letter of each word is raised and the rest are lowered. A hyphen or a digit
// starts a new word, but an apostrophe does not, so "o'BRIEN's" becomes "O'brien's". With
// keepSmallWords set, small words stay lower case except as the first or last word. Spaces at
// either end are trimmed, so text made only of spaces gives "".
TEST(TitleCase, Table) {
  struct Case {
    const char* text;
    bool keepSmallWords;
    const char* title;
  };
  for (const Case& c : {
           Case{"a tale OF the CITY", true, "A Tale of the City"},
           Case{"a tale OF the CITY", false, "A Tale Of The City"},
           Case{"the END of", true, "The End Of"},  // a small word at the end is capitalised
           Case{"ghost's lair", false, "Ghost's Lair"},
           Case{"o'BRIEN's inn", true, "O'brien's Inn"},
           Case{"3rd act", false, "3Rd Act"},  // a letter after a digit starts a word
           Case{"x-ray in the andes", true, "X-Ray in the Andes"},
           Case{"theory and anthem", true, "Theory and Anthem"},  // only whole small words
           Case{"  cave of winds  ", false, "Cave Of Winds"},
           Case{"", true, ""},
           Case{"   ", true, ""},
       }) {
    EXPECT_EQ(TitleCase(c.text, c.keepSmallWords), c.title) << c.text;
  }
}

// Only ASCII A–Z and a–z count as letters: the codes just outside each range ('@', '[', '`', '{')
// fail, and so do 0 and 200. TextAfter and DropRight accept counts at or past the length and then
// give an empty string.
TEST(SmallText, IsLetterTextAfterDropRight) {
  for (int code : {'A', 'Z', 'a', 'z', 'm'}) EXPECT_TRUE(IsLetter(code)) << code;
  for (int code : {int{'@'}, int{'['}, int{'`'}, int{'{'}, int{'0'}, int{' '}, int{'\''}, 0, 200})
    EXPECT_FALSE(IsLetter(code)) << code;

  EXPECT_EQ(TextAfter("Netherway", 3), "herway");
  EXPECT_EQ(TextAfter("Netherway", 0), "Netherway");
  EXPECT_EQ(TextAfter("Netherway", 9), "");
  EXPECT_EQ(TextAfter("Netherway", 20), "");
  EXPECT_EQ(DropRight("file.nwa", 4), "file");
  EXPECT_EQ(DropRight("file.nwa", 0), "file.nwa");
  EXPECT_EQ(DropRight("file.nwa", 8), "");
  EXPECT_EQ(DropRight("file.nwa", 20), "");
}

// A positive alpha number wins over a beta number. An alpha of -1 still lets beta 2 show, while -3
// hides both. forceRevision makes no difference for this revision, which is shown either way.
TEST(VersionText, Table) {
  struct Case {
    int alpha;
    int beta;
    bool forceRevision;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 0, false, "v1.12.6"}, Case{0, 0, true, "v1.12.6"}, Case{3, 0, false, "v1.12.6 Alpha 3"},
        Case{0, 2, false, "v1.12.6 Beta 2"}, Case{3, 2, false, "v1.12.6 Alpha 3"},
        Case{-1, 2, false, "v1.12.6 Beta 2"}, Case{-3, 2, false, "v1.12.6"}}) {
    EXPECT_EQ(VersionText(c.alpha, c.beta, c.forceRevision), c.text) << c.alpha << " " << c.beta;
  }
}

TEST(TimeText, Table) {
  struct Case {
    double seconds;
    bool shortMinutes, shortHours, alwaysHours;
    const char* text;
  };
  for (const Case& c : {
           Case{75, true, false, false, "1:15"},
           Case{75, false, false, false, "01:15"},
           Case{3725, true, false, false, "01:2:05"},
           Case{3725, true, true, false, "1:2:05"},
           Case{3725, false, true, false, "1:02:05"},
           Case{75, true, false, true, "00:1:15"},
           Case{75, true, true, true, "0:1:15"},
           Case{36000, true, true, false, "10:0:00"},
           Case{600, true, false, false, "10:00"},
           Case{59.6, true, false, false, "1:00"},  // rounded before it is split
           Case{59.4, true, false, false, "0:59"},
           Case{0.5, true, false, false, "0:00"},  // halves to even
           Case{1.5, true, false, false, "0:02"},
           Case{2.5, true, false, false, "0:02"},
           Case{0, false, false, false, "00:00"},
       }) {
    EXPECT_EQ(TimeText(c.seconds, c.shortMinutes, c.shortHours, c.alwaysHours), c.text) << c.seconds;
  }
}

TEST(SafeFileName, ReplacesWhatFileNamesCannotHold) {
  EXPECT_EQ(SafeFileName("a/b\\c:d*e?f|g\"h<i>j", ""), "abcdefghij");
  EXPECT_EQ(SafeFileName("Act: 1?", "_"), "Act_ 1_");
  EXPECT_EQ(SafeFileName("Barnaby's Act (2).nwa", ""), "Barnaby's Act (2).nwa");
  // One character after the other: a replacement holding a later one is replaced as well.
  EXPECT_EQ(SafeFileName("a/b", "<x"), "a<xxb");
}

// A bound of -13 turns that side off. When the bounds are crossed, the value is raised to the low
// bound first and then lowered to the high one: 5 with low 10 and high 1 goes to 10 and then to 1.
TEST(Clamp, MinusThirteenMeansNoBound) {
  struct Case {
    double value, low, high, result;
  };
  for (const Case& c :
       {Case{5, 1, -13, 5}, Case{0, 1, -13, 1}, Case{20, -13, 10, 10}, Case{-20, -13, 10, -20},
        Case{-20, -13, -13, -20}, Case{0.5, 0, 1, 0.5}, Case{-0.5, 0, 1, 0}, Case{1.5, 0, 1, 1},
        Case{5, 10, 1, 1}}) {  // crossed bounds: the high one wins
    EXPECT_EQ(Clamp(c.value, c.low, c.high), c.result) << c.value << " " << c.low << " " << c.high;
  }
}

// Bearings are in degrees: 0 is up the screen (smaller y) and 90 is to the right, and results are
// rounded. For example, radius 10 at bearing 30 gives x = 10·sin 30° = 5 and y = −10·cos 30° =
// −8.66, which rounds to −9. A radius of 0 returns the centre.
TEST(PointOnCircle, BearingZeroIsUpAndTurnsClockwise) {
  struct Case {
    int cx, cy, r, bearing;
    CirclePoint point;
  };
  for (const Case& c : {
           Case{320, 320, 101, 0, {320, 219}},
           Case{320, 320, 101, 90, {421, 320}},
           Case{320, 320, 101, 180, {320, 421}},
           Case{320, 320, 101, 270, {219, 320}},
           Case{320, 320, 101, 360, {320, 219}},
           Case{320, 320, 101, -90, {219, 320}},
           Case{0, 0, 100, 45, {71, -71}},
           Case{0, 0, 100, 135, {71, 71}},
           Case{0, 0, 10, 30, {5, -9}},
           Case{50, 60, 0, 123, {50, 60}},
       }) {
    const CirclePoint p = PointOnCircle(c.cx, c.cy, c.r, c.bearing);
    EXPECT_EQ(p, c.point) << c.bearing << " -> " << p.x << "," << p.y;
  }
  EXPECT_DOUBLE_EQ(Pi(), 4 * std::atan(1.0));
}

// RollDice sums count rolls of a die with the given number of sides, and a negative count gives
// the negated sum, so 6 sides and a count of -2 gives -12 to -2. Zero sides or a zero count gives
// 0, and a one-sided die gives the count itself. 2000 seeded rolls are expected to show all six
// faces.
TEST(RollDice, StaysInRangeAndRepeatsWithTheSeed) {
  Dice dice(42);
  std::set<int> faces;
  for (int i = 0; i < 2000; ++i) {
    const int one = RollDice(dice, 6, 1);
    ASSERT_GE(one, 1);
    ASSERT_LE(one, 6);
    faces.insert(one);
    const int negative = RollDice(dice, 6, -2);
    ASSERT_GE(negative, -12);
    ASSERT_LE(negative, -2);
    const int three = RollDice(dice, 6, 3);
    ASSERT_GE(three, 3);
    ASSERT_LE(three, 18);
  }
  EXPECT_EQ(faces.size(), 6u);
  EXPECT_EQ(RollDice(dice, 0, 5), 0);
  EXPECT_EQ(RollDice(dice, 6, 0), 0);
  EXPECT_EQ(RollDice(dice, 1, 4), 4);

  // Two dice with the same seed must give the same sequence. A die with a different seed must
  // differ at least once in 50 rolls.
  Dice first(7), second(7), other(8);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const int roll = RollDice(first, 100);
    EXPECT_EQ(roll, RollDice(second, 100));
    differs = differs || roll != RollDice(other, 100);
  }
  EXPECT_TRUE(differs);
}

// Points HOME and the XDG variables at a temporary home and puts them back afterwards.
class DocumentsFolderTest : public ::testing::Test {
 protected:
  // These are the variables the fixture saves and restores; saved_ holds one entry for each, in
  // the same order.
  static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"};

  // The current values are saved before anything is overwritten. The XDG variables are unset so
  // the machine's own settings cannot leak into the test.
  void SetUp() override {
    for (size_t i = 0; i < std::size(kVariables); ++i) {
      if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
    }
    // The TempDir member is created before SetUp runs. home_ keeps its path as a string for
    // building expected results.
    home_ = home.path().string();
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  // A variable that was absent at the start is unset again, not set to an empty string.
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) {
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
  }

  void WriteDirs(const std::filesystem::path& configFolder, const std::string& contents) {
    std::filesystem::create_directories(configFolder);
    // The temporary stream truncates any earlier file and is closed at the end of this statement,
    // so the file is complete before DocumentsFolder reads it.
    std::ofstream(configFolder / "user-dirs.dirs") << contents;
  }

  test::TempDir home;
  std::string home_;

 private:
  // An empty entry means the variable was not set when the test began.
  std::optional<std::string> saved_[std::size(kVariables)];
};

// With no user-dirs file and no XDG_DOCUMENTS_DIR, the result is $HOME/Documents.
TEST_F(DocumentsFolderTest, FallsBackToDocumentsInHome) {
  EXPECT_EQ(DocumentsFolder(), home_ + "/Documents");
}

TEST_F(DocumentsFolderTest, ReadsTheUserDirsFile) {
  struct Case {
    const char* contents;
    std::string folder;
  };
  // The file parsing expected here works as follows. Comments and other keys are skipped, and
  // spaces around the name and '=' are allowed. Both $HOME and ${HOME} expand, trailing slashes
  // are dropped and escaped quotes are unescaped. The last assignment wins, even an empty one. A
  // value that is empty, relative or unclosed, or that starts with $HOMEWORK, falls back to
  // $HOME/Documents.
  const Case cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
       home_ + "/Papers"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Papers/\"\n", home_ + "/Papers"},
      {"  XDG_DOCUMENTS_DIR = \"${HOME}/Dokumente\"\n", home_ + "/Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"/srv/shared docs\"\n", "/srv/shared docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home_},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Stuff\\\"\"\n", home_ + "/My \"Stuff\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Old\"\nXDG_DOCUMENTS_DIR=\"$HOME/New\"\n", home_ + "/New"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Old\"\nXDG_DOCUMENTS_DIR=\"\"\n", home_ + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", home_ + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", home_ + "/Documents"},
      {"#XDG_DOCUMENTS_DIR=\"$HOME/Commented\"\nXDG_DOCUMENTS_DIR_OLD=\"$HOME/Other\"\n",
       home_ + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Unclosed\n", home_ + "/Documents"},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file, so earlier cases leave nothing behind.
    WriteDirs(home.path() / ".config", c.contents);
    EXPECT_EQ(DocumentsFolder(), c.folder) << c.contents;
  }
}

// XDG_CONFIG_HOME moves the user-dirs file away from ~/.config. A non-empty XDG_DOCUMENTS_DIR then
// outranks the file, and its trailing slash is dropped.
TEST_F(DocumentsFolderTest, HonoursXdgConfigHomeAndTheVariable) {
  WriteDirs(home.path() / ".config", "XDG_DOCUMENTS_DIR=\"$HOME/Default\"\n");
  WriteDirs(home.path() / "elsewhere", "XDG_DOCUMENTS_DIR=\"$HOME/Elsewhere\"\n");
  setenv("XDG_CONFIG_HOME", (home.path() / "elsewhere").c_str(), 1);
  EXPECT_EQ(DocumentsFolder(), home_ + "/Elsewhere");

  setenv("XDG_DOCUMENTS_DIR", "/mnt/docs/", 1);
  EXPECT_EQ(DocumentsFolder(), "/mnt/docs");

  setenv("XDG_DOCUMENTS_DIR", "", 1);  // empty counts as not set
  EXPECT_EQ(DocumentsFolder(), home_ + "/Elsewhere");
}

// Both an unset HOME and an empty HOME give an empty result.
TEST_F(DocumentsFolderTest, EmptyWithoutHome) {
  unsetenv("HOME");
  EXPECT_EQ(DocumentsFolder(), "");
  setenv("HOME", "", 1);
  EXPECT_EQ(DocumentsFolder(), "");
}

}  // namespace
}  // namespace nw
