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

}  // namespace valdara
