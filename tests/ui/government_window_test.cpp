// The government window (Form3) and the improvement window (Form14), driven as a player would:
// F7 on the main window, clicks on the buttons, F3 on the government window.

#include <QRadioButton>

#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

namespace {

// Shortcut keys reach only the active window; offscreen, a window has to be asked for it.
bool activate(Program& p, Window id) {
  // A window that was never built yields false, so the callers' QVERIFY fails instead of
  // dereferencing null.
  QWidget* w = p.window(id);
  if (!w) return false;
  w->activateWindow();
  // Success is judged by holdsKeyboard, not by activateWindow, which reports nothing back.
  return valdara::test::holdsKeyboard(w);
}

// Each test opens the government window through here. F7 is sent only once Main holds the
// keyboard, and the window must come up with Main disabled beneath it.
void openGovernmentByKey(Program& p) {
  QVERIFY(activate(p, Window::Main));
  p.key(Window::Main, Qt::Key_F7);
  QVERIFY(p.visible(Window::Government));
  QVERIFY(!p.window(Window::Main)->isEnabled());
}

// A control that cannot be found counts as disabled, so a wrong name fails the positive checks
// instead of crashing.
bool enabled(Program& p, Window id, const char* name) {
  QWidget* w = p.control(id, name);
  return w && w->isEnabled();
}

}  // namespace

class GovernmentWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test opens the window with F7, so the whole class is skipped where keyboard focus does
  // not follow activation.
  void initTestCase() { VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION(); }

  void pickAndAcceptThroughF7() {
    Program p;
    p.start();
    openGovernmentByKey(p);
    QCOMPARE(p.text(Window::Government, "Label2"), QString("Республика"));
    QVERIFY(!enabled(p, Window::Government, "Command6"));

    p.click(Window::Government, "Command4");
    p.click(Window::Government, "Command1");
    QCOMPARE(p.text(Window::Government, "Label2"), QString("Коммунизм"));
    QCOMPARE(p.text(Window::Government, "Label5"), QString("4"));
    QCOMPARE(p.text(Window::Government, "Label9"), QString("5"));

    // Accepting costs points: Label5 goes from 200 to 190, while f3ClosesWithoutAccepting shows it
    // staying at 200 when nothing is accepted.
    p.click(Window::Government, "Command5");
    QVERIFY(!p.visible(Window::Government));
    QVERIFY(p.window(Window::Main)->isEnabled());
    QCOMPARE(p.text(Window::Main, "Label1"), QString("Смена правительства на:Коммунизм."));
    QCOMPARE(p.text(Window::Main, "Label7"), QString("Коммунизм"));
    QCOMPARE(p.text(Window::Main, "Label5"), QString("190"));
    QCOMPARE(p.text(Window::Main, "Label18"), QString("5"));
    // After acceptance, every choice button and the improvement button are disabled, and Command5
    // only closes the window.
    for (const char* form : {"Command1", "Command2", "Command3", "Command4", "Command6"})
      QVERIFY2(!enabled(p, Window::Government, form), form);
    QCOMPARE(p.control<QAbstractButton>(Window::Government, "Command5")->text(),
             QString("Закрыть"));
  }

  void improveTroops() {
    Program p;
    p.start();
    // With approval at 151, Command6 is enabled here, whereas the start used in
    // pickAndAcceptThroughF7 leaves it disabled.
    p.game().state.approval = 151;
    openGovernmentByKey(p);
    QVERIFY(enabled(p, Window::Government, "Command6"));

    p.click(Window::Government, "Command6");
    QVERIFY(p.visible(Window::Improvement));
    QVERIFY(!p.window(Window::Government)->isEnabled());
    auto* diplomacy = p.control<QRadioButton>(Window::Improvement, "Option1");
    auto* troops = p.control<QRadioButton>(Window::Improvement, "Option2");
    QVERIFY(diplomacy->isChecked());
    QVERIFY(!enabled(p, Window::Improvement, "Command1"));

    // The option already marked is a choice too.
    p.click(Window::Improvement, "Option1");
    QVERIFY(enabled(p, Window::Improvement, "Command1"));
    QCOMPARE(p.text(Window::Improvement, "Label2"), QString("1"));

    // Space on the focused option chooses it.
    troops->setFocus();
    QTest::keyClick(troops, Qt::Key_Space);
    QVERIFY(troops->isChecked());
    QVERIFY(!diplomacy->isChecked());
    QCOMPARE(p.text(Window::Improvement, "Label2"), QString("2"));

    // Accepting the improvement hides its window and re-enables the government window beneath it.
    // Command6 and the chosen option are then left disabled.
    p.click(Window::Improvement, "Command1");
    QVERIFY(!p.visible(Window::Improvement));
    QVERIFY(p.window(Window::Government)->isEnabled());
    QCOMPARE(p.text(Window::Government, "Label9"), QString("3"));
    QCOMPARE(p.text(Window::Main, "Label12"), QString("50"));
    QVERIFY(!enabled(p, Window::Government, "Command6"));
    QVERIFY(!troops->isEnabled());
  }

  void f3ClosesWithoutAccepting() {
    Program p;
    p.start();
    const QString news = p.text(Window::Main, "Label1");
    openGovernmentByKey(p);
    // Command3 makes a pick that is never accepted; F3 below must discard only the acceptance, not
    // the pick.
    p.click(Window::Government, "Command3");
    QVERIFY(activate(p, Window::Government));
    // Not a dialog: Enter and Escape on the focused accept button leave the window up.
    auto* accept = p.control(Window::Government, "Command5");
    accept->setFocus();
    QTest::keyClick(accept, Qt::Key_Return);
    QTest::keyClick(accept, Qt::Key_Escape);
    QVERIFY(p.visible(Window::Government));

    // F3 closes the window and re-enables Main, yet changes neither the government, the 200 points
    // nor the news line.
    p.key(Window::Government, Qt::Key_F3);
    QVERIFY(!p.visible(Window::Government));
    QVERIFY(p.window(Window::Main)->isEnabled());
    QCOMPARE(p.text(Window::Main, "Label7"), QString("Республика"));
    QCOMPARE(p.text(Window::Main, "Label5"), QString("200"));
    QCOMPARE(p.text(Window::Main, "Label1"), news);

    // On reopening, the unaccepted pick is still shown, the choices remain enabled and Command5
    // has its accept caption back.
    openGovernmentByKey(p);
    QCOMPARE(p.text(Window::Government, "Label2"), QString("Монархия"));
    QVERIFY(enabled(p, Window::Government, "Command1"));
    QCOMPARE(p.control<QAbstractButton>(Window::Government, "Command5")->text(),
             QString("Принять выбранную форму правления"));
  }

  void f3DoesNothingWhileImproving() {
    Program p;
    p.start();
    p.game().state.approval = 151;
    openGovernmentByKey(p);
    p.click(Window::Government, "Command6");
    QVERIFY(p.visible(Window::Improvement));

    // F3 is tried on both windows while the improvement window is up. Neither closes, the
    // government window stays disabled, and the game state still records it as shown.
    p.key(Window::Government, Qt::Key_F3);
    QVERIFY(activate(p, Window::Improvement));
    p.key(Window::Improvement, Qt::Key_F3);
    QVERIFY(p.visible(Window::Government));
    QVERIFY(p.visible(Window::Improvement));
    QVERIFY(!p.window(Window::Government)->isEnabled());
    QVERIFY(!p.window(Window::Main)->isEnabled());
    QVERIFY(p.game().window(Window::Government).shown);
  }
};

// QTEST_MAIN creates the application and runs each private slot in order, initTestCase first.
QTEST_MAIN(GovernmentWindowTest)
#include "government_window_test.moc"
