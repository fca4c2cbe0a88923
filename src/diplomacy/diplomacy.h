#pragma once

#include "core/game.h"

namespace valdara {

// Main window: diplomacy button or menu item (F6).
bool openDiplomacy(Game& game);
// Chooser.
bool closeChooser(Game& game);
bool visitCountry(Game& game, Country country);
// Country window.
bool clickTreatyBox(Game& game, Country country, Rung rung);
bool leaveCountry(Game& game, Country country);

// Stores the value and runs the box's rule at once when the value changed, whether the box is
// enabled or not; rules nest through here.
void setTreatyBox(Game& game, Country country, Rung rung, BoxValue value);

}  // namespace valdara
