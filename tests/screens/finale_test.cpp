// The soundtrack player's two columns and the ending's way out.
#include <gtest/gtest.h>

#include "app/ending.h"
#include "app/soundtrack_player.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "screen_fixture.h"

namespace nw {
namespace {

using test::ScreenTest;

// Pieces 0 to 16 make the left column and 17 to 33 the right. Left and Right keep the row (16 + 17
// = 33), a key at a column's edge keeps the piece, and Page Up or Down jump to the column's first
// or last piece.
TEST(SoundtrackColumns, KeysMoveWithinAndAcrossTheColumns) {
  struct Case {
    int from, key, to;
  };
  const Case cases[] = {
      {0, kKeyUp, 0},        {5, kKeyUp, 4},       {16, kKeyDown, 16},     {15, kKeyDown, 16},
      {17, kKeyUp, 17},      {33, kKeyDown, 33},   {3, kKeyLeft, 3},       {20, kKeyRight, 20},
      {16, kKeyRight, 33},   {33, kKeyLeft, 16},   {17, kKeyLeft, 0},      {9, kKeyPageUp, 0},
      {9, kKeyPageDown, 16}, {25, kKeyPageUp, 17}, {25, kKeyPageDown, 33}, {9, 'X', 9},
  };
  for (const Case& c : cases) EXPECT_EQ(SoundtrackMove(c.from, c.key), c.to) << c.from << " key " << c.key;
}

TEST_F(ScreenTest, SoundtrackPlayerReturnsThePieceLastPlayed) {
  Press({kKeyEscape});
  // With Escape as the only key, nothing is played, so the start value comes back.
  EXPECT_EQ(SoundtrackPlayer(game(), 12), 12) << "nothing played: the start value";
  EXPECT_EQ(TimesPlayed("catch"), 0);

  // Starting five frames past those already shown keeps these keys out of the earlier call. From
  // 12, Left stays, Down reaches 13, Enter plays it and Right moves to 30 without playing.
  Press({kKeyLeft, kKeyDown, kKeyEnter, kKeyRight, kKeyEscape}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(SoundtrackPlayer(game(), 12), 13);
  EXPECT_EQ(TimesPlayed("catch"), 2) << "Left in the left column does nothing";
  // Only the last ten characters are compared, leaving out the folder ahead of the piece's file
  // name.
  EXPECT_EQ(h.platform.Sound().MusicIn().substr(h.platform.Sound().MusicIn().size() - 10), "bgm/13.dat");
  EXPECT_FALSE(h.main().music.looping);
}

TEST_F(ScreenTest, EscapeInTheEpilogueEndsTheEndingAtOnceWithFlashesAndAFade) {
  // The balloon flight takes about 670 frames; the epilogue scrolls for several hundred more.
  Press({kKeyEscape}, 800);
  EndingSequence(game());
  // The flashes and the fade must fit within five frames of the Escape at frame 800.
  EXPECT_LE(h.platform.PresentedFrames(), 805);
  EXPECT_EQ(h.platform.LastPresented().GetPixel(320, 240), kBlack);
  EXPECT_FALSE(IsMusicPlaying(h.main())) << "faded out";
  EXPECT_EQ(h.main().LastKey, 0);
}

}  // namespace
}  // namespace nw
