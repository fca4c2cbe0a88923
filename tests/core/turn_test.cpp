/*
 * Tests the end of a turn: endTurn on a started game, where each turn throws the scripted
 * ten-sided event die and then the twenty-sided anarchy die. The first tests each follow one rule:
 * the calendar, the Republic's cost of 10 points and 2 approval, stability, the rating warnings
 * and the score thresholds. The WholeTurn table then sets points, the government's numbers and the
 * conquered fronts, throws chosen faces and compares the news line and every value left behind.
 * Together the cases show that victory and resignation are judged after the turn's own cost but
 * before the event, anarchy and territory income, whose messages follow in that order.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "turn/turn.h"
#include "test_support.h"

namespace valdara {
namespace {

using TurnTest = test::GameTest;

// The stability message that opens each turn's news: kUnstable below zero, kStable at zero or
// above.
const std::string kUnstable = "Оппозизия потихоньку одерживает над вами вверх!";
const std::string kStable = "Ваше положение в правительстве в этом году стабильное";

// A fresh session for each kind of turn, since both must give the same first turn: points 200 -
// 10, approval 100 - 2, and stability -15 + (2+2+3+2+3) + (-2) = -5 from the Republic's ratings
// and the opposition.
TEST_F(TurnTest, FirstTurnOfANewGame) {
  for (TurnKind kind : {TurnKind::Button, TurnKind::Menu}) {
    test::ScriptedDice turnDice;
    Session fresh(turnDice);
    ASSERT_TRUE(startGame(fresh));
    turnDice.push(10, 5);
    turnDice.push(20, 2);
    ASSERT_TRUE(endTurn(fresh, kind));
    const GameState& s = fresh.state;
    EXPECT_EQ(s.month, 2);
    EXPECT_EQ(s.year, 2001);
    EXPECT_EQ(s.points, 190);
    EXPECT_EQ(s.stability, -5);
    EXPECT_EQ(s.approval, 98);
    EXPECT_EQ(s.troops, 2);
    const long long attitudes[] = {72, 71, 52, 74, 61, 42, 49, 73};
    for (Country c : kCountries)
      EXPECT_EQ(fresh.country(c).attitude, attitudes[index(c)]) << index(c);
    EXPECT_EQ(s.newsLine, std::string(kUnstable) +
                              "*Наша дипломатия оставляет желать лучшего"
                              "*Наши войска не имеют достаточной подготовки!"
                              "*Не все граждане страны имеют достаточное образование!");
    EXPECT_TRUE(fresh.window(Window::Main).enabled);
  }
}

// Month 12 never appears: the eleventh turn takes month 11 to month 1 of the next year.
TEST_F(TurnTest, AYearHasElevenTurns) {
  for (int turn = 1; turn <= 11; ++turn) {
    quietTurnDice();
    ASSERT_TRUE(endTurn(game, TurnKind::Menu));
    EXPECT_NE(game.state.month, 12);
  }
  EXPECT_EQ(game.state.month, 1);
  EXPECT_EQ(game.state.year, 2002);
}

// Each quiet turn under the Republic takes 10 points and 2 approval: 190/98, 180/96, 170/94.
TEST_F(TurnTest, PointsAndApprovalFallEveryTurnUnderTheRepublic) {
  for (int turn = 1; turn <= 3; ++turn) {
    quietTurnDice();
    endTurn(game, TurnKind::Button);
    EXPECT_EQ(game.state.points, 200 - 10 * turn);
    EXPECT_EQ(game.state.approval, 100 - 2 * turn);
  }
}

struct ScoreCase {
  long long pointsBefore;  // the Republic's turn takes 10
  // Whether the victory window is up after the turn; resignation is the same for its own window.
  bool victory;
  bool resignation;
};

class ScoreThresholds : public test::GameTest, public ::testing::WithParamInterface<ScoreCase> {};

// The thresholds apply to the points after the turn's own -10: 1010 becomes 1000 and wins while
// 1009 becomes 999 and does not; 10 becomes 0 and survives while 9 becomes -1 and loses. Either
// ending window leaves the main window disabled.
TEST_P(ScoreThresholds, JudgeThePointsAfterTheTurnsOwnChange) {
  game.state.points = GetParam().pointsBefore;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  EXPECT_EQ(game.window(Window::Victory).shown, GetParam().victory);
  EXPECT_EQ(game.window(Window::Resignation).shown, GetParam().resignation);
  EXPECT_EQ(game.window(Window::Main).enabled, !GetParam().victory && !GetParam().resignation);
}

INSTANTIATE_TEST_SUITE_P(Turn, ScoreThresholds,
                         ::testing::Values(ScoreCase{1010, true, false},
                                           ScoreCase{1009, false, false},
                                           ScoreCase{10, false, false},
                                           ScoreCase{9, false, true}));

// Victory does not cut the turn short: approval and troops still change, but every later endTurn
// is refused while the victory window is up.
TEST_F(TurnTest, VictoryCarriesTheNameAndTheTurnGoesOn) {
  game.playerName = "Вождь";
  game.state.points = 2000;
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_EQ(game.victory.playerName, "Вождь");
  EXPECT_EQ(game.state.approval, 98);  // the later steps still ran
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_FALSE(endTurn(game, TurnKind::Button)) << "no turn passes behind an ending window";
}

// Only a rating below 3 adds its warning, so the wealth rating of 2 gives the single message after
// the stability line.
TEST_F(TurnTest, ARatingOfThreeGivesNoWarningAndTwoDoes) {
  game.government.diplomacyRating = 3;
  game.government.militaryRating = 3;
  game.government.happinessRating = 3;
  game.government.educationRating = 3;
  game.government.wealthRating = 2;
  game.state.opposition = 0;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  // -15 + 14 + 0 = -1: still unstable
  EXPECT_EQ(game.state.newsLine,
            std::string(kUnstable) + "*Пожалуйста! Обратите на низкий уровень жизни в стране!");
}

// With every rating at 3 and no opposition, -15 + 15 + 0 = 0, which already counts as stable, and
// no warning follows.
TEST_F(TurnTest, StabilityOfZeroIsStable) {
  game.government = {.diplomacyRating = 3, .militaryRating = 3, .happinessRating = 3,
                     .educationRating = 3, .wealthRating = 3};
  game.state.opposition = 0;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  EXPECT_EQ(game.state.stability, 0);
  EXPECT_EQ(game.state.newsLine, kStable);
}

// pointsPerTurn goes into approval: 100 - 2 + 4 = 102, while the points still fall from 200 to
// 190.
TEST_F(TurnTest, PointsPerTurnFeedsApprovalNotPoints) {
  game.government.pointsPerTurn = 4;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  EXPECT_EQ(game.state.points, 190);
  EXPECT_EQ(game.state.approval, 102);
}


// --- Whole turns: the order of the steps ------------------------------------------------------

using Numbers = std::array<long long, 6>;  // pointsPerTurn and the five ratings

// Packs the profile into one array so a whole before-and-after comparison fits in one EXPECT_EQ;
// the order must match setNumbers.
Numbers numbers(const GovernmentProfile& g) {
  return {g.pointsPerTurn,   g.diplomacyRating, g.militaryRating,
          g.happinessRating, g.educationRating, g.wealthRating};
}

// Writes an array back in the order numbers reads it.
void setNumbers(GovernmentProfile& g, const Numbers& n) {
  g.pointsPerTurn = n[0];
  g.diplomacyRating = n[1];
  g.militaryRating = n[2];
  g.happinessRating = n[3];
  g.educationRating = n[4];
  g.wealthRating = n[5];
}

// The profile a new game starts with, as the first turn's stability of -5 shows; its three ratings
// of 2 give the three Republic warnings.
const Numbers kRepublic = {0, 2, 2, 3, 2, 3};
// The profile anarchy writes over the government; its military 0 leaves the troops at 0 at the end
// of the turn.
const Numbers kAnarchy = {1, 0, 0, 5, 1, 1};

// Warnings in the order the turn writes them, each carrying its "*" joiner.
const std::string kDiplomacyWarning = "*Наша дипломатия оставляет желать лучшего";
const std::string kMilitaryWarning = "*Наши войска не имеют достаточной подготовки!";
const std::string kHappinessWarning = "*Народ не доволен! В наших городах возможны восстания!!!";
const std::string kEducationWarning = "*Не все граждане страны имеют достаточное образование!";
const std::string kWealthWarning = "*Пожалуйста! Обратите на низкий уровень жизни в стране!";
// The warnings the starting Republic's ratings of 2 bring, in their order.
const std::string kRepublicWarnings = kDiplomacyWarning + kMilitaryWarning + kEducationWarning;
const std::string kRiots = "*Беспорядки в правительстве!!!  Счастье горожан падает!";
// Face 3 of the event die; in the cases it adds 5 points, sets opposition to 0 and raises
// diplomacy by one.
const std::string kPraise =
    "*Да здравствует республика! В ООН отношение к вам заметно улучшилось => Дипломатия "
    "увеличивается!";
// Face 4 of the event die; in the cases it adds 15 points and takes opposition from -2 to 2.
const std::string kPurgeAndVisit =
    "*Вам удаётся временно ликвидировать оппозицию!*Ваш визит в Беларусь существенно помог "
    "тамошней оппозиции в борьбе против диктатуры!";
// Face 1 of the event die; in the cases it takes 40 points and one of opposition.
const std::string kSpyCaught =
    "*К сожалению в Польше поймали вашего шпиона => отношения сильно портятся!";
// Face 1 of the anarchy die; the profile becomes kAnarchy, and 5 points and one of opposition go.
const std::string kAnarchyNews =
    "*О Боже! В стране твориться что-то необъяснимое! Анархия! Анархия! Скорее сменяйте "
    "правительство на что-нибудь другое!";
// Income lines; on a turn with every front conquered they come as Estonia, Belarus, Lithuania.
const std::string kEstoniaPays = "*Эстонские территории приносят нам небольшой доход!";
const std::string kLithuaniaPays = "*Литовсие территории приносят нам небольшой доход!";
const std::string kBelarusPays = "*Беларусские территории приносят нам небольшую прибыль!";

// One whole turn from a given start, with its two dice, and everything it leaves on the main
// and government windows. Opposition starts at -2 and approval at 100 in every case.
struct WholeTurnCase {
  // Shown by PrintTo and used by the generator as the instance's name.
  const char* name;
  TurnKind kind;
  long long points;
  Numbers profile;
  std::array<bool, kFrontCount> conquered;  // Estonia, Lithuania, Belarus
  // Face of the ten-sided event die; anarchyDie is the face of the twenty-sided one, where only 1
  // brings anarchy.
  int eventDie;
  int anarchyDie;

  long long pointsAfter;
  long long oppositionAfter;
  long long approvalAfter;
  long long troopsAfter;
  Numbers profileAfter;
  bool victory;
  bool resignation;
  std::string news;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const WholeTurnCase& c, std::ostream* os) { *os << c.name; }

class WholeTurn : public test::GameTest, public ::testing::WithParamInterface<WholeTurnCase> {};

// Each conquered front gets its war button disabled and counts to conquests, as a won battle would
// leave it; exactly two dice are scripted, so a turn throwing more or fewer fails through
// ScriptedDice.
TEST_P(WholeTurn, RunsItsStepsInOrder) {
  const WholeTurnCase& c = GetParam();
  game.state.points = c.points;
  setNumbers(game.government, c.profile);
  for (Front f : kFronts) {
    game.state.warButtonEnabled[index(f)] = !c.conquered[index(f)];
    game.state.conquests += c.conquered[index(f)];
  }
  dice.push(10, c.eventDie);
  dice.push(20, c.anarchyDie);
  ASSERT_TRUE(endTurn(game, c.kind));
  const GameState& s = game.state;
  EXPECT_EQ(s.newsLine, c.news);
  EXPECT_EQ(s.points, c.pointsAfter);
  EXPECT_EQ(s.opposition, c.oppositionAfter);
  EXPECT_EQ(s.approval, c.approvalAfter);
  EXPECT_EQ(s.troops, c.troopsAfter);
  EXPECT_EQ(numbers(game.government), c.profileAfter);
  // Only anarchy face 1 changes the government, and both faces thrown are kept in the state.
  EXPECT_EQ(s.government, c.anarchyDie == 1 ? Government::Anarchy : Government::Republic);
  EXPECT_EQ(s.eventRoll, c.eventDie);
  EXPECT_EQ(s.anarchyRoll, c.anarchyDie);
  EXPECT_EQ(game.window(Window::Victory).shown, c.victory);
  EXPECT_EQ(game.window(Window::Resignation).shown, c.resignation);
  // Even the menu turn with all three fronts conquered brings up no UN window.
  EXPECT_FALSE(game.window(Window::Un).shown);
  EXPECT_EQ(game.window(Window::Main).enabled, !c.victory && !c.resignation);
}

// Conquered fronts in Estonia, Lithuania, Belarus order, the order of index(Front).
constexpr std::array<bool, kFrontCount> kNone = {false, false, false};
constexpr std::array<bool, kFrontCount> kEstonia = {true, false, false};
constexpr std::array<bool, kFrontCount> kBelarus = {false, false, true};
constexpr std::array<bool, kFrontCount> kAll = {true, true, true};

// Each instance is named after its case by the lambda, which also makes duplicate names a failure
// at startup.
INSTANTIATE_TEST_SUITE_P(
    Turn, WholeTurn,
    ::testing::Values(
        // 200 - 10; riots -10 and happiness 2, which anarchy then overwrites; anarchy -5;
        // Estonia +5 on the button turn.
        WholeTurnCase{"RiotsAnarchyAndIncomeInThatOrder", TurnKind::Button, 200, kRepublic,
                      kEstonia, 2, 1, 180, -3, 98, 0, kAnarchy, false, false,
                      kUnstable + kRepublicWarnings + kRiots + kAnarchyNews + kEstoniaPays},
        // 200 - 10; praise +5, opposition 0, diplomacy 3 until anarchy; anarchy -5 and
        // opposition -1; the menu turn pays 7 + 15 + 10, and never calls us to the UN.
        WholeTurnCase{"PraiseAnarchyAndTheMenuTurnsIncome", TurnKind::Menu, 200, kRepublic, kAll,
                      3, 1, 222, -1, 98, 0, kAnarchy, false, false,
                      kUnstable + kRepublicWarnings + kPraise + kAnarchyNews + kEstoniaPays +
                          kBelarusPays + kLithuaniaPays},
        // Every rating below 3: five warnings in their order, troops 1.
        WholeTurnCase{"EveryWarning", TurnKind::Button, 200, {0, 1, 1, 1, 1, 1}, kNone, 5, 2, 183,
                      -2, 98, 1, {0, 1, 1, 1, 1, 1}, false, false,
                      kUnstable + kDiplomacyWarning + kMilitaryWarning + kHappinessWarning +
                          kEducationWarning + kWealthWarning},
        // 1005 - 10 = 995 at the victory test; the event's 15 and Belarus's 10 come too late.
        WholeTurnCase{"NoVictoryFromPointsThatComeAfterTheTest", TurnKind::Button, 1005,
                      kRepublic, kBelarus, 4, 2, 1020, 2, 98, 2, kRepublic, false, false,
                      kUnstable + kRepublicWarnings + kPurgeAndVisit + kBelarusPays},
        // 1010 - 10 = 1000 wins; the spy's 40 taken afterwards do not undo it.
        WholeTurnCase{"VictoryStandsThoughTheSpyTakesPointsAfter", TurnKind::Button, 1010,
                      kRepublic, kNone, 1, 2, 960, -3, 98, 2, kRepublic, true, false,
                      kUnstable + kRepublicWarnings + kSpyCaught},
        // 9 - 10 = -1 loses; the event's 15 and Belarus's 10 lift the points back too late.
        WholeTurnCase{"ResignationStandsThoughPointsComeBackAfter", TurnKind::Button, 9,
                      kRepublic, kBelarus, 4, 2, 24, 2, 98, 2, kRepublic, false, true,
                      kUnstable + kRepublicWarnings + kPurgeAndVisit + kBelarusPays},
        // 10 - 10 = 0 does not lose; riots take the points below 0 for the next turn to judge.
        WholeTurnCase{"NoResignationFromPointsLostAfterTheTest", TurnKind::Button, 10, kRepublic,
                      kNone, 2, 2, -10, -2, 98, 2, {0, 2, 2, 2, 2, 3}, false, false,
                      kUnstable + kRepublicWarnings + kRiots},
        // Riots at happiness 0 give -1; the warning came before them.
        WholeTurnCase{"RiotsPushHappinessBelowZero", TurnKind::Menu, 200, {0, 2, 2, 0, 2, 3},
                      kNone, 2, 2, 177, -2, 98, 2, {0, 2, 2, -1, 2, 3}, false, false,
                      kUnstable + kDiplomacyWarning + kMilitaryWarning + kHappinessWarning +
                          kEducationWarning + kRiots},
        // Every rating 5: +5 - 2, stable, no warning; praise lifts diplomacy to 6.
        WholeTurnCase{"PraisePushesDiplomacyAboveFive", TurnKind::Button, 200, {0, 5, 5, 5, 5, 5},
                      kNone, 3, 2, 208, 0, 98, 5, {0, 6, 5, 5, 5, 5}, false, false,
                      kStable + kPraise}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdara
