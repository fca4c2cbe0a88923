#include "war/war.h"

#include "core/endings.h"
#include "core/history.h"
#include "core/values.h"
#include "core/windows.h"
#include "diplomacy/diplomacy.h"
#include "war/fronts.h"

namespace valdara {

namespace {

constexpr int kBattleDie = 5;

constexpr long long kAttitudeAfterSummons = 70;
constexpr long long kCounterAfterSummons = 4;
constexpr long long kSummonsCost = 20;
constexpr const char* kSummonsMessage =
    "Вас вызвали в ООН. В итоге отношения с Россией и США попортились!";

void conquer(Session& game, Front front) {
  const FrontInfo& info = frontInfo(front);
  // Hides the battle window and gives the main window back, unless the game is over.
  closeChild(game, battleWindow(front));
  appendNews(game, info.conquestMessage);
  game.state.warButtonEnabled[index(front)] = false;
  addPoints(game, Cause::Conquest, info.conquestPoints, index(front));
  game.state.opposition += info.conquestOpposition;
  game.state.troops = game.battle(front).ourArmies;
  game.state.conquests += 1;
}

void loseBattle(Game& game, Front front) {
  game.window(battleWindow(front)).shown = false;
  recordHappening(game, Cause::BattleLost, index(front));
  // The main window stays disabled: the battle took it, and the game is over.
  showResignation(game, ResignationKind::Battle);
}

}  // namespace

bool openBattle(Game& game, Front front) {
  if (!isUsable(game, Window::Main) || !game.state.warButtonEnabled[index(front)]) return false;
  openChild(game, battleWindow(front));
  game.battle(front).ourArmies = game.state.troops;
  return true;
}

bool battleStep(Session& game, Front front) {
  if (!isUsable(game, battleWindow(front))) return false;
  BattleState& battle = game.battle(front);
  battle.ourRoll = rollDie(game, kBattleDie);
  battle.enemyRoll = rollDie(game, kBattleDie);
  // A draw goes to the defender.
  if (battle.enemyRoll < battle.ourRoll)
    battle.enemyArmies -= 1;
  else
    battle.ourArmies -= 1;
  if (battle.enemyArmies <= 0) conquer(game, front);
  if (battle.ourArmies <= 0) loseBattle(game, front);
  return true;
}

void summonToUn(Game& game) { openChild(game, Window::Un); }

bool acceptSummons(Session& game) {
  if (!isUsable(game, Window::Un)) return false;
  // Once the game is over nothing brings the main window back, not even the UN.
  enableMain(game);
  game.window(Window::Un).shown = false;
  game.state.summonsAnswered = true;
  const std::size_t deed = game.history.entries.size();
  // Clearing a box that is not clear runs its treaty rule at once, with today's attitude.
  setTreatyBox(game, Country::Russia, Rung::Union, BoxValue::Unticked);
  setTreatyBox(game, Country::Russia, Rung::Unification, BoxValue::Unticked);
  setTreatyBox(game, Country::Usa, Rung::Friendship, BoxValue::Unticked);
  setTreatyBox(game, Country::Usa, Rung::Union, BoxValue::Unticked);
  setTreatyBox(game, Country::Usa, Rung::Unification, BoxValue::Unticked);
  game.country(Country::Russia).attitude = kAttitudeAfterSummons;
  game.country(Country::Usa).attitude = kAttitudeAfterSummons;
  addPoints(game, Cause::UnSummons, -kSummonsCost);
  appendNews(game, kSummonsMessage);
  foldDeed(game, deed, Cause::UnSummons);
  recordAnswerToTheTurn(game);
  return true;
}

long long conquestCounter(const GameState& state) {
  return state.summonsAnswered ? kCounterAfterSummons : state.conquests;
}

}  // namespace valdara
