// Real input that began before a window could be used: a real double-click and a real held key,
// stamped and repeated by the X server. Run by scripts/test-desktop, with a screen reader's
// accessibility bus and Qt's bridge to it on and off, since the bridge changes what Qt hears.
#include <QApplication>
#include <QAccessible>

#include "diplomacy/countries.h"
#include "x_desktop.h"

namespace valdara::test {
namespace {

// Waits until a real click can no longer be taken for the second click of the last one.
void pauseForADeliberateClick() { QTest::qWait(QApplication::doubleClickInterval() + 100); }

// The game as it stood the moment a window was shown, that is once the action that opened it
// was done, before any later input.
class GameAtShowing : public QObject {
 public:
  GameAtShowing(Program& p, QWidget* window) : p_(p) { window->installEventFilter(this); }
  std::optional<Game> game;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !game) game = p_.game();
    return false;
  }

 private:
  Program& p_;
};

class StrayInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void aDoubleClickedFlagAsksNothingOfTheCountry_data();
  void aDoubleClickedFlagAsksNothingOfTheCountry();
  void aKeyHeldAcrossTheOpeningOfTheImprovementWindowChoosesNothing();
};

void StrayInputTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs an X server: run scripts/test-desktop");
  quietenExpectedWarnings();
  // scripts/test-desktop asks for the bridge with the accessibility bus up: it must be on then.
  if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000),
             "Qt's accessibility bridge did not come on");
  qInfo("the accessibility bridge is %s", QAccessible::isActive() ? "on" : "off");
}

void StrayInputTest::aDoubleClickedFlagAsksNothingOfTheCountry_data() {
  QTest::addColumn<int>("delay");
  // From a quick double-click to a slow one, all well inside Qt's interval of 400 ms.
  for (int delay : {60, 120, 250}) QTest::newRow(qPrintable(QString("%1 ms").arg(delay))) << delay;
}

// The British flag lies where the country window's "Дружба" box will come up: the second click
// of a double-click on the flag reaches that box and must not ask for friendship.
void StrayInputTest::aDoubleClickedFlagAsksNothingOfTheCountry() {
  QFETCH(int, delay);
  Program p;
  p.start();
  p.game().country(Country::GreatBritain).attitude = 100;  // friendship can be asked for
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  // Where the friendship box shows: the country window opened once and closed.
  openChild(p.game(), Window::GreatBritain);
  p.controller->refresh();
  QWidget* britain = p.window(Window::GreatBritain);
  QVERIFY(QTest::qWaitForWindowExposed(britain));
  QWidget* friendship = p.control(Window::GreatBritain, "Check3");
  const QPoint box = friendship->mapToGlobal(friendship->rect().center());
  closeChild(p.game(), Window::GreatBritain);
  p.controller->refresh();

  // A game busy with the first window it opened may hear the second click only once the chooser
  // is gone, and X then sends it beside the country window: it is sent again, from the start.
  std::optional<GameAtShowing> opened;
  std::optional<PressCounter> reached;
  for (int attempt = 0; attempt < 3 && (!reached || reached->presses == 0); ++attempt) {
    if (p.visible(Window::GreatBritain)) {
      QVERIFY2(p.game() == *opened->game, "a click beside the country window acted");
      closeChild(p.game(), Window::GreatBritain);
    }
    openChild(p.game(), Window::Chooser);
    p.controller->refresh();
    QWidget* chooser = p.window(Window::Chooser);
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QWidget* flag = p.control(Window::Chooser, countryInfo(Country::GreatBritain).flagName);
    chooser->move(chooser->pos() + box - flag->mapToGlobal(flag->rect().center()));
    QVERIFY2(settles([&] { return flag->mapToGlobal(flag->rect().center()) == box; }),
             "the flag lies where the friendship box comes up");
    QVERIFY(holdsKeyboard(chooser));
    opened.emplace(p, britain);
    reached.emplace(britain);
    p.dice.push(3, 2);  // the visit's mood
    pauseForADeliberateClick();
    run("xdotool", {"mousemove", QString::number(box.x()), QString::number(box.y()), "click",
                    "--repeat", "2", "--delay", QString::number(delay), "1"});
    settles([&] { return reached->presses == 1; });
  }
  QVERIFY2(reached->presses == 1, "the second click reached the country window");
  QTest::qWait(200);  // anything it set off has happened
  QVERIFY(opened->game);
  QVERIFY2(p.game() == *opened->game, "the second click of the double-click acted");
  QVERIFY(p.diceSpent());
  // A click of the player's own acts.
  pauseForADeliberateClick();
  clickAt(box);
  QVERIFY2(settles([&] { return !(p.game() == *opened->game); }),
           "a deliberate click was ignored");
}

// An arrow key held down in the government window while the improvement window opens: the
// X server's repeats reach the improvement window's options, which an arrow would choose.
void StrayInputTest::aKeyHeldAcrossTheOpeningOfTheImprovementWindowChoosesNothing() {
  Program p;
  p.start();
  p.game().state.approval = 151;
  QVERIFY(holdsKeyboard(p.window(Window::Main)));
  pressKey("F7");
  QVERIFY(holdsKeyboard(p.window(Window::Government)));
  p.control(Window::Government, "Command6")->setFocus();
  run("xdotool", {"keydown", "Down"});
  QTest::qWait(100);
  p.click(Window::Government, "Command6");
  QWidget* improvement = p.window(Window::Improvement);
  QVERIFY(improvement && holdsKeyboard(improvement));
  const Game before = p.game();
  QTest::qWait(1000);  // past the X server's delay before repeating, and a few repeats
  run("xdotool", {"keyup", "Down"});
  QTest::qWait(200);
  QVERIFY2(p.game() == before, "the held key chose an improvement");
  pressKey("Down");
  QVERIFY2(settles([&] { return p.game().improvement.markedOption == 2; }),
           "a new press of the key is the player's own");
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::StrayInputTest)
#include "stray_input_test.moc"
