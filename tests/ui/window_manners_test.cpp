// What a real desktop shows beyond the rules: input that began before a window could be used,
// where the keyboard goes when a window closes, where windows open and how they stack.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include "diplomacy/countries.h"
#include "ui_test_support.h"

namespace valdara::test {
namespace {

int doubleClickInterval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

// A press and a release at a moment of our own choosing, in milliseconds, as the window system
// stamps them: QTest spaces its clicks a double-click interval apart. On X the second press of a
// double-click reaches the control as the double-click alone.
void clickAt(QWidget* widget, QPoint local, quint64 moment,
             QEvent::Type press = QEvent::MouseButtonPress) {
  const QPoint global = widget->mapToGlobal(local);
  for (QEvent::Type type : {press, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    event.setTimestamp(moment);
    QApplication::sendEvent(widget, &event);
  }
}

// The double-click's moments: far after any click QTest made, and 120 ms apart.
constexpr quint64 kFirstClick = 100'000'000;
constexpr quint64 kSecondClick = kFirstClick + 120;

void firstClick(QWidget* widget, quint64 moment = kFirstClick) {
  clickAt(widget, widget->rect().center(), moment);
}

// The second click of the double-click, where the first one was; returns the widget under the
// mouse, or nullptr if the window does not lie there.
QWidget* secondClickAt(QPoint global, QWidget* window) {
  QWidget* under = window->childAt(window->mapFromGlobal(global));
  if (under) clickAt(under, under->mapFromGlobal(global), kSecondClick);
  return under;
}

QString focused() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->window()->objectName() + "/" + w->objectName() : QString("(nothing)");
}

// The windows in the order they came up.
class ShowOrder : public QObject {
 public:
  QStringList names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) names << watched->objectName();
    return false;
  }
};

class WindowMannersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quietenExpectedWarnings(); }
  void aDoubleClickedFlagAsksNothingOfTheCountry();
  void aDoubleClickedOkDoesNotPressTheGovernmentWindowBeneath();
  void aClickActsOnlyADoubleClickIntervalAfterTheOneThatOpenedItsWindow_data();
  void aClickActsOnlyADoubleClickIntervalAfterTheOneThatOpenedItsWindow();
  void anAccessibleActionActsAtOnce();
  void aHeldKeyDoesNotActInTheWindowItOpened();
  void focusGoesBackToTheOpenerOrWhereSpaceDoesNoHarm();
  void theDefaultNameIsSelectedForTyping();
  void theMainWindowsClientAreaStandsAt405By615Twips();
  void windowsOfOneClickStackInTheOrderTheyWereShown();
};

void WindowMannersTest::aDoubleClickedFlagAsksNothingOfTheCountry() {
  Program p;
  p.start();
  p.game().country(Country::GreatBritain).attitude = 100;  // friendship can be asked for
  p.click(Window::Main, "Command2");
  QWidget* flag = p.control(Window::Chooser, countryInfo(Country::GreatBritain).flagName);
  QVERIFY(flag);
  const QPoint where = flag->mapToGlobal(flag->rect().center());
  p.dice.push(3, 2);  // the visit's mood
  firstClick(flag);
  QVERIFY(p.visible(Window::GreatBritain));
  const Game before = p.game();
  QWidget* under = secondClickAt(where, p.window(Window::GreatBritain));
  QVERIFY2(under, "the country window lies under the mouse");
  QVERIFY2(qobject_cast<QAbstractButton*>(under), qPrintable(under->objectName()));
  QVERIFY2(p.game() == before, "the second click of the double-click acted");
  QVERIFY(p.diceSpent());
}

void WindowMannersTest::aDoubleClickedOkDoesNotPressTheGovernmentWindowBeneath() {
  Program p;
  p.start();
  p.game().state.approval = 151;
  p.click(Window::Main, "Command1");
  p.click(Window::Government, "Command6");
  QVERIFY(p.visible(Window::Improvement));
  p.click(Window::Improvement, "Option2");
  // The improvement window's "ОК" over the government window's "Неонацизм", as a window
  // manager may place them.
  QWidget* ok = p.control(Window::Improvement, "Command1");
  QWidget* neoNazism = p.control(Window::Government, "Command2");
  const QPoint where = neoNazism->mapToGlobal(neoNazism->rect().center());
  QWidget* improvement = p.window(Window::Improvement);
  improvement->move(improvement->pos() + where - ok->mapToGlobal(ok->rect().center()));
  firstClick(ok);
  QVERIFY(!p.visible(Window::Improvement));
  const Game improved = p.game();
  QWidget* under = secondClickAt(where, p.window(Window::Government));
  QVERIFY2(under, "the government window lies under the mouse");
  QCOMPARE(under->objectName(), "Command2");  // "Неонацизм"
  QVERIFY2(p.game() == improved, "the second click chose a form of government");
}

