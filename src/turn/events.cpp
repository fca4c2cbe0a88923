#include "turn/events.h"

#include "core/values.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "war/fronts.h"

namespace valdara {

namespace {

constexpr int kEventDie = 10;
constexpr int kAnarchyDie = 20;
constexpr long long kPolandAttitudeAfterSpy = 70;
// What anarchy puts in place of the government.
constexpr FormProfile kAnarchy{"Анархия", 1, 0, 0, 5, 1, 1};

void spyCaughtInPoland(Game& game) {
  appendNews(game, "К сожалению в Польше поймали вашего шпиона => отношения сильно портятся!");
  game.state.opposition -= 1;
  game.country(Country::Poland).attitude = kPolandAttitudeAfterSpy;
  // Clearing a ticked box runs its treaty rule at once, with the attitude just set.
  setTreatyBox(game, Country::Poland, Rung::Friendship, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Union, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Unification, BoxValue::Unticked);
  game.state.points -= 40;
}

void riots(Game& game) {
  appendNews(game, "Беспорядки в правительстве!!!  Счастье горожан падает!");
  game.government.happinessRating -= 1;
  game.state.points -= 10;
}

void praiseFromUn(Game& game) {
  appendNews(game,
             "Да здравствует республика! В ООН отношение к вам заметно улучшилось => "
             "Дипломатия увеличивается!");
  game.government.diplomacyRating += 1;
  game.state.points += 5;
  game.state.opposition += 2;
}

void purge(Game& game) {
  appendNews(game, "Вам удаётся временно ликвидировать оппозицию!");
  game.state.points += 5;
  game.state.opposition += 5;
}

void visitToBelarus(Game& game) {
  appendNews(game,
             "Ваш визит в Беларусь существенно помог тамошней оппозиции в борьбе против "
             "диктатуры!");
  game.state.points += 10;
  game.state.opposition -= 1;
}

}  // namespace

const FormProfile& anarchyProfile() { return kAnarchy; }

void randomEvent(Game& game) {
  GameState& s = game.state;
  s.eventRoll = rollDie(game, kEventDie);
  // Two events answer to a 4: the purge and then the visit to Belarus.
  if (s.eventRoll == 1) spyCaughtInPoland(game);
  if (s.eventRoll == 2) riots(game);
  if (s.eventRoll == 3) praiseFromUn(game);
  if (s.eventRoll == 4) purge(game);
  if (s.eventRoll == 4) visitToBelarus(game);
}

void anarchy(Game& game) {
  GameState& s = game.state;
  GovernmentProfile& g = game.government;
  s.anarchyRoll = rollDie(game, kAnarchyDie);
  if (s.anarchyRoll != 1) return;
  appendNews(game,
             "О Боже! В стране твориться что-то необъяснимое! Анархия! Анархия! Скорее сменяйте "
             "правительство на что-нибудь другое!");
  s.points -= 5;
  s.opposition -= 1;
  g.selectedGovernment = kAnarchy.name;
  s.governmentName = kAnarchy.name;
  setProfileNumbers(g, kAnarchy);
  // The choice opens again; the logo on the map and the improve button stay as they were.
  g.formButtonsEnabled = true;
  g.acceptCaption = kChoiceReopenedCaption;
}

void territoryIncome(Game& game, TurnKind kind) {
  // Estonia, then Belarus, then Lithuania: the order in which the messages appear.
  for (Front f : {Front::Estonia, Front::Belarus, Front::Lithuania}) {
    if (game.state.warButtonEnabled[index(f)]) continue;
    const FrontInfo& front = frontInfo(f);
    appendNews(game, front.incomeMessage);
    game.state.points += kind == TurnKind::Button ? front.buttonTurnIncome : front.menuTurnIncome;
  }
}

}  // namespace valdara
