#pragma once
#include "world/game.h"

namespace nw {

// The finale: the balloon flight home with "WELL DONE!", the epilogue, the credits, the
// promise of a return and "TO BE CONTINUED". Escape ends it at any stage.
void EndingSequence(Game& game);

}  // namespace nw
