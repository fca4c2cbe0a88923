#include "turn/turn.h"

#include "core/endings.h"
#include "turn/events.h"
#include "core/values.h"
#include "core/windows.h"
#include "war/war.h"

namespace valdara {

namespace {

constexpr long long kMonthWrap = 12;
constexpr long long kPointsBase = -20;
constexpr long long kStabilityBase = -15;
constexpr long long kVictoryPoints = 1000;
constexpr long long kWarningThreshold = 3;
constexpr long long kUnSummonsConquests = 3;
constexpr long long kLastYear = 2010;

long long ratingSum(const GovernmentProfile& g) {
  return g.diplomacyRating + g.militaryRating + g.happinessRating + g.educationRating +
         g.wealthRating;
}

void warnAboutLowRatings(Game& game) {
  const GovernmentProfile& g = game.government;
  const struct {
    long long rating;
    const char* message;
  } warnings[] = {
      {g.diplomacyRating, "Наша дипломатия оставляет желать лучшего"},
      {g.militaryRating, "Наши войска не имеют достаточной подготовки!"},
      {g.happinessRating, "Народ не доволен! В наших городах возможны восстания!!!"},
      {g.educationRating, "Не все граждане страны имеют достаточное образование!"},
      {g.wealthRating, "Пожалуйста! Обратите на низкий уровень жизни в стране!"},
  };
  for (const auto& w : warnings)
    if (w.rating < kWarningThreshold) appendNews(game, w.message);
}

}  // namespace

bool endTurn(Game& game, TurnKind kind) {
  if (!isUsable(game, Window::Main)) return false;
  GameState& s = game.state;
  GovernmentProfile& g = game.government;

  // A year has eleven turns: month 12 is never shown, it wraps to 1 at once.
  s.month += 1;
  if (s.month == kMonthWrap) {
    s.month = 1;
    s.year += 1;
  }
  s.points += kPointsBase + ratingSum(g) + s.opposition;
  for (Country c : kCountries) game.country(c).attitude += g.diplomacyRating;
  s.stability = kStabilityBase + ratingSum(g) + s.opposition;
  if (s.points >= kVictoryPoints) showVictory(game);
  s.newsLine = s.stability < 0 ? "Оппозизия потихоньку одерживает над вами вверх!"
                               : "Ваше положение в правительстве в этом году стабильное";
  if (s.points < 0) showResignation(game, ResignationKind::Turn);
  warnAboutLowRatings(game);
  s.approval += s.opposition + g.pointsPerTurn;
  randomEvent(game);
  anarchy(game);
  s.troops = g.militaryRating;
  territoryIncome(game, kind);
  if (kind == TurnKind::Menu) return true;
  if (s.conquests == kUnSummonsConquests) summonToUn(game);
  if (s.year == kLastYear) showResignation(game, ResignationKind::Turn);
  return true;
}

}  // namespace valdara
