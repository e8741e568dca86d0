#pragma once
#include <cstddef>
#include <iterator>

#include "draw/sheets.h"

namespace nw {

// How big each enemy kind's pictures are: its box is width x height world units, drawn as
// 2 * width x 2 * height pixels, and its sheet holds `frames` frames side by side, 2 pixels
// apart, with each frame's mask 2 pixels below it. Frames past `frames` are never drawn, so
// a larger sheet is harmless; a smaller one is not.
struct EnemyArtSize {
  int kind;
  int width, height;  // world units
  int frames;
};

inline constexpr EnemyArtSize kEnemyArtSizes[] = {
    {0, 28, 28, 8},   {1, 18, 18, 8},   {2, 18, 18, 8},    {3, 30, 30, 1},   {4, 30, 35, 1},
    {5, 20, 19, 8},   {6, 20, 30, 9},   {7, 20, 19, 16},   {8, 15, 15, 1},   {9, 80, 40, 4},
    {10, 26, 30, 7},  {11, 20, 19, 8},  {12, 9, 12, 8},    {13, 72, 48, 7},  {14, 30, 30, 8},
    {15, 18, 18, 1},  {16, 15, 40, 26}, {17, 20, 30, 9},   {18, 20, 19, 8},  {19, 20, 19, 8},
    {20, 20, 19, 16}, {21, 10, 10, 4},  {22, 41, 117, 14}, {23, 80, 40, 4},  {24, 30, 30, 8},
    {25, 20, 20, 8},  {26, 15, 40, 26}, {27, 61, 13, 6},   {28, 30, 30, 8},  {29, 14, 14, 1},
    {30, 28, 28, 8},  {31, 18, 18, 8},  {32, 40, 50, 4},   {33, 20, 20, 1},  {34, 30, 20, 27},
    {35, 20, 19, 8},  {36, 30, 30, 1},  {37, 18, 18, 1},   {38, 50, 70, 8},  {39, 50, 70, 8},
    {40, 9, 12, 16},  {41, 54, 75, 16}, {42, 54, 75, 16},  {43, 20, 19, 17}, {44, 20, 38, 8},
    {45, 20, 38, 8},  {46, 30, 30, 1},  {47, 20, 19, 16},  {48, 30, 18, 4},  {49, 30, 18, 4},
    {50, 30, 30, 1},  {51, 20, 20, 1},  {52, 14, 14, 1},   {53, 23, 18, 4},  {54, 11, 17, 5},
    {55, 11, 17, 4},  {56, 50, 29, 6},  {57, 60, 60, 8},   {58, 9, 10, 4},   {59, 9, 10, 4},
    {60, 9, 10, 4},
};
static_assert(std::size(kEnemyArtSizes) == kEnemyKinds);

constexpr bool EnemyArtSizesInKindOrder() {
  for (size_t i = 0; i < std::size(kEnemyArtSizes); ++i)
    if (kEnemyArtSizes[i].kind != static_cast<int>(i)) return false;
  return true;
}
static_assert(EnemyArtSizesInKindOrder());

constexpr int EnemyFrameWidth(const EnemyArtSize& e) { return 2 * e.width; }
constexpr int EnemyFrameHeight(const EnemyArtSize& e) { return 2 * e.height; }
constexpr int EnemyFramePitch(const EnemyArtSize& e) { return EnemyFrameWidth(e) + 2; }
constexpr int EnemyMaskY(const EnemyArtSize& e) { return EnemyFrameHeight(e) + 2; }
constexpr int EnemySheetMinWidth(const EnemyArtSize& e) { return e.frames * EnemyFramePitch(e) - 2; }
constexpr int EnemySheetMinHeight(const EnemyArtSize& e) { return 2 * EnemyFrameHeight(e) + 2; }

}  // namespace nw
