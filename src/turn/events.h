#pragma once

#include "core/game.h"

namespace valdara {

// The accept button's caption that anarchy leaves.
inline constexpr const char* kChoiceReopenedCaption = "Принять новую форму правления";

// The three steps of the turn that bring chance and conquered land into it.
void randomEvent(Game& game);
void anarchy(Game& game);
void territoryIncome(Game& game, TurnKind kind);

}  // namespace valdara
