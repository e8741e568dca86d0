#include "enemy_pages.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "data/ghost_kinds.h"
#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "enemies/enemy_art_sizes.h"
#include "enemy_families.h"
#include "firing_frames.h"
#include "pages.h"
#include "platform/picture_file.h"
#include "views.h"

namespace nw::contact {
namespace {

// Mid-dark: light enough for the outline to show, dark enough for glows and pale kinds.
constexpr Colour kGround = Rgb(76, 78, 94);
constexpr Colour kPageColour = Rgb(30, 30, 38);  // the page's own, so wrapped rows blend in
constexpr int kFrameGap = 6, kLabelHeight = 12, kCharWidth = 10, kPad = 6;
constexpr Room kFamilyRoom = {1248, 1600}, kScaleRoom = {1248, 400};
// Enough steps for the rarest shooter (a shot in 666 steps) to fire in every frame it can.
constexpr int kFiringTrialSteps = 60000;

// The hero's balloon frame: 40 x 60 with its mask 62 below.
constexpr int kBalloonW = 40, kBalloonH = 60, kBalloonMaskY = 62;

// How many frames (each with its mask) the sheet really holds, at most the kind's count.
int FramesIn(const Picture& sheet, const GhostKind& e) {
  if (sheet.Height() < EnemySheetMinHeight(e)) return 0;
  return std::min(e.frames, (sheet.Width() + 2) / EnemyFramePitch(e));
}

// The mask with AND, then the picture with OR: the way the game draws enemies.
void DrawMasked(Picture& dst, int dx, int dy, const Picture& sheet, int sx, int w, int h, int maskY) {
  Blit(dst, dx, dy, w, h, sheet, sx, maskY, kSrcAnd);
  Blit(dst, dx, dy, w, h, sheet, sx, 0, kSrcPaint);
}

void Label(MainWindow& m, Picture& p, std::string_view text, int x, int y) {
  m.ModeHeight = std::max(m.ModeHeight, p.Height());
  DrawText(m, text, 1, x, y, kSrcPaint, kSrcAnd, &p);
}

std::string Caption(int kind) { return std::to_string(kind) + " " + std::string(GhostName(kind)); }

std::optional<Picture> ReadSheet(const std::filesystem::path& adat, int kind) {
  return ReadPicture(adat / "pxl" / "gst" / (std::to_string(kind) + ".dat"));
}

// A labelled box standing in for a sheet that cannot be shown.
View Notice(MainWindow& m, std::string_view text) {
  Picture p(static_cast<int>(text.size()) * kCharWidth + 2 * kPad, 10 + 2 * kPad, kGround);
  Label(m, p, text, kPad, kPad);
  return {std::move(p), "", 0};
}

// The given frames of a kind side by side on the ground, numbered beneath, wrappable frame by
// frame; frames the sheet does not hold are left out.
Picture Frames(MainWindow& m, int kind, const Picture& sheet, const std::vector<int>& shown, int& pitch) {
  const GhostKind& e = kGhostKinds[kind];
  const int w = EnemyFrameWidth(e), h = EnemyFrameHeight(e);
  const int cell = std::max(w, 2 * kCharWidth + 2);
  pitch = cell + kFrameGap;
  Picture strip(static_cast<int>(shown.size()) * pitch - kFrameGap, h + kLabelHeight, kPageColour);
  for (size_t i = 0; i < shown.size(); ++i) {
    const int x = static_cast<int>(i) * pitch, f = shown[i];
    FillBox(strip, x, 0, x + cell - 1, h - 1, kGround, kPenCopy);
    DrawMasked(strip, x + (cell - w) / 2, 0, sheet, f * EnemyFramePitch(e), w, h, EnemyMaskY(e));
    const std::string number = std::to_string(f);
    Label(m, strip, number, x + (cell - static_cast<int>(number.size()) * kCharWidth) / 2, h + 2);
  }
  return strip;
}

// Every frame of a kind.
View FrameStrip(MainWindow& m, int kind, const Picture& sheet) {
  const GhostKind& e = kGhostKinds[kind];
  const int frames = FramesIn(sheet, e);
  if (frames == 0) return Notice(m, "sheet too small");
  std::vector<int> all(static_cast<size_t>(frames));
  for (int f = 0; f < frames; ++f) all[static_cast<size_t>(f)] = f;
  int pitch = 0;
  Picture strip = Frames(m, kind, sheet, all, pitch);
  std::string how = "(" + std::to_string(e.frames) + (e.frames == 1 ? " frame)" : " frames)");
  if (frames < e.frames) how = "(only " + std::to_string(frames) + " of " + how.substr(1);
  return {std::move(strip), how, pitch};
}

// "frame 6", "frames 13..25", "frames 0, 3..5": runs of frames joined.
std::string FrameList(const std::vector<int>& frames) {
  std::string text = frames.size() == 1 ? "frame " : "frames ";
  for (size_t i = 0; i < frames.size();) {
    size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
    if (i > 0) text += ", ";
    text += std::to_string(frames[i]);
    if (j > i) text += (j == i + 1 ? ", " : "..") + std::to_string(frames[j]);
    i = j + 1;
  }
  return text;
}

// Frame 0 of a kind standing beside the hero's balloon on one baseline, pixels as they are.
View BesideBalloon(int kind, const Picture* sheet, const Picture* balloon) {
  const GhostKind& e = kGhostKinds[kind];
  const int w = EnemyFrameWidth(e), h = EnemyFrameHeight(e);
  const int height = std::max(h, kBalloonH) + 2 * kPad, width = kPad + kBalloonW + kPad + w + kPad;
  Picture cell(width, height, kGround);
  const int baseline = height - kPad;
  if (balloon) DrawMasked(cell, kPad, baseline - kBalloonH, *balloon, 0, kBalloonW, kBalloonH, kBalloonMaskY);
  const bool drawable = sheet && FramesIn(*sheet, e) > 0;
  if (drawable) DrawMasked(cell, 2 * kPad + kBalloonW, baseline - h, *sheet, 0, w, h, EnemyMaskY(e));
  return {std::move(cell), drawable ? "" : "(no sheet)", 0};
}

std::string Lowercase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void Collect(std::vector<NamedPage>& out, std::string_view stem, std::vector<Picture> pages) {
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string suffix = pages.size() > 1 ? "_" + std::to_string(i + 1) : "";
    out.push_back({"contact_enemies_" + std::string(stem) + suffix + ".png", std::move(pages[i])});
  }
}

}  // namespace

