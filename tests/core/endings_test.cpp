#include <gtest/gtest.h>

#include "core/endings.h"
#include "turn/turn.h"
#include "core/windows.h"
#include "test_support.h"

namespace valdara {
namespace {

struct YearsCase {
  long long year;
  ResignationKind kind;
  const char* number;
  const char* word;
  bool wordOpaque;
};

class YearsHeld : public test::GameTest, public ::testing::WithParamInterface<YearsCase> {};

TEST_P(YearsHeld, NumberAndWordFollowTheYear) {
  const YearsCase& c = GetParam();
  game.state.year = c.year;
  showResignation(game, c.kind);
  EXPECT_EQ(game.resignation.yearsHeld, c.number);
  EXPECT_EQ(game.resignation.yearsWord, c.word);
  EXPECT_EQ(game.resignation.yearsWordOpaque, c.wordOpaque);
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_EQ(game.resignation.playerName, "Игрок1");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, YearsHeld,
    ::testing::Values(YearsCase{2001, ResignationKind::Turn, "полгода", "", false},
                      YearsCase{2002, ResignationKind::Turn, "1", "год(а)", true},
                      YearsCase{2006, ResignationKind::Turn, "5", "год(а)", true},
                      YearsCase{2007, ResignationKind::Turn, "6", "лет", true},
                      YearsCase{2010, ResignationKind::Turn, "9", "лет", true},
                      YearsCase{2001, ResignationKind::Battle, "0", "год(а)", true},
                      YearsCase{2008, ResignationKind::Battle, "7", "год(а)", true}));

using EndingsTest = test::GameTest;

// The last month of 2009, with points far from both score endings.
void lastTurnOf2009(Game& game) {
  game.state.month = 11;
  game.state.year = 2009;
  game.state.points = 500;
}

TEST_F(EndingsTest, TheButtonTurnThatReaches2010Resigns) {
  lastTurnOf2009(game);
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_EQ(game.state.year, 2010);
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_EQ(game.resignation.yearsHeld, "9");
  EXPECT_EQ(game.resignation.yearsWord, "лет");
  EXPECT_FALSE(game.window(Window::Main).enabled);
}

TEST_F(EndingsTest, MenuTurnsNeverEndTheGameByTheDate) {
  lastTurnOf2009(game);
  for (int turn = 0; turn < 12; ++turn) {
    quietTurnDice();
    ASSERT_TRUE(endTurn(game, TurnKind::Menu));
  }
  EXPECT_EQ(game.state.year, 2011);
  EXPECT_FALSE(game.window(Window::Resignation).shown);
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_FALSE(game.window(Window::Resignation).shown) << "the date test is equality";
}

TEST_F(EndingsTest, OneTurnCanShowBothEndings) {
  game.state.month = 11;
  game.state.year = 2009;
  game.state.points = 5000;
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_TRUE(game.window(Window::Victory).shown);
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_TRUE(quitFromEnding(game, Window::Resignation));
  EXPECT_TRUE(game.quit);
}

TEST_F(EndingsTest, ResignationFilledTwiceInOneTurnKeepsItsFirstWord) {
  game.state.month = 11;
  game.state.year = 2009;
  game.state.points = -100;
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_EQ(game.resignation.yearsHeld, "9");
  EXPECT_EQ(game.resignation.yearsWord, "лет");
}

TEST_F(EndingsTest, AnEmptyNameStaysEmpty) {
  game.playerName.clear();
  showVictory(game);
  showResignation(game, ResignationKind::Turn);
  EXPECT_EQ(game.victory.playerName, "");
  EXPECT_EQ(game.resignation.playerName, "");
}

TEST_F(EndingsTest, NothingBringsTheMainWindowBackOnceTheGameIsOver) {
  showVictory(game);
  enableMain(game);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_FALSE(quitFromEnding(game, Window::Resignation)) << "that window is not up";
  EXPECT_FALSE(game.quit);
  EXPECT_TRUE(quitFromEnding(game, Window::Victory));
  EXPECT_TRUE(game.quit);
}

}  // namespace
}  // namespace valdara
