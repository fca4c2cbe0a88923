#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "core/endings.h"
#include "core/shell.h"
#include "play/commands.h"
#include "core/windows.h"
#include "turn/turn.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "test_support.h"
#include "war/war.h"

namespace valdara {
namespace {

// The name as typed, but for what a saved game could not hold: the characters that cut or turn
// the window's title, and bytes past 65536, cut between two letters.
TEST(StartDialog, CaptionCarriesTheNameAsTyped) {
  const struct {
    std::string typed;
    std::string kept;
  } names[] = {
      {"Игрок1", "Игрок1"},
      {"", ""},
      {"<b>Вождь</b>", "<b>Вождь</b>"},
      {std::string(100000, 'x'), std::string(65536, 'x')},
      {std::string(65535, 'x') + "Я", std::string(65535, 'x')},
      {std::string("Ан\0на", 9) + "\nБ\x1b[31m", "АннаБ[31m"},
      {"\u202eАнна\u2066\u0085", "Анна"},
      {"\xc2\x09\x9a", ""},  // the tab gone, the two bytes around it make a control character
  };
  for (const auto& [typed, kept] : names) {
    test::ScriptedDice dice;
    Session game(dice);
    ASSERT_TRUE(setPlayerName(game, typed));
    EXPECT_EQ(game.playerName, kept);
    ASSERT_TRUE(startGame(game));
    EXPECT_EQ(game.state.caption, "Valdara v2.0 - " + kept);
    EXPECT_TRUE(game.window(Window::Main).shown);
    EXPECT_FALSE(game.window(Window::Start).shown);
    EXPECT_FALSE(setPlayerName(game, "later")) << "the name box is gone with its dialog";
    EXPECT_FALSE(startGame(game));
  }
}

// However many windows a game opens, the stacking order never passes the highest a file holds:
// at the top it is numbered again, each window keeping its place.
TEST(StartDialog, WindowsStackInOrderPastTheHighestNumber) {
  test::ScriptedDice dice;
  Session game(dice);
  startGame(game);
  game.window(Window::Start).order = 7;  // long gone, but it was shown once
  game.window(Window::Main).order = 1'000'000;
  openHelp(game);
  EXPECT_EQ(game.window(Window::Start).order, 1);
  EXPECT_EQ(game.window(Window::Main).order, 2);
  EXPECT_EQ(game.window(Window::Help).order, 3);
  EXPECT_EQ(game.window(Window::About).order, 0) << "a window never shown stays unnumbered";
}

TEST(StartDialog, CancelEndsTheProgramBeforeTheGame) {
  test::ScriptedDice dice;
  Session game(dice);
  EXPECT_TRUE(cancelStart(game));
  EXPECT_TRUE(game.quit);
  EXPECT_FALSE(game.window(Window::Main).shown);
}

using MainWindowRules = test::GameTest;

TEST_F(MainWindowRules, NothingOnTheMainWindowRespondsWhileAChildIsUp) {
  const std::pair<Window, std::function<bool(Session&)>> children[] = {
      {Window::Help, openHelp},
      {Window::About, openAbout},
      {Window::Government, openGovernment},
      {Window::Chooser, openDiplomacy},
      {Window::History, openHistory},
  };
  for (const auto& [child, open] : children) {
    test::ScriptedDice childDice;
    Session g(childDice);
    startGame(g);
    ASSERT_TRUE(open(g));
    ASSERT_TRUE(g.window(child).shown);
    ASSERT_FALSE(g.window(Window::Main).enabled);
    // Every control of the main window but its close box, which ends the game from anywhere.
    for (const Move& move : movesOn(Window::Main)) {
      if (move.command == Command::CloseMainWindow) continue;
      const Game before = g;
      EXPECT_FALSE(apply(g, move)) << describe(move) << " responded under window " << formNumber(child);
      EXPECT_TRUE(g == before) << describe(move) << " changed the game under window "
                               << formNumber(child);
    }
  }
}

TEST_F(MainWindowRules, HelpAndAboutOpenAndCloseLeavingEverythingAsItWas) {
  const Game before = game;
  ASSERT_TRUE(openHelp(game));
  EXPECT_FALSE(openAbout(game));
  EXPECT_TRUE(closeHelp(game));
  EXPECT_FALSE(closeHelp(game));
  ASSERT_TRUE(openAbout(game));
  EXPECT_TRUE(closeAbout(game));
  Game expected = before;  // only the two windows' places in the stack moved, each to the top
  expected.window(Window::Help).order = before.window(Window::Main).order + 1;
  expected.window(Window::About).order = before.window(Window::Main).order + 2;
  EXPECT_TRUE(game == expected);
}

TEST_F(MainWindowRules, ExitAndTheCloseBoxEndTheProgram) {
  EXPECT_TRUE(exitGame(game));
  EXPECT_TRUE(game.quit);
  test::ScriptedDice otherDice;
  Session other(otherDice);
  startGame(other);
  openHelp(other);
  EXPECT_TRUE(closeMainWindow(other)) << "the close box works even behind a child window";
  EXPECT_TRUE(other.quit);
}

// Once the game is over the history still opens, over the ending windows, which wait beneath
// it and respond again once it is closed; with any other window up it waits.
struct EndingCase {
  const char* name;
  std::function<void(Game&)> end;
  bool opens;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class HistoryOverTheEnd : public test::GameTest,
                          public ::testing::WithParamInterface<EndingCase> {};

TEST_P(HistoryOverTheEnd, OpensOverTheEndingWindowsOnly) {
  GetParam().end(game);
  const Game ended = game;
  ASSERT_EQ(openHistory(game), GetParam().opens);
  if (!GetParam().opens) {
    EXPECT_TRUE(game == ended);
    return;
  }
  EXPECT_TRUE(game.window(Window::History).shown);
  for (Window w : {Window::Victory, Window::Resignation}) {
    EXPECT_EQ(game.window(w).shown, ended.window(w).shown) << formNumber(w);
    EXPECT_FALSE(isUsable(game, w)) << "an ending window waits under the history: " << formNumber(w);
  }
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_FALSE(openHistory(game));
  ASSERT_TRUE(closeHistory(game));
  Game expected = ended;  // only the history's place in the stack moved
  expected.window(Window::History).order = game.window(Window::History).order;
  EXPECT_TRUE(game == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, HistoryOverTheEnd,
    ::testing::Values(
        EndingCase{"Victory", [](Game& g) { showVictory(g); }, true},
        EndingCase{"Resignation",
                   [](Game& g) { showResignation(g, ResignationKind::Turn); }, true},
        // A lost battle leaves the main window disabled under the resignation.
        EndingCase{"LostBattle",
                   [](Game& g) {
                     openBattle(g, Front::Belarus);
                     g.window(Window::BattleBelarus).shown = false;
                     showResignation(g, ResignationKind::Battle);
                   },
                   true},
        EndingCase{"VictoryAndResignation",
                   [](Game& g) {
                     showVictory(g);
                     showResignation(g, ResignationKind::Turn);
                   },
                   true},
        EndingCase{"ResignationUnderTheUn",
                   [](Game& g) {
                     showResignation(g, ResignationKind::Turn);
                     summonToUn(g);
                   },
                   false},
        EndingCase{"GameLeft", [](Game& g) {
                     showVictory(g);
                     g.quit = true;
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdara
