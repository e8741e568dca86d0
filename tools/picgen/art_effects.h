#pragma once
// The sheets of the effects group, each drawn whole at its shipped size.
#include "draw/picture.h"

namespace nw::picgen::fx {

// Bursts: the blast, the ceiling boing, landing dust and the liquid splash.
Picture DrawBlastSheet();
Picture DrawBoingSheet();
Picture DrawPuffSheet();
Picture DrawSplashSheet();

// The exit portal's vortex (drawn with AND only) and the flash of leaving through it.
Picture DrawExitSheet();
Picture DrawExitFlashSheet();

// The holy relics and the realm runes.
Picture DrawCruxSheet();
Picture DrawKeystoneSheet();
Picture DrawRuneSheet();

// The twelve zone pictures of the campaign's zone panels.
Picture DrawRealmSheet();

}  // namespace nw::picgen::fx
