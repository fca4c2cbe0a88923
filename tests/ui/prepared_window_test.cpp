#include <QtTest>

#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// The main window is built while the player reads the start dialog, so that "ОК" has only to
// show it; built early, it must still show the game as it is, and never outlive a cancel.
class PreparedWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { valdara::test::quietenExpectedWarnings(); }

  void theMainWindowIsReadyOnceTheDialogIsPainted() {
    Program p;
    QVERIFY(!p.window(Window::Main));  // nothing holds the dialog back
    QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Start)));
    // Built on the next turn of the event loop: seconds at most, even under the sanitizers on a
    // busy machine, so a minute is no limit a sound build could meet.
    QTRY_VERIFY_WITH_TIMEOUT(p.window(Window::Main), 60000);
    QVERIFY(!p.visible(Window::Main));
    p.game().state.points = 321;  // changed after it was built, before it shows
    p.start();
    QVERIFY(p.visible(Window::Main));
    QCOMPARE(p.text(Window::Main, "Label5"), QString("321"));
  }

  void nothingIsBuiltAfterACancel() {
    Program p;
    p.click(Window::Start, "Command2");
    QVERIFY(p.ended);
    p.controller->prepare(Window::Main);
    QVERIFY(!p.window(Window::Main));
  }
};

QTEST_MAIN(PreparedWindow)
#include "prepared_window_test.moc"
