#pragma once
// Barnaby's colours, shared by the hero on foot and the little pilot in every balloon's
// basket, and the keys that typed pixel art uses for them.
#include "art_hero_kit.h"

namespace nw::picgen {

constexpr Colour kHat = Rgb(176, 116, 58);
constexpr Colour kHatBand = Rgb(206, 48, 44);
constexpr Colour kSkin = Rgb(250, 202, 152);
constexpr Colour kHair = Rgb(120, 62, 36);
constexpr Colour kScarf = Rgb(226, 56, 48);
constexpr Colour kCoat = Rgb(62, 108, 204);
constexpr Colour kTrousers = Rgb(112, 82, 64);
constexpr Colour kBoots = Rgb(86, 52, 38);

// o outline; H h i hat (base, shade, light); b band; S s skin (base, shade); a hair; e eye;
// R r scarf; C c k coat (base, shade, light); P p trousers; B d boots; G glove.
inline const PixelKey kBarnabyKeys[] = {
    {'o', kOutline},         {'H', kHat},
    {'h', Tone(kHat, 1)},    {'i', Tone(kHat, 4)},
    {'b', kHatBand},         {'S', kSkin},
    {'s', Tone(kSkin, 1)},   {'a', kHair},
    {'e', Rgb(40, 28, 44)},  {'R', kScarf},
    {'r', Tone(kScarf, 1)},  {'C', kCoat},
    {'c', Tone(kCoat, 1)},   {'k', Tone(kCoat, 3)},
    {'P', kTrousers},        {'p', Tone(kTrousers, 1)},
    {'B', kBoots},           {'d', Tone(kBoots, 3)},
    {'G', Rgb(150, 96, 60)}, {'w', Rgb(255, 250, 240)},
};

}  // namespace nw::picgen
