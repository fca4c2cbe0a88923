/*
 * The chance and conquered-land steps of a month, which endTurn calls in this order: randomEvent,
 * anarchy, territoryIncome. randomEvent throws a ten-sided die and applies none, one or two
 * events. anarchy throws a twenty-sided die and, on a 1, forces the anarchy government and opens
 * the choice of government again. territoryIncome pays each conquered front. Every step writes its
 * news line and moves points only through addPoints with a Cause, so that the history's entries
 * add up to each turn's change in points.
 */
#include "turn/events.h"

#include "core/history.h"
#include "core/values.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "war/fronts.h"

namespace valdara {

namespace {

// Only the faces 1 to 4 carry events; any other throw leaves the game as it was, apart from the
// stored roll.
constexpr int kEventDie = 10;
constexpr int kAnarchyDie = 20;
// Poland's attitude is set to this value, whatever it was before; it is not lowered by it.
constexpr long long kPolandAttitudeAfterSpy = 70;

void spyCaughtInPoland(Session& game) {
  appendNews(game, "К сожалению в Польше поймали вашего шпиона => отношения сильно портятся!");
  game.state.opposition -= 1;
  game.country(Country::Poland).attitude = kPolandAttitudeAfterSpy;
  // This is where the history's entries stood before the event, so foldDeed gets everything the
  // event adds from here on: the entries of the treaty rules below and the 40-point loss alike.
  const std::size_t deed = game.history.entries.size();
  // Clearing a ticked box runs its treaty rule at once, with the attitude just set.
  setTreatyBox(game, Country::Poland, Rung::Friendship, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Union, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Unification, BoxValue::Unticked);
  addPoints(game, Cause::SpyCaught, -40);
  foldDeed(game, deed, Cause::SpyCaught);
}

void riots(Session& game) {
  appendNews(game, "Беспорядки в правительстве!!!  Счастье горожан падает!");
  // endTurn has already summed the ratings for this turn, so the lost point of happiness costs
  // points only from the next turn on.
  game.government.happinessRating -= 1;
  addPoints(game, Cause::Riots, -10);
}

void praiseFromUn(Session& game) {
  appendNews(game,
             "Да здравствует республика! В ООН отношение к вам заметно улучшилось => "
             "Дипломатия увеличивается!");
  // Attitudes grow by the diplomacy rating at the start of each turn, so from the next turn on
  // every country gains one point more.
  game.government.diplomacyRating += 1;
  addPoints(game, Cause::UnPraise, 5);
  // Opposition is added to points and stability each turn, so +2 here is worth 2 points a turn
  // from the next turn on.
  game.state.opposition += 2;
}

void purge(Session& game) {
  appendNews(game, "Вам удаётся временно ликвидировать оппозицию!");
  addPoints(game, Cause::Purge, 5);
  game.state.opposition += 5;
}

void visitToBelarus(Session& game) {
  appendNews(game,
             "Ваш визит в Беларусь существенно помог тамошней оппозиции в борьбе против "
             "диктатуры!");
  addPoints(game, Cause::VisitToBelarus, 10);
  game.state.opposition -= 1;
}

}  // namespace

void randomEvent(Session& game) {
  GameState& s = game.state;
  // The roll is kept in the state; the validation accepts 0 to 10 there.
  s.eventRoll = rollDie(game, kEventDie);
  // Two events answer to a 4: the purge and then the visit to Belarus.
  if (s.eventRoll == 1) spyCaughtInPoland(game);
  if (s.eventRoll == 2) riots(game);
  if (s.eventRoll == 3) praiseFromUn(game);
  if (s.eventRoll == 4) purge(game);
  // A 4 gives 5 + 10 = 15 points and a net change of +4 in opposition.
  if (s.eventRoll == 4) visitToBelarus(game);
}

void anarchy(Session& game) {
  GameState& s = game.state;
  GovernmentProfile& g = game.government;
  s.anarchyRoll = rollDie(game, kAnarchyDie);
  // Any other roll changes nothing but the stored roll.
  if (s.anarchyRoll != 1) return;
  appendNews(game,
             "О Боже! В стране твориться что-то необъяснимое! Анархия! Анархия! Скорее сменяйте "
             "правительство на что-нибудь другое!");
  addPoints(game, Cause::Anarchy, -5);
  s.opposition -= 1;
  g.selectedGovernment = Government::Anarchy;
  s.government = Government::Anarchy;
  // endTurn sets troops from the military rating after this step, so the anarchy profile's
  // military rating becomes the troops in this same turn.
  setProfileNumbers(g, anarchyProfile());
  // The choice opens again; the logo on the map and the improve button stay as they were.
  g.formButtonsEnabled = true;
  // The validation requires the form buttons to be enabled exactly when the choice is not fixed,
  // so these two fields must change together.
  g.acceptButton = AcceptButton::ChoiceReopened;
}

void territoryIncome(Session& game, TurnKind kind) {
  // Estonia, then Belarus, then Lithuania: the order in which the messages appear.
  for (Front f : {Front::Estonia, Front::Belarus, Front::Lithuania}) {
    // A front whose war button is still enabled has not been conquered, and it pays nothing.
    if (game.state.warButtonEnabled[index(f)]) continue;
    const FrontInfo& front = frontInfo(f);
    appendNews(game, front.incomeMessage);
    // The front's index is the entry's subject, so the history can tell the three incomes apart.
    addPoints(game, Cause::Income,
              kind == TurnKind::Button ? front.buttonTurnIncome : front.menuTurnIncome, index(f));
  }
}

}  // namespace valdara
