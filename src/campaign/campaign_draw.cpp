/*
 * Draws the campaign screen onto the main window's GFXPage. It shows a row of zone panels around
 * the selected zone, each with a title, a picture or mini-map, the list for the current stage and
 * a place line, plus drifting specks and the progress counters along the top. DrawMiniMap paints
 * the current Act's map into the top of the realm picture sheet, and DrawPanel then copies it from
 * there. DrawMiniMap must therefore run first for the map to be current.
 */
#include "campaign/campaign_draw.h"

#include <string>

#include "campaign/campaign_input.h"
#include "campaign/results.h"
#include "campaign/world.h"
#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/sprites.h"
#include "draw/text.h"

namespace nw {
namespace {

// Panels are 180 px wide at a 205 px pitch, leaving 25 px between neighbours; a panel at x ends at
// x + 179.
constexpr int kPanelWidth = 180, kPanelTop = 40, kPanelBottom = 439, kPanelPitch = 205;
// Each icon's mask lies 12 px below it, in the same column.
constexpr int kIconSize = 9, kIconHeight = 11, kIconMaskY = 12;
// Icon columns of the icon sheet.
constexpr int kIconPerfect = 0, kIconCompleted = 10, kIconCombo = 30, kIconClock = 40, kIconCruciform = 50,
              kIconMana = 60;
// Rune n starts at x = 21 * (n - 1), and its mask sits 21 px below it.
constexpr int kRuneSize = 20, kRunePitch = 21, kRuneMaskY = 21;
// Zone pictures are stacked every 121 px from y = 121 down; the strip at y = 0 is where
// DrawMiniMap paints.
constexpr int kRealmPieceWidth = 161, kRealmPieceHeight = 120, kRealmPitch = 121;
constexpr Colour kFrameColour = Rgb(150, 130, 110), kBoxColour = Rgb(90, 78, 66);
constexpr Colour kPanelFill = Rgb(14, 10, 12);
// The mini-map's colours per zone: filled tiles, then empty ones.
constexpr Colour kZoneColour[kLastRealm + 1][2] = {{2816, 1039},      {723723, 17},      {1513239, 1447178},
                                                   {723723, 4352},    {726039, 17},      {1048592, 5657},
                                                   {723723, 1380099}, {1382168, 394758}, {2061, 1032},
                                                   {726295, 1290},    {723723, 394758}};

// The next count the Realms' completed grades are heading for, or 0 when none is left.
int NextCompletedTarget(const Game& game, int completed) {
  // While up to nine zones are open, the target is seven per open zone whatever the count; three
  // open zones give 21.
  if (game.Unlocks.ZonesOpen <= 9) return 7 * game.Unlocks.ZonesOpen;
  // After that it is the first milestone above the count, so 150 completed heads for 180.
  for (int target : {101, 180, 200, 240, 300, 400})
    if (target > completed) return target;
  return 0;
}

void DrawIcon(MainWindow& m, int column, int x, int y) {
  DrawMasked(m.GFXPage, x, y, m.sheets.IconPics, column, 0, column, kIconMaskY, kIconSize, kIconHeight);
}

void Text(MainWindow& m, std::string_view text, int x, int y) {
  DrawText(m, text, 1, x, y, kSrcPaint, kSrcAnd);
}
void Centred(MainWindow& m, std::string_view text, int y, int left, int right, bool bold = false) {
  DrawTextCentred(m, text, 1, y, kSrcPaint, kSrcAnd, left, right, nullptr, bold);
}

// A counter: its icon, then its text; right-aligned counters end at x.
void Counter(MainWindow& m, int icon, std::string_view text, int x, int y, bool rightAligned = false) {
  if (text.empty()) return;
  // Each character takes ten pixels, and the icon with its gap takes 14. Right-aligned at 610, "12
  // / 101" starts at 610 - 80 - 14 = 516.
  const int width = 10 * static_cast<int>(text.size());
  const int left = rightAligned ? x - width - 14 : x;
  DrawIcon(m, icon, left, y - 1);
  Text(m, text, left + 14, y);
}

void FramedBox(Picture& page, int left, int top, int right, int bottom) {
  FillBox(page, left, top, right, bottom, kBlack, kPenCopy);
  DrawBox(page, left, top, right, bottom, kBoxColour, kPenCopy);
}

void DrawRune(MainWindow& m, int rune, int x, int y, bool mirrored) {
  const int fx = kRunePitch * (rune - 1);
  if (!mirrored) {
    DrawMasked(m.GFXPage, x, y, m.sheets.RunePics, fx, 0, fx, kRuneMaskY, kRuneSize, kRuneSize);
    return;
  }
  // Mirrored: a negative source width, starting at the rune's right edge, flips the rune. The mask
  // goes first with And, then the picture with Paint.
  StretchBlit(m.GFXPage, x, y, kRuneSize, kRuneSize, m.sheets.RunePics, fx + kRuneSize, kRuneMaskY,
              -kRuneSize, kRuneSize, kSrcAnd);
  StretchBlit(m.GFXPage, x, y, kRuneSize, kRuneSize, m.sheets.RunePics, fx + kRuneSize, 0, -kRuneSize,
              kRuneSize, kSrcPaint);
}

void DrawTitle(MainWindow& m, int zone, int x) {
  const ZoneTitle t = ZoneTitleOf(zone);
  Centred(m, t.top, 53, x + 30, x + 150);
  // A positive left rune marks the two-line title with runes.
  if (t.leftRune > 0) {
    Centred(m, t.bottom, 66, x + 30, x + 150, true);
    DrawRune(m, t.leftRune, x + 12, 55, false);
    DrawRune(m, t.rightRune, x + 148, 55, true);
  } else {  // the Keychambers: a long name, and a Cruciform either side of "Realm Of"
    Centred(m, t.bottom, 66, x, x + kPanelWidth, true);
    DrawIcon(m, kIconCruciform, x + 36, 52);
    DrawIcon(m, kIconCruciform, x + 136, 52);
  }
}

// Grade 2 uses column 0, grade 1 column 10 and grade 0 column 20.
void GradeIcon(MainWindow& m, int grade, int x, int y) { DrawIcon(m, (2 - grade) * 10, x, y); }

void Highlight(MainWindow& m, const CampaignState& s, int x, int y) {
  DrawBox(m.GFXPage, x + 12, y - 3, x + 167, y + 11, s.highlight, kPenCopy);
}

void DrawActList(Game& game, const CampaignState& s, int zone, int x) {
  MainWindow& m = game.Main;
  const bool suicide = game.Unlocks.SuicideOpen;
  for (int n = 1; n <= game.Save.ActsOpen[zone]; ++n) {
    Text(m, "Act " + std::to_string(n), x + 16, 218 + 15 * n);
    const int iconY = 217 + 15 * n;
    if (IsRealm(zone)) {
      // With SuicideOpen the first icon moves left by one 15 px step.
      const int first = suicide ? x + 108 : x + 123;  // the icons end at the same place either way
      for (int d = 1; d <= HardestDifficulty(game.Unlocks); ++d)
        GradeIcon(m, game.Save.Grade(zone, n, d), first + 15 * (d - 1), iconY);
    } else {
      // Zones outside the Realms show one grade, for the difficulty that PlayedDifficulty maps the
      // easy choice to.
      GradeIcon(m, game.Save.Grade(zone, n, PlayedDifficulty(zone, n, kEasy)), x + 153, iconY);
    }
  }
  // Rows are 15 px apart from y = 233; the highlight follows SelAct, offset by ListMove.
  Highlight(m, s, x, 218 + 15 * s.SelAct + s.ListMove);
}

void DrawRecords(Game& game, const CampaignState& s, int x) {
  MainWindow& m = game.Main;
  const int difficulty = PlayedDifficulty(s.SelZone, s.SelAct, s.SelDifficulty);
  const int time = game.Save.BestTime(s.SelZone, s.SelAct, difficulty);
  const int mana = game.Save.BestMana(s.SelZone, s.SelAct, difficulty);
  const int combo = game.Save.BestCombo(s.SelZone, s.SelAct, difficulty);
  int y = 330;
  auto line = [&](int icon, const std::string& text) {
    DrawIcon(m, icon, x + 28, y - 1);
    Text(m, text, x + 38, y);
    y += 15;
  };
  // Only records that exist take a line, so the shown ones stack from y = 330 without gaps.
  if (time != kNoBestTime) line(kIconClock, MinutesSeconds(time));
  if (mana > 0) line(kIconMana, std::to_string(mana));
  if (combo > 0) line(kIconCombo, std::to_string(combo));
}

void DrawDifficultyList(Game& game, const CampaignState& s, int x) {
  MainWindow& m = game.Main;
  Text(m, "Act " + std::to_string(s.SelAct), x + 15, 235);
  if (ChoosesDifficulty(s.SelZone)) {
    for (int d = 1; d <= HardestDifficulty(game.Unlocks); ++d) {
      GradeIcon(m, game.Save.Grade(s.SelZone, s.SelAct, d), x + 18, 236 + 15 * d);
      Text(m, kDifficultyNames[d], x + 30, 237 + 15 * d);
    }
    Highlight(m, s, x, 237 + 15 * s.SelDifficulty + s.ListMove);
  } else {
    // Without a choice of difficulty, a single Play row sits where difficulty 1 would be (y 252).
    GradeIcon(m, game.Save.Grade(s.SelZone, s.SelAct, PlayedDifficulty(s.SelZone, s.SelAct, kEasy)), x + 18,
              252);
    Text(m, "Play", x + 30, 252);
    Highlight(m, s, x, 252);
  }
  DrawRecords(game, s, x);
}

void DrawBalloonList(Game& game, const CampaignState& s, int x) {
  MainWindow& m = game.Main;
  Text(m, "Choose Balloon", x + 15, 227);
  for (int j = 1; j <= kBalloons; ++j) {
    const int y = 227 + 15 * j;
    if (!game.Unlocks.BalloonOpen[j]) {
      Text(m, "? ? ?", x + 30, y);
      continue;
    }
    // The top of the magic balloon of that style, at half size, over its shared mask.
    StretchBlit(m.GFXPage, x + 18, y, 8, 10, m.sheets.MagicBalloonPics, 0, 0, 16, 20, kSrcAnd);
    StretchBlit(m.GFXPage, x + 18, y, 8, 10, m.sheets.MagicBalloonPics, 16 * j, 0, 16, 20, kSrcPaint);
    Text(m, kBalloonNames[j], x + 30, y);
  }
  Highlight(m, s, x, 227 + 15 * s.SelBalloon + s.ListMove);
}

void DrawPanel(Game& game, const CampaignState& s, int zone, int x) {
  MainWindow& m = game.Main;
  Picture& page = m.GFXPage;
  const bool selected = zone == s.SelZone;
  FillBox(page, x, kPanelTop, x + kPanelWidth - 1, kPanelBottom, kPanelFill, kPenCopy);
  DrawBox(page, x, kPanelTop, x + kPanelWidth - 1, kPanelBottom, kFrameColour, kPenCopy);
  FramedBox(page, x + 8, 48, x + 171, 82);
  DrawTitle(m, zone, x);

  // The zone's picture, or the chosen Act's map once an Act is chosen.
  DrawBox(page, x + 8, 90, x + 171, 212, kBoxColour, kPenCopy);
  // Once past choosing an Act, the selected zone shows the mini-map, except in the final quest
  // zone.
  const bool map = selected && s.Stage != kChooseAct && zone != kFinalQuestZone;
  // Zone 0's picture comes from y = 121 and zone 3's from y = 484.
  Blit(page, x + 9, 91, kRealmPieceWidth, kRealmPieceHeight, m.sheets.RealmPics, 0,
       map ? 0 : kRealmPitch * (zone + 1), kSrcCopy);
  // A Realm whose Cruciform entry is -1 gets the Cruciform icon in the corner of its picture.
  if (IsRealm(zone) && game.Save.CruciformFound[zone] == -1) DrawIcon(m, kIconCruciform, x + 156, 187);

  FramedBox(page, x + 8, 220, x + 171, 390);
  if (selected) {
    if (s.Stage == kChooseAct)
      DrawActList(game, s, zone, x);
    else if (s.Stage == kChooseDifficulty)
      DrawDifficultyList(game, s, x);
    else
      DrawBalloonList(game, s, x);
  }

  FramedBox(page, x + 8, 398, x + 171, 431);
  Centred(m, PlaceLine(zone, selected ? s.SelAct : 0), 402, x, x + kPanelWidth, true);
  Centred(m, "Zone", 416, x, x + kPanelWidth);
}

}  // namespace

void PlaceSpecks(Game& game, CampaignState& s) {
  for (Speck& speck : s.specks) speck = {Roll(game, 640), Roll(game, 480), Roll(game, 8)};
}

void MoveAndDrawSpecks(Game& game, CampaignState& s) {
  Picture& page = game.Main.GFXPage;
  auto grey = [](int shade) { return Rgb(119 + 17 * shade, 119 + 17 * shade, 119 + 17 * shade); };
  for (Speck& speck : s.specks) {
    // Each call lifts a speck by one pixel. Past the top, it returns at the bottom with a new x
    // and keeps its shade.
    if (--speck.y < 1) speck = {Roll(game, 640), 480, speck.shade};
    const int x = speck.x, y = speck.y;
    if (speck.shade == 1) {
      FillBox(page, x, y, x + 1, y + 1, grey(1), kPenCopy);
    } else if (speck.shade <= 6) {
      // A little cross whose arms twinkle a shade or two darker.
      DrawLine(page, x - 2, y, x + 2, y, grey(std::max(1, speck.shade - Roll(game, 3) + 1)), kPenCopy);
      DrawLine(page, x, y - 2, x, y + 2, grey(std::max(1, speck.shade - Roll(game, 3) + 1)), kPenCopy);
    } else {
      page.SetPixel(x, y, grey(speck.shade));
    }
  }
}

void DrawMiniMap(Game& game, int zone) {
  Picture& sheet = game.Main.sheets.RealmPics;
  for (int row = 1; row <= kMapRows; ++row)
    for (int column = 1; column <= kMapColumns; ++column) {
      // A tile above 0 takes the zone's filled colour; any other tile takes the empty colour.
      const Colour base = kZoneColour[zone][game.Act.Tile(column, row) > 0 ? 0 : 1];
      const Colour colour =
          base * static_cast<Colour>(7 + Roll(game, 3));  // a little grain: 8, 9 or 10 times
      // Each tile is a 5 by 5 px square, written straight into the realm sheet.
      const int x = 5 * (column - 1), y = 5 * (row - 1);
      FillBox(sheet, x, y, x + 4, y + 4, colour, kPenCopy);
    }
}

ProgressCounters CountersOf(const Game& game) {
  ProgressCounters c;
  // With no zone open, every counter stays empty and nothing is drawn.
  if (game.Unlocks.ZonesOpen == 0) return c;
  const SaveData& save = game.Save;
  const int completed = CompletedCount(save), perfected = PerfectedCount(save);
  if (const int target = NextCompletedTarget(game, completed); target > 0)
    c.completed = std::to_string(completed) + " / " + std::to_string(target);
  // The perfected counter appears once 180 Acts are completed and aims at 180. From 180 perfected
  // and 400 completed, it aims at 400. For example, 150 perfected of 200 completed reads "150 /
  // 180".
  if (perfected < 180 && completed >= 180)
    c.perfected = std::to_string(perfected) + " / 180";
  else if (perfected >= 180 && perfected < 400 && completed >= 400)
    c.perfected = std::to_string(perfected) + " / 400";
  const UnlockFlags& u = game.Unlocks;
  // Each of these shows only until its balloon is open; the Cruciforms show until the count
  // reaches 10.
  if (!u.BalloonOpen[3]) c.bestTime = MinutesSeconds(BestTimeOverall(save)) + " / 01:00";
  if (CruciformCount(save) < 10) c.cruciforms = std::to_string(CruciformCount(save)) + " / 10";
  if (!u.BalloonOpen[7]) c.bestMana = std::to_string(BestManaOverall(save)) + " / 101";
  if (!u.BalloonOpen[5]) c.bestCombo = std::to_string(BestComboOverall(save)) + " / 7";
  return c;
}

void DrawProgressCounters(Game& game) {
  MainWindow& m = game.Main;
  const ProgressCounters c = CountersOf(game);
  auto centred = [&](int icon, const std::string& text, int y) {
    // Centred on x = 330: "21 / 63" is 70 + 14 px wide and so starts at 288.
    if (!text.empty()) Counter(m, icon, text, 330 - (10 * static_cast<int>(text.size()) + 14) / 2, y);
  };
  centred(kIconCompleted, c.completed, 5);
  centred(kIconPerfect, c.perfected, 20);
  Counter(m, kIconClock, c.bestTime, 30, 5);
  Counter(m, kIconCruciform, c.cruciforms, 30, 20);
  Counter(m, kIconMana, c.bestMana, 610, 5, true);
  Counter(m, kIconCombo, c.bestCombo, 610, 20, true);
}

void DrawZonePanels(Game& game, const CampaignState& s) {
  for (int zone = 0; zone <= game.Unlocks.ZonesOpen; ++zone) {
    // At most five panels are drawn: the selected zone and two on either side.
    if (std::abs(zone - s.SelZone) > 2) continue;
    // With zone 3 selected and no scroll, zone 3 sits at 230, zone 2 at 25 and zone 1 at -180;
    // ZoneScroll shifts them all.
    DrawPanel(game, s, zone, kPanelPitch * (zone - s.SelZone + 1) + 25 + s.ZoneScroll);
  }
}

}  // namespace nw
