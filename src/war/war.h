#pragma once

#include "core/session.h"

namespace valdara {

// Main window: a "Война" button on the map.
bool openBattle(Game& game, Front front);
// Battle window: "В бой!".
bool battleStep(Session& game, Front front);
// The turn calls the player before the UN; the UN window's "ОК" accepts the verdict.
void summonToUn(Game& game);
bool acceptSummons(Session& game);

// The main window's hidden conquest counter: the answered summons shows there as a fourth.
long long conquestCounter(const GameState& state);

}  // namespace valdara
