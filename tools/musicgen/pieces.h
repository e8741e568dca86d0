/*
 * Declares one composer function per piece and gathers them in kSoundtrack, where a composer's
 * index is its piece's file number: main calls kSoundtrack[n](), checks that the returned piece
 * calls itself n, performs it and writes n.dat.
 */
#pragma once
#include <array>

#include "score.h"

namespace nw::musicgen {

// The soundtrack, one composer function per piece, in the order of the file numbers.
Piece DarkHall();
Piece NetherwayTheme();
Piece SlayingShades();
Piece GraveMire();
Piece IceCrystals();
Piece InfernalMachine();
Piece CloudMania();
Piece CombatWaltz();
Piece FallingWithASmile();
Piece ANightOnTheTown();
Piece SonOfABitch();
Piece TheSnakeCharmersGhost();
Piece BrimstoneDance();
Piece WelcomeToHell();
Piece WhenHellFreezesOver();
Piece LostInTheDark();
Piece RhythmicTinkerbell();
Piece TheToiletGnome();
Piece ForeignBody();
Piece HeartOfDarkness();
Piece InTheBlood();
Piece TheCrypt();
Piece BarkingMad();
Piece RandomLunaticEpisode();
Piece TheFunkyCuckooSong();
Piece TheLostCity();
Piece TheForgottenRestingPlace();
Piece BrokenStatues();
Piece UnquietDead();
Piece ViolentDeath();
Piece TheBuriedGarden();
Piece RidersOfTheDesert();
Piece BalloonAgainstTheMachine();
Piece BackToLife();

using Composer = Piece (*)();
// Each entry is a plain function pointer taking no arguments. A new piece needs its declaration
// above, its entry appended here and the array size raised, since the count is part of the type
// and a longer list does not compile.
inline constexpr std::array<Composer, 34> kSoundtrack{
    DarkHall,           NetherwayTheme,     SlayingShades,
    GraveMire,          IceCrystals,        InfernalMachine,
    CloudMania,         CombatWaltz,        FallingWithASmile,
    ANightOnTheTown,    SonOfABitch,        TheSnakeCharmersGhost,
    BrimstoneDance,     WelcomeToHell,      WhenHellFreezesOver,
    LostInTheDark,      RhythmicTinkerbell, TheToiletGnome,
    ForeignBody,        HeartOfDarkness,    InTheBlood,
    TheCrypt,           BarkingMad,         RandomLunaticEpisode,
    TheFunkyCuckooSong, TheLostCity,        TheForgottenRestingPlace,
    BrokenStatues,      UnquietDead,        ViolentDeath,
    TheBuriedGarden,    RidersOfTheDesert,  BalloonAgainstTheMachine,
    BackToLife,
};

}  // namespace nw::musicgen
