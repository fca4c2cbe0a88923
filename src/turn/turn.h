#pragma once

#include "core/session.h"

namespace valdara {

// A year has eleven turns: month 12 is never shown, it wraps to 1 at once.
inline constexpr long long kMonthWrap = 12;

// One month: the button "Конец хода" or the menu item (F5). The menu turn pays other territory
// incomes and never summons the player to the UN or ends the game by the date.
bool endTurn(Session& game, TurnKind kind);

}  // namespace valdara
