/*
 * Plays one month. endTurn moves the date, then adds the base, rating and opposition points and
 * raises every attitude by the diplomacy rating. It then works out stability and shows victory or
 * resignation when the points cross their bounds. Next come the warnings, approval, the random
 * event, anarchy, troops and territory income, and then the UN summons and the last-year
 * resignation. recordTurn stores the turn last, with bit masks of the warnings and endings it
 * gave. The order matters: the points, stability and warnings use the ratings as they were before
 * the events change them.
 */
#include "turn/turn.h"

#include "core/endings.h"
#include "core/history.h"
#include "turn/events.h"
#include "core/values.h"
#include "core/windows.h"
#include "war/war.h"

namespace valdara {

namespace {

constexpr long long kPointsBase = -20;
constexpr long long kStabilityBase = -15;
constexpr long long kVictoryPoints = 1000;
// A rating of 2 or less draws a warning; 3 draws none.
constexpr long long kWarningThreshold = 3;
constexpr long long kUnSummonsConquests = 3;
constexpr long long kLastYear = 2010;

long long ratingSum(const GovernmentProfile& g) {
  return g.diplomacyRating + g.militaryRating + g.happinessRating + g.educationRating +
         g.wealthRating;
}

// The warnings given, one WarningBit each.
std::uint8_t warnAboutLowRatings(Session& game) {
  const GovernmentProfile& g = game.government;
  const struct {
    long long rating;
    const char* message;
    WarningBit bit;
  } warnings[] = {
      {g.diplomacyRating, "Наша дипломатия оставляет желать лучшего", kDiplomacyWarning},
      {g.militaryRating, "Наши войска не имеют достаточной подготовки!", kMilitaryWarning},
      {g.happinessRating, "Народ не доволен! В наших городах возможны восстания!!!",
       kHappinessWarning},
      {g.educationRating, "Не все граждане страны имеют достаточное образование!",
       kEducationWarning},
      {g.wealthRating, "Пожалуйста! Обратите на низкий уровень жизни в стране!", kWealthWarning},
  };
  std::uint8_t given = 0;
  for (const auto& w : warnings) {
    if (w.rating >= kWarningThreshold) continue;
    appendNews(game, w.message);
    given |= w.bit;
  }
  return given;
}

}  // namespace

bool endTurn(Session& game, TurnKind kind) {
  // Before the start, with a child window open or with an ending up, nothing changes and the turn
  // is refused.
  if (!isUsable(game, Window::Main)) return false;
  GameState& s = game.state;
  GovernmentProfile& g = game.government;

  s.month += 1;
  // Month 11 of 2005 becomes month 12, which wraps at once to month 1 of 2006.
  if (s.month == kMonthWrap) {
    s.month = 1;
    s.year += 1;
  }
  addPoints(game, Cause::Base, kPointsBase);
  // With every rating at 3 and opposition at 2, a turn is worth -20 + 15 + 2 = -3 points.
  addPoints(game, Cause::Ratings, ratingSum(g));
  addPoints(game, Cause::Opposition, s.opposition);
  for (Country c : kCountries) game.country(c).attitude += g.diplomacyRating;
  // With the same figures, stability is -15 + 15 + 2 = 2, so the news line reports a stable year.
  s.stability = kStabilityBase + ratingSum(g) + s.opposition;
  std::uint8_t endings = 0;
  // Both ending checks use the points before this turn's events and income.
  if (s.points >= kVictoryPoints) {
    showVictory(game);
    endings |= kVictoryShown;
  }
  s.newsLine = game.text(s.stability < 0 ? "Оппозизия потихоньку одерживает над вами вверх!"
                                         : "Ваше положение в правительстве в этом году стабильное");
  if (s.points < 0) {
    showResignation(game, ResignationKind::Turn);
    endings |= kResignationShown;
  }
  const std::uint8_t warnings = warnAboutLowRatings(game);
  s.approval += s.opposition + g.pointsPerTurn;
  randomEvent(game);
  anarchy(game);
  // This comes after anarchy, so an anarchy this turn sets the troops from the anarchy profile.
  s.troops = g.militaryRating;
  territoryIncome(game, kind);
  // The menu turn never summons the player to the UN and never ends the game by the date.
  if (kind == TurnKind::Button && s.conquests == kUnSummonsConquests && !s.summonsAnswered) {
    summonToUn(game);
    endings |= kUnSummonsShown;
  }
  // The date has already moved, so the first button turn that ends in 2010 shows the resignation.
  if (kind == TurnKind::Button && s.year == kLastYear) {
    showResignation(game, ResignationKind::Turn);
    endings |= kLastYearShown;
  }
  // The record is written last so that it holds everything this turn did.
  recordTurn(game, kind, s.government, warnings, endings);
  return true;
}

}  // namespace valdara
