#pragma once

#include "core/game.h"

namespace valdara {

struct FormProfile;

// What anarchy puts in place of the government, and the accept button's caption it leaves.
const FormProfile& anarchyProfile();
inline constexpr const char* kChoiceReopenedCaption = "Принять новую форму правления";

// The three steps of the turn that bring chance and conquered land into it.
void randomEvent(Game& game);
void anarchy(Game& game);
void territoryIncome(Game& game, TurnKind kind);

}  // namespace valdara
