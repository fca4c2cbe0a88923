/*
 * Drives the start dialog, the main window and the ending windows as a player would, through the
 * shared Program harness: typing a name, starting or cancelling, pressing keys and shortcuts, and
 * ending the game. Each test checks captions, label texts, and which windows are visible or
 * enabled. It also checks that the program ends only through its own controls. Tests that end a
 * turn first queue the throws it needs and finish by checking that every queued throw was used.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/shell.h"
#include "ui_test_support.h"

using valdara::Game;
using valdara::Window;
using valdara::test::Program;

class ShellWindows : public QObject {
  Q_OBJECT

  static void typeName(Program& p, const QString& name) {
    // The box holds a default name, so it is cleared by a key press before the new name goes in;
    // for the empty row this leaves the box empty.
    auto* box = p.control<QLineEdit>(Window::Start, "Text1");
    QVERIFY(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    box->insert(name);  // as typed or pasted
  }

  // Keys sent by the test go to the active window, so activation is checked to have moved the
  // keyboard before any key is pressed.
  static void activate(Program& p, Window id) {
    QWidget* w = p.window(id);
    QVERIFY(w);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(valdara::test::holdsKeyboard(w));
  }

 private slots:
  void startFlowPutsTheNameIntoTheCaption_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << QString("Игрок1");
    QTest::newRow("empty") << QString();
    // The caption must carry a name with markup exactly as typed.
    QTest::newRow("markup") << QString("<b>Вождь</b>");
  }

  void startFlowPutsTheNameIntoTheCaption() {
    QFETCH(QString, name);
    Program p;
    QVERIFY(p.visible(Window::Start));
    QCOMPARE(p.window(Window::Start)->windowTitle(), QString("Valdara v2.0"));
    QVERIFY(!p.window(Window::Main));
    typeName(p, name);
    p.start();
    QVERIFY(p.visible(Window::Main));
    QVERIFY(!p.visible(Window::Start));
    // For the empty row the caption ends with the dash and its trailing space.
    QCOMPARE(p.window(Window::Main)->windowTitle(), "Valdara v2.0 - " + name);
    QCOMPARE(p.text(Window::Main, "Label5"), QString("200"));
    QCOMPARE(p.text(Window::Main, "Label7"), QString("Республика"));
    QCOMPARE(p.text(Window::Main, "Label9"), QString("-2"));
    QCOMPARE(p.text(Window::Main, "Label12"), QString("100"));
    QCOMPARE(p.text(Window::Main, "Label18"), QString("2"));
    QVERIFY(!p.control(Window::Main, "Label10")->isVisible());
  }

  void cancelAndTheCloseBoxEndTheProgram() {
    Program cancelled;
    cancelled.click(Window::Start, "Command2");
    QVERIFY(cancelled.ended);
    QVERIFY(!cancelled.window(Window::Main));
    Program closed;
    closed.window(Window::Start)->close();
    QVERIFY(closed.ended);
  }

  void enterAndEscapeDoNothingInTheStartDialog() {
    Program p;
    // Neither button may act as a default or a cancel button, whichever has the focus.
    for (const char* button : {"Command1", "Command2"}) {
      auto* b = p.control<QPushButton>(Window::Start, button);
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Return);
      QTest::keyClick(b, Qt::Key_Enter);
      QTest::keyClick(b, Qt::Key_Escape);
    }
    QTest::keyClick(p.control(Window::Start, "Text1"), Qt::Key_Return);
    QTest::keyClick(p.control(Window::Start, "Text1"), Qt::Key_Escape);
    QVERIFY(!p.ended);
    QVERIFY(p.visible(Window::Start));
    QVERIFY(!p.window(Window::Main));
  }

  void shortcutsWorkOnlyWhileTheMainWindowIsFree() {
    // Skipped where activating a window does not move the keyboard to it, since every key below
    // relies on that.
    VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
    Program p;
    p.start();
    activate(p, Window::Main);
    // One turn takes two throws, queued in the order it rolls them.
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.key(Window::Main, Qt::Key_F5);
    // The count after one F5 is the baseline that the blocked shortcuts below must leave
    // unchanged.
    QCOMPARE(p.text(Window::Main, "Label16"), QString("2"));
    p.key(Window::Main, Qt::Key_F1);
    QVERIFY(p.visible(Window::Help));
    QVERIFY(!p.window(Window::Main)->isEnabled());
    activate(p, Window::Main);
    // With Help up and the main window disabled, none of these shortcuts may end a turn, open a
    // window or quit.
    for (int key : {Qt::Key_F5, Qt::Key_F1, Qt::Key_F2, Qt::Key_F6, Qt::Key_F7})
      p.key(Window::Main, key);
    p.key(Window::Main, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(p.text(Window::Main, "Label16"), QString("2"));
    QVERIFY(!p.visible(Window::About));
    QVERIFY(!p.ended);
    p.window(Window::Help)->close();  // a window manager's request is ignored
    QVERIFY(p.visible(Window::Help));
    p.click(Window::Help, "Command1");
    QVERIFY(!p.visible(Window::Help));
    QVERIFY(p.window(Window::Main)->isEnabled());
    activate(p, Window::Main);
    p.key(Window::Main, Qt::Key_F2);
    QVERIFY(p.visible(Window::About));
    p.click(Window::About, "Command1");
    activate(p, Window::Main);
    p.key(Window::Main, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(p.ended);
    // Every queued throw was used: F5 rolled both, and the blocked F5 rolled none.
    QVERIFY(p.diceSpent());
  }

  void endingWindowsShowTheNameLiterally() {
    Program p;
    typeName(p, "<img src=x>");
    p.start();
    // Both ending windows come up together, and the main window stays disabled beneath them.
    p.winAndLoseInOneTurn();
    QVERIFY(p.visible(Window::Victory));
    QVERIFY(p.visible(Window::Resignation));
    // text() gives the string back either way; only the format tells whether it is drawn as markup.
    for (Window ending : {Window::Victory, Window::Resignation}) {
      auto* name = p.control<QLabel>(ending, "Label2");
      QVERIFY(name);
      QCOMPARE(name->textFormat(), Qt::PlainText);
      QCOMPARE(name->text(), QString("<img src=x>"));
    }
    QCOMPARE(p.text(Window::Resignation, "Label4"), QString("9"));
    QCOMPARE(p.text(Window::Resignation, "Label5"), QString("лет"));
    QVERIFY(!p.window(Window::Main)->isEnabled());
    p.click(Window::Victory, "Command1");
    QVERIFY(p.ended);
    QVERIFY(p.diceSpent());
  }

  void aHugeNameNeitherHangsNorCrashes() {
    Program p;
    const QString name(100000, QChar(u'Ж'));
    p.control<QLineEdit>(Window::Start, "Text1")->setText(name);
    p.start();
    // Points set below zero make the turn ended next bring up the resignation window.
    p.game().state.points = -100;
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    QVERIFY(p.visible(Window::Resignation));
    // Cut where a saved game can hold it: 65536 bytes, two to a letter.
    QCOMPARE(p.text(Window::Resignation, "Label2"), QString(32768, QChar(u'Ж')));
    QCOMPARE(p.text(Window::Resignation, "Label4"), QString("полгода"));
    QVERIFY(p.diceSpent());
  }
};

QTEST_MAIN(ShellWindows)
#include "shell_window_test.moc"
