// A saved game watched again: its journal played back in the windows, move by move, to the very
// game the player left, with the windows it had up; Space pauses, the right arrow steps.

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

#include "play/commands.h"
#include "save/files.h"
#include "save/format.h"
#include "ui/language.h"
#include "ui/replayer.h"
#include "ui_test_support.h"

using valdara::Command;
using valdara::Game;
using valdara::Window;
using valdara::test::Program;

namespace {

// Thirty turns of a game as a player plays it: a name typed, a new government, a treaty asked
// for, a war won, a look at the history; the battle window is up at the end.
void playThirtyTurns(Program& p) {
  QTest::keyClicks(p.control<QLineEdit>(Window::Start, "Text1"), "Anna");
  p.start();
  p.click(Window::Main, "Command1");
  p.click(Window::Government, "Command3");  // monarchy
  p.click(Window::Government, "Command5");
  for (int turn = 0; turn < 30; ++turn) {
    p.dice.push(10, turn % 10 == 3 ? 2 : 5);  // riots now and then
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    if (turn == 12) {
      p.click(Window::Main, "Command2");
      p.dice.push(3, 1);
      p.click(Window::Chooser, "Picture2");  // Lithuania
      p.click(Window::Lithuania, "Command1");
    }
    if (turn == 2) {
      p.click(Window::Main, "Command6");  // war on Estonia
      for (int exchange = 0; exchange < 2; ++exchange) {
        p.dice.push(5, 5);
        p.dice.push(5, 1);
        p.click(Window::BattleEstonia, "Command1");
      }
    }
  }
  p.click(Window::Main, "Command5");  // war on Belarus, left open
}

QList<Window> shownWindows(const Game& game) {
  QList<Window> up;
  for (Window w : valdara::kWindows)
    if (game.window(w).shown) up.push_back(w);
  return up;
}

}  // namespace

class ReplayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { valdara::test::quietenExpectedWarnings(); }

  void aThirtyTurnGamePlaysBackToTheGameThePlayerLeft() {
    Program played;
    playThirtyTurns(played);
    QVERIFY(played.diceSpent());
    QCOMPARE(played.game().history.turns.size(), std::size_t{30});
    const QString file = folder_.filePath("thirty.valdara");
    QVERIFY(!valdara::saveGameFile(played.game(), file.toStdString()));

    Program watching;
    const valdara::Loaded journal = valdara::loadGameFile(
        file.toStdString(), valdara::ui::gameTranslator(), valdara::ui::gameLanguages(),
        valdara::Reading::Journal);
    QVERIFY2(journal.game, journal.refusal.c_str());
    valdara::ui::Replayer replayer(*watching.controller, *journal.game);
    QVERIFY(watching.visible(Window::Start));
    QVERIFY(!watching.visible(Window::Main));
    int moves = 0;
    while (!replayer.finished()) {
      replayer.step();
      ++moves;
      QVERIFY(shownWindows(watching.game()) == shownWindows(replayer.game()));
    }
    QCOMPARE(moves, static_cast<int>(played.game().journal.entries.size()));
    QVERIFY2(replayer.game() == played.game(), "the replay ends elsewhere than the game");
    QVERIFY(watching.game() == played.game());
    QVERIFY(watching.visible(Window::BattleBelarus));
    QVERIFY(watching.window(Window::Main)->windowTitle().startsWith("Valdara v2.0 - Anna — "));
    QVERIFY2(watching.diceSpent(), "a replay throws the journal's dice, none of its own");
  }

  // The player's own clicks change nothing; Space pauses and goes on; the right arrow plays the
  // next move, paused or not, and no button hears either key.
  void keysStepAndPauseAndClicksChangeNothing() {
    Program played;
    played.start();
    played.click(Window::Main, "Command2");  // diplomacy
    played.click(Window::Chooser, "Command1");
    played.click(Window::Main, "Command1");  // government
    Program watching;
    valdara::ui::Replayer replayer(*watching.controller, played.game());
    QVERIFY(!replayer.paused());
    QWidget* start = watching.window(Window::Start);
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(replayer.paused());
    QVERIFY2(watching.visible(Window::Start), "Space pressed a button of the start dialog");
    QTest::keyClick(start, Qt::Key_Right);
    QVERIFY(watching.visible(Window::Main));
    QVERIFY(replayer.paused());
    QVERIFY(watching.window(Window::Main)->windowTitle().contains("1"));
    const Game before = watching.game();
    watching.click(Window::Main, "Command3");  // the player's end of turn
    QVERIFY(watching.game() == before);
    QTest::keyClick(watching.window(Window::Main), Qt::Key_Right);
    QVERIFY(watching.visible(Window::Chooser));
    QTest::keyClick(watching.window(Window::Chooser), Qt::Key_Space);
    QVERIFY(!replayer.paused());
    while (!replayer.finished()) replayer.step();
    QVERIFY(watching.visible(Window::Government));
    QVERIFY(watching.game() == played.game());
    // Its own controls do nothing while watching, so closing the child window leaves.
    QVERIFY(!watching.ended);
    watching.window(Window::Government)->close();
    QVERIFY(watching.ended);
  }

  // A file that broke a rule still plays back to its last move, for the fault to be seen; one
  // kept before journals were kept cannot be played back, and says so.
  void aFileWithoutAJournalIsRefused() {
    Program played;
    played.start();
    std::string text = valdara::writeGame(played.game());
    const QString file = folder_.filePath("old.valdara");
    text.replace(text.find("\"version\": 3"), 12, "\"version\": 2");
    std::ofstream(file.toStdString()) << text;
    const valdara::Loaded journal = valdara::loadGameFile(
        file.toStdString(), valdara::sourceTexts(), valdara::ui::gameLanguages(),
        valdara::Reading::Journal);
    QVERIFY(!journal.game);
    QCOMPARE(QString::fromStdString(journal.refusal),
             QString("игра записана без журнала ходов: её не повторить"));
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(ReplayTest)
#include "replay_test.moc"
