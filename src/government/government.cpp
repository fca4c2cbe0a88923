#include "government/government.h"

#include <array>
#include <string>

#include "core/history.h"
#include "core/windows.h"

namespace valdara {

namespace {

// Approval must be strictly above this when the window opens to unlock an improvement.
constexpr long long kImprovementApproval = 150;
constexpr long long kApprovalAfterImprovement = 50;
// What fixing a choice costs; pressing "Закрыть" gives it back first, so it is paid once.
constexpr long long kChangeCost = 10;

// The buttons Command1 to Command4, in the order of Form.
constexpr std::array<FormProfile, kFormCount> kProfiles = {{
    {"Коммунизм", 4, 3, 5, 2, 3, 2},
    {"Неонацизм", 4, 4, 4, 2, 1, 4},
    {"Монархия", 3, 1, 3, 5, 2, 4},
    {"Демократия", 0, 5, 1, 2, 5, 5},
}};
constexpr FormProfile kAnarchy{"Анархия", 1, 0, 0, 5, 1, 1};
// The government a new game starts under.
constexpr const char* kRepublicName = "Республика";

// The ratings the improvement options raise, Option1 to Option5.
constexpr std::array<long long GovernmentProfile::*, 5> kImprovableRatings = {
    &GovernmentProfile::diplomacyRating, &GovernmentProfile::militaryRating,
    &GovernmentProfile::happinessRating, &GovernmentProfile::educationRating,
    &GovernmentProfile::wealthRating};

// Code 0, left behind by the last confirm, matches no option and raises nothing.
bool raiseRating(GovernmentProfile& g, long long code) {
  if (code < 1 || code > static_cast<long long>(kImprovableRatings.size())) return false;
  g.*kImprovableRatings[code - 1] += 1;
  return true;
}

}  // namespace

const FormProfile& formProfile(Form form) { return kProfiles[index(form)]; }
const FormProfile& anarchyProfile() { return kAnarchy; }

const char* nameOf(Government government) {
  switch (government) {
    case Government::Republic: return kRepublicName;
    case Government::Communism: return formProfile(Form::Communism).name;
    case Government::NeoNazism: return formProfile(Form::NeoNazism).name;
    case Government::Monarchy: return formProfile(Form::Monarchy).name;
    case Government::Democracy: return formProfile(Form::Democracy).name;
    case Government::Anarchy: return kAnarchy.name;
  }
  return kRepublicName;
}

Government governmentOf(Form form) {
  switch (form) {
    case Form::Communism: return Government::Communism;
    case Form::NeoNazism: return Government::NeoNazism;
    case Form::Monarchy: return Government::Monarchy;
    case Form::Democracy: return Government::Democracy;
  }
  return Government::Republic;
}

const char* captionOf(AcceptButton state) {
  switch (state) {
    case AcceptButton::FirstChoice: return "Принять выбранную форму правления";
    case AcceptButton::ChoiceFixed: return "Закрыть";
    case AcceptButton::ChoiceReopened: return "Принять новую форму правления";
  }
  return "";
}

void setProfileNumbers(GovernmentProfile& g, const FormProfile& row) {
  g.pointsPerTurn = row.pointsPerTurn;
  g.diplomacyRating = row.diplomacyRating;
  g.militaryRating = row.militaryRating;
  g.happinessRating = row.happinessRating;
  g.educationRating = row.educationRating;
  g.wealthRating = row.wealthRating;
}

bool openGovernment(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  // The unlock is never taken back here: only an accept or an improvement locks it again.
  if (game.state.approval > kImprovementApproval) {
    game.government.improveEnabled = true;
    game.improvement.optionsEnabled = true;
  }
  openChild(game, Window::Government);
  return true;
}

bool pickGovernment(Game& game, Form form) {
  if (!isUsable(game, Window::Government) || !game.government.formButtonsEnabled) return false;
  const FormProfile& row = formProfile(form);
  game.government.selectedGovernment = governmentOf(form);
  setProfileNumbers(game.government, row);
  game.state.logo = form;
  return true;
}

bool acceptGovernment(Session& game) {
  if (!isUsable(game, Window::Government)) return false;
  GameState& s = game.state;
  GovernmentProfile& g = game.government;
  closeChild(game, Window::Government);
  // Pressing "Закрыть" on a fixed choice gives the cost back first, so it changes nothing.
  const bool wasFixed = g.acceptButton == AcceptButton::ChoiceFixed;
  g.formButtonsEnabled = false;
  g.acceptButton = AcceptButton::ChoiceFixed;
  g.improveEnabled = false;
  s.government = g.selectedGovernment;
  if (!wasFixed)
    addPoints(game, Cause::GovernmentAccepted, -kChangeCost,
              static_cast<int>(g.selectedGovernment));
  s.newsLine =
      game.text("Смена правительства на:") + game.text(nameOf(g.selectedGovernment)) + ".";
  s.troops = g.militaryRating;
  return true;
}

// The menu item reads "Закрыть и принять выбр. форм. прав." but only closes: a picked
// profile is already in force, and the choice stays open until the accept button.
bool closeGovernment(Game& game) {
  if (!isUsable(game, Window::Government)) return false;
  closeChild(game, Window::Government);
  return true;
}

bool openImprovement(Game& game) {
  if (!isUsable(game, Window::Government) || !game.government.improveEnabled) return false;
  openChild(game, Window::Improvement, Window::Government);
  return true;
}

bool chooseImprovement(Game& game, int code) {
  if (!isUsable(game, Window::Improvement) || !game.improvement.optionsEnabled) return false;
  if (code < 1 || code > static_cast<int>(kImprovableRatings.size())) return false;
  game.improvement.improvementChoice = code;
  game.improvement.markedOption = code;
  game.improvement.okEnabled = true;
  return true;
}

bool confirmImprovement(Game& game) {
  if (!isUsable(game, Window::Improvement) || !game.improvement.okEnabled) return false;
  ImprovementState& i = game.improvement;
  if (raiseRating(game.government, i.improvementChoice))
    recordHappening(game, Cause::Improvement, static_cast<int>(i.improvementChoice) - 1);
  // Re-enables the government window and hides this one; "ОК" is its only way out.
  closeChild(game, Window::Improvement, Window::Government);
  game.government.improveEnabled = false;
  i.optionsEnabled = false;
  i.improvementChoice = 0;
  game.state.approval = kApprovalAfterImprovement;
  return true;
}

}  // namespace valdara
