#pragma once

#include "core/game.h"

namespace valdara {

// The three steps of the turn that bring chance and conquered land into it.
void randomEvent(Game& game);
void anarchy(Game& game);
void territoryIncome(Game& game, TurnKind kind);

}  // namespace valdara
