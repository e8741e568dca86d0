#pragma once
#include <array>
#include <string_view>

#include "world/game.h"

namespace nw {

constexpr int kMusicPieces = 34;
// The titles of the music pieces, by piece number.
inline constexpr std::array<std::string_view, kMusicPieces> kSoundtrackTitles = {
    "Dark Hall",
    "Netherway",
    "Slaying Shades",
    "Grave Mire",
    "Ice Crystals",
    "Infernal Machine",
    "Cloud Mania",
    "Combat Waltz",
    "Falling With A Smile",
    "A Night On The Town",
    "Son of a Bitch",
    "The Snake Charmer's Ghost",
    "Brimstone Dance",
    "Welcome to Hell",
    "When Hell Freezes Over",
    "Lost In The Dark",
    "Rhythmic Tinkerbell",
    "The Toilet Gnome",
    "Foreign Body",
    "Heart of Darkness",
    "In The Blood",
    "The Crypt",
    "Barking Mad",
    "Random Lunatic Episode",
    "The Funky Cuckoo Song",
    "The Lost City",
    "The Forgotten Resting Place",
    "Broken Statues",
    "Unquiet Dead",
    "Violent Death",
    "The Buried Garden",
    "Riders of the Desert",
    "Balloon Against The Machine",
    "Back to Life",
};

// Where a key moves the selection in the two columns (0..16 and 17..33); the same piece
// when the key cannot move it.
int SoundtrackMove(int selected, int key);

// Lists every piece in two columns and plays the one chosen with Enter, once. Returns the
// piece played last, or `start` when none was played.
int SoundtrackPlayer(Game& game, int start);

}  // namespace nw