void WindowMannersTest::aClickActsOnlyADoubleClickIntervalAfterTheOneThatOpenedItsWindow_data() {
  QTest::addColumn<int>("after");  // milliseconds after the click on the flag
  QTest::addColumn<bool>("asDoubleClick");
  QTest::addColumn<bool>("acts");
  const int interval = doubleClickInterval();
  QTest::newRow("120 ms") << 120 << false << false;
  QTest::newRow("120 ms, heard as the double-click") << 120 << true << false;
  QTest::newRow("interval - 1 ms") << interval - 1 << false << false;
  QTest::newRow("interval") << interval << false << true;
  QTest::newRow("interval, heard as a double-click") << interval << true << true;
}

// A click on the country window's "Дружба" box at a moment after the click on the flag that
// opened the window: until a double-click interval has passed it is the second click of a
// double-click, and asks nothing; from then on it is the player's own.
void WindowMannersTest::aClickActsOnlyADoubleClickIntervalAfterTheOneThatOpenedItsWindow() {
  QFETCH(int, after);
  QFETCH(bool, asDoubleClick);
  QFETCH(bool, acts);
  Program p;
  p.start();
  p.game().country(Country::GreatBritain).attitude = 100;  // friendship can be asked for
  p.click(Window::Main, "Command2");
  p.dice.push(3, 2);  // the visit's mood
  firstClick(p.control(Window::Chooser, countryInfo(Country::GreatBritain).flagName));
  QVERIFY(p.visible(Window::GreatBritain));
  const Game opened = p.game();
  QWidget* friendship = p.control(Window::GreatBritain, "Check3");
  clickAt(friendship, friendship->rect().center(), kFirstClick + after,
          asDoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
  QCOMPARE(!(p.game() == opened), acts);
  QCOMPARE(p.game().country(Country::GreatBritain).reply == Reply::NoneYet,
           !acts);
  QVERIFY(p.diceSpent());
}

// A screen reader's press is never a stray click, however soon it follows one.
void WindowMannersTest::anAccessibleActionActsAtOnce() {
  Program p;
  p.start();
  p.click(Window::Main, "Command2");
  p.dice.push(3, 1);
  firstClick(p.control(Window::Chooser, countryInfo(Country::GreatBritain).flagName));
  QVERIFY(p.visible(Window::GreatBritain));
  QAccessibleInterface* button =
      QAccessible::queryAccessibleInterface(p.control(Window::GreatBritain, "Command1"));
  QVERIFY(button && button->actionInterface());
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY2(!p.visible(Window::GreatBritain), "the accessible press was ignored");
  QVERIFY(p.diceSpent());
}

// An arrow key held down in the government window while the improvement window opens: its repeats
// reach the improvement window's options, which an arrow would choose. They must not; a new
// press does.
void WindowMannersTest::aHeldKeyDoesNotActInTheWindowItOpened() {
  VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
  Program p;
  p.start();
  p.game().state.approval = 151;
  p.click(Window::Main, "Command1");
  QWidget* improve = p.control(Window::Government, "Command6");
  QTest::keyPress(improve, Qt::Key_Down);
  p.click(Window::Government, "Command6");
  QVERIFY(p.visible(Window::Improvement));
  QVERIFY(holdsKeyboard(p.window(Window::Improvement)));
  QWidget* option = QApplication::focusWidget();
  QCOMPARE(option->objectName(), "Option1");
  const Game before = p.game();
  for (int repeat = 0; repeat < 3; ++repeat) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, {}, true);
    QApplication::sendEvent(option, &press);
  }
  // A repeat that X sent as a release and a press of one moment, which Qt could not pair.
  for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent unpaired(type, Qt::Key_Down, Qt::NoModifier);
    unpaired.setTimestamp(kFirstClick);
    QApplication::sendEvent(option, &unpaired);
  }
  // A screen reader's bridge hands the press on late, to the window it went down in.
  QKeyEvent late(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(p.window(Window::Government)->windowHandle(), &late);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, {}, true);
  QApplication::sendEvent(option, &repeat);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(option, &release);
  QVERIFY2(p.game() == before, "the held key chose an improvement");
  QTest::keyClick(option, Qt::Key_Down);
  QCOMPARE(p.game().improvement.markedOption, 2);
}

