#pragma once

#include "core/game.h"

namespace valdara {

// One month: the button "Конец хода" or the menu item (F5). The menu turn pays other territory
// incomes and never summons the player to the UN or ends the game by the date.
bool endTurn(Game& game, TurnKind kind);

}  // namespace valdara
