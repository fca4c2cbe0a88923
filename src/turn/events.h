#pragma once

#include "core/session.h"

namespace valdara {

// The three steps of the turn that bring chance and conquered land into it.
void randomEvent(Session& game);
void anarchy(Session& game);
void territoryIncome(Session& game, TurnKind kind);

}  // namespace valdara