void WindowMannersTest::focusGoesBackToTheOpenerOrWhereSpaceDoesNoHarm() {
  VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
  Program p;
  p.start();
  QWidget* main = p.window(Window::Main);
  QVERIFY(holdsKeyboard(main));
  // Through the chooser and a country window back to "Дипломатия", which opened them.
  p.control(Window::Main, "Command2")->setFocus();
  QTest::keyClick(p.control(Window::Main, "Command2"), Qt::Key_Space);
  QVERIFY(holdsKeyboard(p.window(Window::Chooser)));
  QCOMPARE(focused(), "Form4/Picture1");
  p.dice.push(3, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  p.click(Window::Estonia, "Command1");
  QVERIFY(holdsKeyboard(main));
  QCOMPARE(focused(), "Form2/Command2");

  // A battle won: its war button is gone for good, so not there, and not on "Сменить
  // правительство" either, but on the news of the conquest.
  p.control(Window::Main, "Command6")->setFocus();
  QTest::keyClick(p.control(Window::Main, "Command6"), Qt::Key_Space);
  for (int exchange = 0; exchange < 2; ++exchange) {
    p.dice.push(5, 5);
    p.dice.push(5, 1);
    p.click(Window::BattleEstonia, "Command1");
  }
  QVERIFY(!p.visible(Window::BattleEstonia));
  QVERIFY(holdsKeyboard(main));
  QCOMPARE(focused(), "Form2/Label1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY(!p.visible(Window::Government));

  // A battle lost: the resignation window waits with the keyboard on itself, not on its button.
  p.control(Window::Main, "Command4")->setFocus();
  QTest::keyClick(p.control(Window::Main, "Command4"), Qt::Key_Space);
  for (int exchange = 0; exchange < 2; ++exchange) {
    p.dice.push(5, 1);
    p.dice.push(5, 5);
    p.click(Window::BattleLithuania, "Command1");
  }
  QVERIFY(holdsKeyboard(p.window(Window::Resignation)));
  QCOMPARE(focused(), "Form12/Form12Client");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY2(!p.ended, "a stray Space ended the game");
  QVERIFY(p.diceSpent());
}

void WindowMannersTest::theDefaultNameIsSelectedForTyping() {
  Program p;
  auto* name = p.control<QLineEdit>(Window::Start, "Text1");
  QCOMPARE(name->selectedText(), "Игрок1");
  QTest::keyClicks(name, "Ivan");
  QCOMPARE(name->text(), "Ivan");
}

void WindowMannersTest::theMainWindowsClientAreaStandsAt405By615Twips() {
  Program p;
  p.start();
  QCOMPARE(p.window(Window::Main)->mapToGlobal(QPoint(0, 0)), QPoint(27, 41));
}

// The UN summons and the resignation of 2010 in one turn: the resignation, shown last, lies on
// top. Victory and resignation together lie one above the other, neither over the other's text.
void WindowMannersTest::windowsOfOneClickStackInTheOrderTheyWereShown() {
  Program p;
  p.start();
  p.readyForTheUnAndTheResignation();
  ShowOrder shown;
  p.controller->prepare(Window::Un);
  p.controller->prepare(Window::Resignation);
  for (Window w : {Window::Un, Window::Resignation}) p.window(w)->installEventFilter(&shown);
  p.click(Window::Main, "Command3");
  QVERIFY(p.visible(Window::Un) && p.visible(Window::Resignation));
  QCOMPARE(shown.names, (QStringList{"Form20", "Form12"}));
  QVERIFY(holdsKeyboard(p.window(Window::Resignation)));
  QVERIFY(p.game().window(Window::Resignation).order > p.game().window(Window::Un).order);

  Program both;
  both.start();
  both.winAndLoseInOneTurn();
  const QRect victory = both.window(Window::Victory)->frameGeometry();
  const QRect resignation = both.window(Window::Resignation)->frameGeometry();
  QVERIFY2(!victory.intersects(resignation), "one ending window lies over the other");
  const QRect screen = both.window(Window::Main)->screen()->availableGeometry();
  QVERIFY(screen.contains(victory) && screen.contains(resignation));
  QVERIFY(holdsKeyboard(both.window(Window::Resignation)));
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::WindowMannersTest)
#include "window_manners_test.moc"
