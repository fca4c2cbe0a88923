#include <gtest/gtest.h>

#include "turn/turn.h"
#include "test_support.h"

namespace valdara {
namespace {

using TurnTest = test::GameTest;

constexpr const char* kUnstable = "Оппозизия потихоньку одерживает над вами вверх!";
constexpr const char* kStable = "Ваше положение в правительстве в этом году стабильное";

TEST_F(TurnTest, FirstTurnOfANewGame) {
  for (TurnKind kind : {TurnKind::Button, TurnKind::Menu}) {
    test::ScriptedDice turnDice;
    Game fresh(turnDice);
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

TEST_F(TurnTest, AYearHasElevenTurns) {
  for (int turn = 1; turn <= 11; ++turn) {
    quietTurnDice();
    ASSERT_TRUE(endTurn(game, TurnKind::Menu));
    EXPECT_NE(game.state.month, 12);
  }
  EXPECT_EQ(game.state.month, 1);
  EXPECT_EQ(game.state.year, 2002);
}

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
  bool victory;
  bool resignation;
};

class ScoreThresholds : public test::GameTest, public ::testing::WithParamInterface<ScoreCase> {};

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

TEST_F(TurnTest, StabilityOfZeroIsStable) {
  game.government = {.diplomacyRating = 3, .militaryRating = 3, .happinessRating = 3,
                     .educationRating = 3, .wealthRating = 3};
  game.state.opposition = 0;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  EXPECT_EQ(game.state.stability, 0);
  EXPECT_EQ(game.state.newsLine, kStable);
}

TEST_F(TurnTest, PointsPerTurnFeedsApprovalNotPoints) {
  game.government.pointsPerTurn = 4;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  EXPECT_EQ(game.state.points, 190);
  EXPECT_EQ(game.state.approval, 102);
}

}  // namespace
}  // namespace valdara
