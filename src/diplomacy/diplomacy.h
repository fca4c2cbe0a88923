#pragma once

#include "core/session.h"

namespace valdara {

// Main window: diplomacy button or menu item (F6).
bool openDiplomacy(Game& game);
// Chooser.
bool closeChooser(Game& game);
bool visitCountry(Session& game, Country country);
// Country window.
bool clickTreatyBox(Session& game, Country country, Rung rung);
bool leaveCountry(Session& game, Country country);

// Stores the value and runs the box's rule at once when the value changed, whether the box is
// enabled or not; rules nest through here.
void setTreatyBox(Session& game, Country country, Rung rung, BoxValue value);

}  // namespace valdara