std::vector<NamedPage> EnemyPages(MainWindow& m, const std::filesystem::path& adat) {
  std::vector<NamedPage> out;
  for (const EnemyFamily& family : kEnemyFamilies) {
    PageMaker pages(m, "Netherway - Enemies: " + std::string(family.name) + ", every frame", kFamilyRoom,
                    Scaling::kFit, Placement::kInOrder);
    for (int kind : family.kinds) {
      const std::optional<Picture> sheet = ReadSheet(adat, kind);
      pages.Add(Caption(kind), sheet ? FrameStrip(m, kind, *sheet) : Notice(m, "no sheet"));
    }
    Collect(out, Lowercase(family.name), pages.Finish());
  }

  const std::optional<Picture> balloon = ReadPicture(adat / "pxl" / "bln" / "1.dat");
  const bool balloonFits =
      balloon && balloon->Width() >= kBalloonW && balloon->Height() >= kBalloonMaskY + kBalloonH;
  PageMaker scale(m,
                  std::string("Netherway - Enemies at play scale, by balloon 1") +
                      (balloonFits ? "" : " (balloon 1 missing)"),
                  kScaleRoom, Scaling::kAsIs, Placement::kInOrder);
  for (const EnemyFamily& family : kEnemyFamilies)
    for (int kind : family.kinds) {
      const std::optional<Picture> sheet = ReadSheet(adat, kind);
      scale.Add(Caption(kind),
                BesideBalloon(kind, sheet ? &*sheet : nullptr, balloonFits ? &*balloon : nullptr));
    }
  Collect(out, "scale", scale.Finish());

  // The shooters in the frames they fire in: the frames a drawing must make a shot believable.
  const std::vector<Firing> firing = FiringFrames(adat, kFiringTrialSteps);
  PageMaker shooters(m, "Netherway - The shooters in the frames they fire in", kFamilyRoom, Scaling::kFit,
                     Placement::kInOrder);
  for (size_t i = 0; i < std::size(kShooterKinds); ++i) {
    const int kind = kShooterKinds[i];
    const Firing& f = firing[i];
    std::vector<int> frames = f.fires;
    frames.insert(frames.end(), f.after.begin(), f.after.end());
    std::sort(frames.begin(), frames.end());
    const std::optional<Picture> sheet = ReadSheet(adat, kind);
    std::vector<int> drawable;
    if (sheet)
      for (int frame : frames)
        if (frame < FramesIn(*sheet, kGhostKinds[kind])) drawable.push_back(frame);
    std::string caption = Caption(kind) + ", ";
    caption += f.fires.empty() ? "never fired" : "fires in " + FrameList(f.fires);
    if (!f.after.empty()) caption += ", then " + FrameList(f.after);
    const std::string of = "(of " + std::to_string(kGhostKinds[kind].frames) + ")";
    if (!sheet) {
      shooters.Add(caption, Notice(m, "no sheet"));
    } else if (drawable.empty()) {
      shooters.Add(caption, Notice(m, frames.empty() ? "no shot in the trial" : "sheet too small"));
    } else {
      int pitch = 0;
      Picture strip = Frames(m, kind, *sheet, drawable, pitch);
      shooters.Add(caption, {std::move(strip), of, pitch});
    }
  }
  Collect(out, "shooters", shooters.Finish());
  return out;
}

}  // namespace nw::contact
