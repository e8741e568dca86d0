#pragma once
// The machine enemies' painters, one file per family: each paints one frame of its kinds into
// the blank 2W x 2H canvas SaveEnemySheet hands it.
#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::machines {

// Guardians 36, 46 and 50: wall-crawling twin-gun turrets (frame 0 only).
void PaintGuardian(Picture& canvas, int kind);
// The Constructor (32), a floating block-layer, and the Blockhead (33) it drops.
void PaintConstructor(Picture& canvas, int frame);
void PaintBlockhead(Picture& canvas);
// Autoguns 48 (muzzle left) and 49 (muzzle right): 0 idle, 1-3 shot, flash and recoil.
void PaintAutogun(Picture& canvas, int frame, bool facesRight);
// The Mine (51) and the Spikeballs (52) it bursts into.
void PaintMine(Picture& canvas);
void PaintSpikeball(Picture& canvas);
// Factory robots: Robomb (53), Hunter Robo (54), Patrol Robo (55) and the Teleporter (56).
void PaintRobomb(Picture& canvas, int frame);
void PaintHunterRobo(Picture& canvas, int frame);
void PaintPatrolRobo(Picture& canvas, int frame);
void PaintTeleporter(Picture& canvas, int frame);
// The Demon Gunship (57), the factory's flying fortress.
void PaintGunship(Picture& canvas, int frame);

}  // namespace nw::picgen::machines
