#pragma once

#include <string_view>

#include "core/session.h"

namespace valdara {

// One row of the government window's table: what a government button puts into force.
struct FormProfile {
  const char* name;
  long long pointsPerTurn;
  long long diplomacyRating;
  long long militaryRating;
  long long happinessRating;
  long long educationRating;
  long long wealthRating;
};

const FormProfile& formProfile(Form form);
// What anarchy puts in place of the government.
const FormProfile& anarchyProfile();

// The name the main window and the government window show for it.
const char* nameOf(Government government);
// The government a chosen form puts in place.
Government governmentOf(Form form);

// The caption the accept button shows in each of its states.
const char* captionOf(AcceptButton state);
// Puts the six numbers of a row into force (the name is the caller's business).
void setProfileNumbers(GovernmentProfile& profile, const FormProfile& row);

// Main window: change-government button or menu item (F7); runs the approval test first.
bool openGovernment(Game& game);
// Government window.
bool pickGovernment(Game& game, Form form);
bool acceptGovernment(Session& game);
bool closeGovernment(Game& game);  // menu "File" -> close (F3)
bool openImprovement(Game& game);
// Improvement window. code 1..5 is Option1..Option5.
bool chooseImprovement(Game& game, int code);
bool confirmImprovement(Game& game);

}  // namespace valdara
