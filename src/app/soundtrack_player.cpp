/*
 * Shows the soundtrack as two columns of 17 titles and plays the piece chosen with Enter.
 * SoundtrackMove does the key handling apart from any drawing: pieces 0..16 form the left column
 * and 17..33 the right, and RowY gives both columns the same rows. The player loop redraws the
 * whole page every frame and reads LastKey after EndFrame. It clears LastKey only when a key did
 * something, so a key that moves nothing stays there.
 */
#include "app/soundtrack_player.h"

#include "app/game_texts.h"
#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr int kColumnLength = 17;

// The row is the piece modulo 17, so piece 20 sits in row 3, at y 120.
int RowY(int piece) { return 60 + 20 * (piece % kColumnLength); }

}  // namespace

int SoundtrackMove(int selected, int key) {
  // Selected 20, for example, gives column 1, top 17 and bottom 33.
  const int column = selected / kColumnLength, top = column * kColumnLength, bottom = top + kColumnLength - 1;
  switch (key) {
    case kKeyUp: return selected > top ? selected - 1 : selected;
    case kKeyDown: return selected < bottom ? selected + 1 : selected;
    // Left and Right jump 17 pieces, so the row stays the same.
    case kKeyLeft: return column == 1 ? selected - kColumnLength : selected;
    case kKeyRight: return column == 0 ? selected + kColumnLength : selected;
    case kKeyPageUp: return top;
    case kKeyPageDown: return bottom;
    default: return selected;
  }
}

int SoundtrackPlayer(Game& game, int start) {
  MainWindow& m = game.Main;
  StopMusic(m);
  PlaceFallingStars(game, game.Decor.stars);
  // green drops by 17 each frame and wraps below 85, so the box cycles 136, 119, 102, 85. The
  // first frame goes 68 → 51 → 136.
  int selected = start, result = start, green = 68;
  BeginFrames(m);
  for (;;) {
    m.GFXPage.Fill(kBlack);
    DrawFallingStars(game, game.Decor.stars);
    DrawRedBand(game);
    green -= 17;
    if (green < 85) green = 136;
    DrawTextCentred(m, "Soundtrack", 1, 25, kSrcPaint, kSrcAnd);
    DrawTextCentred(m, kComposerCredit, 1, 440, kSrcPaint, 0);
    for (int piece = 0; piece < kMusicPieces; ++piece) {
      const bool left = piece < kColumnLength;
      DrawTextCentred(m, kSoundtrackTitles[static_cast<size_t>(piece)], 1, RowY(piece), kSrcPaint, 0,
                      left ? 20 : 320, left ? 320 : 620);
    }
    const int y = RowY(selected), x = selected < kColumnLength ? 25 : 325;
    DrawBox(m.GFXPage, x, y - 3, x + 288, y + 12, Rgb(0, green, 0), kPenCopy);
    EndFrame(m);

    const int key = m.LastKey;
    if (key == kKeyEnter) {
      m.LastKey = 0;
      StopMusic(m);
      PlaySound(m, "pop");
      // The piece number is the music file number, and the piece plays once without looping.
      PlayMusic(m, MusicFile(selected), false);
      result = selected;
    } else if (key == kKeyEscape) {
      m.LastKey = 0;
      PlaySound(m, "portal2");
      // Returns the piece played last, or start when Enter was never pressed.
      return result;
    } else if (key != 0) {
      const int moved = SoundtrackMove(selected, key);
      if (moved != selected) {
        m.LastKey = 0;
        selected = moved;
        PlaySound(m, "catch");
      }
    }
  }
}

}  // namespace nw
