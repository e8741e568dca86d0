#pragma once
// The menu and title pictures, one drawer per sheet, each returning the whole sheet (see
// art_menu.cpp for the files they go to).
#include "draw/picture.h"

namespace nw::picgen::menu_art {

Picture DrawScreens();
Picture DrawLogo();
Picture DrawQuorvik();
Picture DrawClouds();
Picture DrawMenuCross();
Picture DrawPlayBalloons();
Picture DrawIcons();
Picture DrawEditorPointer();
Picture DrawCursor();
Picture DrawWindowIcon();

}  // namespace nw::picgen::menu_art
