/*
 * Checks the two game endings, victory and resignation, through the shared GameTest fixture's
 * game. The parameterized cases check the years-held figures that showResignation derives from the
 * year. They also check how the last turn of 2009 ends under each TurnKind, with the main window
 * disabled while an ending is up. The single tests cover menu turns past the end date, an empty
 * player name, and quitting only from the ending window that is shown.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/endings.h"
#include "turn/turn.h"
#include "core/windows.h"
#include "test_support.h"

namespace valdara {
namespace {

// One showResignation call: the year set before it, then the number, half-year flag, word and
// opacity expected after it.
struct YearsCase {
  long long year;
  ResignationKind kind;
  long long number;
  bool halfYear;  // "полгода" in place of the number
  YearsWord word;
  bool wordOpaque;
};

class YearsHeld : public test::GameTest, public ::testing::WithParamInterface<YearsCase> {};

TEST_P(YearsHeld, NumberAndWordFollowTheYear) {
  const YearsCase& c = GetParam();
  game.state.year = c.year;
  showResignation(game, c.kind);
  // Every case expects year minus 2001, so 2006 gives 5.
  EXPECT_EQ(game.resignation.yearsHeld, c.number);
  // Only a Turn resignation in 2001 expects the half-year flag; a Battle resignation that year
  // keeps the number 0 with Design.
  EXPECT_EQ(game.resignation.halfYear, c.halfYear);
  EXPECT_EQ(game.resignation.yearsWord, c.word);
  EXPECT_EQ(game.resignation.yearsWordOpaque, c.wordOpaque);
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_EQ(game.resignation.playerName, "Игрок1");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, YearsHeld,
    ::testing::Values(YearsCase{2001, ResignationKind::Turn, 0, true, YearsWord::None, false},
                      YearsCase{2002, ResignationKind::Turn, 1, false, YearsWord::Design, true},
                      YearsCase{2006, ResignationKind::Turn, 5, false, YearsWord::Design, true},
                      YearsCase{2007, ResignationKind::Turn, 6, false, YearsWord::Many, true},
                      YearsCase{2010, ResignationKind::Turn, 9, false, YearsWord::Many, true},
                      YearsCase{2001, ResignationKind::Battle, 0, false, YearsWord::Design, true},
                      YearsCase{2008, ResignationKind::Battle, 7, false, YearsWord::Design, true}));

using EndingsTest = test::GameTest;

// The last month of 2009, with points far from both score endings.
void lastTurnOf2009(Game& game) {
  game.state.month = 11;
  game.state.year = 2009;
  game.state.points = 500;
}

// The last turn of 2009 as each turn ends it: the button turn resigns by the date, whatever the
// score did first; the menu turn only judges the score.
struct LastTurnCase {
  const char* name;
  // Victory case 5000 and the resignation cases at -100 are chosen far from the score thresholds
  // on either side.
  long long points;  // before the turn, which takes 10 of them
  TurnKind kind;
  bool victory;
  bool resignation;
  long long yearsHeld;
  YearsWord yearsWord;
};

// Lets gtest print a case by its name rather than as raw bytes in failure messages.
void PrintTo(const LastTurnCase& c, std::ostream* os) { *os << c.name; }

class LastTurn : public test::GameTest, public ::testing::WithParamInterface<LastTurnCase> {};

TEST_P(LastTurn, EndsTheGameAsTheTurnKindSays) {
  const LastTurnCase& c = GetParam();
  lastTurnOf2009(game);
  game.state.points = c.points;
  quietTurnDice();
  // From month 11 of 2009 one turn rolls the year to 2010, the date at which a button turn
  // resigns.
  ASSERT_TRUE(endTurn(game, c.kind));
  EXPECT_EQ(game.state.year, 2010);
  EXPECT_EQ(game.window(Window::Victory).shown, c.victory);
  EXPECT_EQ(game.window(Window::Resignation).shown, c.resignation);
  // 9 is 2010 minus 2001. The menu case that goes on expects 0 and Design, because no resignation
  // ever filled these fields.
  EXPECT_EQ(game.resignation.yearsHeld, c.yearsHeld);
  EXPECT_EQ(game.resignation.yearsWord, c.yearsWord);
  // The main window stays usable only while neither ending is shown.
  EXPECT_EQ(game.window(Window::Main).enabled, !c.victory && !c.resignation);
  // Whichever ending is up, its button ends the program.
  for (Window ending : {Window::Victory, Window::Resignation}) {
    // Each check quits from a copy, so quitting from the first ending cannot change what the
    // second one sees.
    Game copy = game;
    EXPECT_EQ(quitFromEnding(copy, ending), copy.window(ending).shown);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LastTurn,
    ::testing::Values(
        LastTurnCase{"ButtonTurnResigns", 500, TurnKind::Button, false, true, 9, YearsWord::Many},
        LastTurnCase{"ButtonTurnWinsAndResigns", 5000, TurnKind::Button, true, true, 9, YearsWord::Many},
        LastTurnCase{"ButtonTurnResignsByScoreAndByDate", -100, TurnKind::Button, false, true,
                     9, YearsWord::Many},
        LastTurnCase{"MenuTurnGoesOn", 500, TurnKind::Menu, false, false, 0, YearsWord::Design},
        LastTurnCase{"MenuTurnResignsByScore", -100, TurnKind::Menu, false, true, 9, YearsWord::Many}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndingsTest, MenuTurnsNeverEndTheGameByTheDate) {
  lastTurnOf2009(game);
  // Twelve menu turns carry the year past 2010 without any date resignation.
  for (int turn = 0; turn < 12; ++turn) {
    quietTurnDice();
    ASSERT_TRUE(endTurn(game, TurnKind::Menu));
  }
  EXPECT_EQ(game.state.year, 2011);
  EXPECT_FALSE(game.window(Window::Resignation).shown);
  quietTurnDice();
  // Passing 2010 means a button turn no longer matches the end year, since the check is for
  // equality, not greater-or-equal.
  endTurn(game, TurnKind::Button);
  EXPECT_FALSE(game.window(Window::Resignation).shown) << "the date test is equality";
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
  // Once an ending is up, enableMain must not re-enable the main window.
  enableMain(game);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  // Quitting from an ending that is not shown fails and leaves game.quit unset.
  EXPECT_FALSE(quitFromEnding(game, Window::Resignation)) << "that window is not up";
  EXPECT_FALSE(game.quit);
  EXPECT_TRUE(quitFromEnding(game, Window::Victory));
  EXPECT_TRUE(game.quit);
}

}  // namespace
}  // namespace valdara
