#pragma once
// The game object, at the bottom of the game's own layers so that play, the enemies, the
// widgets and the screens above all work on the same one.
#include "base/dice.h"
#include "data/act_record.h"
#include "data/progress.h"
#include "data/save_data.h"
#include "data/tile_props.h"
#include "draw/decor_state.h"
#include "platform/main_window.h"
#include "world/play_state.h"

namespace nw {

// The one of everything: the window with its pictures and latches, the dice, the current Act,
// the save record, the play tables and the menus' decoration. Created once, passed by
// reference to every screen and rule; tests make a fresh one per case.
struct Game {
  explicit Game(Platform& platform) : Main(platform) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  MainWindow Main;
  Dice dice;

  // The current Act as loaded, edited and played, and the properties of its tileset.
  ActRecord Act;
  TilePropertyTable TileProps;
  // The player's progress and settings, and what they have opened.
  SaveData Save;
  bool SaveLoaded = false;  // Save holds the player's data (not yet a blank record)
  UnlockFlags Unlocks;
  // The Act in play: the hero, weapons, effects and the run's state.
  PlayState Play;
  // The decoration the menus carry from one screen to the next.
  DecorState Decor;
};

// One roll of a die with `sides` sides (1..sides) on the game's dice.
inline int Roll(Game& game, int sides) { return RollDice(game.dice, sides, 1); }

}  // namespace nw
