#pragma once
// The 61 enemy sheets, drawn family by family. Every family file paints its kinds' frames
// through SaveEnemySheet, so the layout (frames side by side, masks below) lives in one place.
#include <filesystem>
#include <functional>

#include "art_kit.h"
#include "draw/picture.h"
#include "enemies/enemy_art_sizes.h"

namespace nw::picgen {

// Paints frame `frame` of a kind into `canvas`, a 2W x 2H picture that starts pure black.
// Everything non-black becomes the sprite: never use pure black inside it (kOutline is the
// outline). `rng` is seeded per kind and frame, so frames are deterministic.
using EnemyFramePainter = std::function<void(Picture& canvas, int frame, Rng& rng)>;

// Draws every frame of `kind` with `paint` and writes adat/pxl/gst/<kind>.dat with exact masks.
void SaveEnemySheet(const std::filesystem::path& adat, int kind, const EnemyFramePainter& paint);

// The families, one group each (see art_enemies_<group>*.cpp).
// Spooks, bull spooks, puppies, wraiths and small skulls: 1 2 5 7 11 12 15 18 19 20 21 31 35 37 40 43 47.
void DrawSpiritEnemies(const std::filesystem::path& adat);
// Ballrogs, devilfish, slimes, demons, the Snowman and the Cyclops: 0 6 8 9 10 16 17 22 23 25 26 27 30 34.
void DrawBeastEnemies(const std::filesystem::path& adat);
// Targets, Shaggy, defenders and eggs, Davy Jones, Giant Skull, busts, flowers: 3 4 13 14 24 28 29 38 39 41 42 44 45 58 59 60.
void DrawMonumentEnemies(const std::filesystem::path& adat);
// Guardians, the Constructor and Blockhead, autoguns, Mine and Spikeball, robots, Teleporter, Gunship:
// 32 33 36 46 48 49 50 51 52 53 54 55 56 57.
void DrawMachineEnemies(const std::filesystem::path& adat);

}  // namespace nw::picgen
