// The windows under a Wayland compositor, where Qt draws the title bars itself: each window is
// asked to be maximised and to go full screen, as its title bar's button or the compositor
// would. Run by scripts/test-desktop under weston; a compositor that ends the program for a
// window of the wrong size ends this test with it.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "core/windows.h"
#include "../ui/ui_test_support.h"

namespace valdara::test {
namespace {

class WaylandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void noWindowCanBeMaximisedOrMadeFullScreen_data();
  void noWindowCanBeMaximisedOrMadeFullScreen();
};

void WaylandTest::initTestCase() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    QSKIP("needs a Wayland compositor: run scripts/test-desktop");
  quietenExpectedWarnings();
}

void WaylandTest::noWindowCanBeMaximisedOrMadeFullScreen_data() {
  QTest::addColumn<int>("window");
  for (Window w : kWindows)
    QTest::newRow(qPrintable(QString("Form%1").arg(formNumber(w)))) << index(w);
}

void WaylandTest::noWindowCanBeMaximisedOrMadeFullScreen() {
  QFETCH(int, window);
  const Window id = static_cast<Window>(window);
  Program p;
  if (id != Window::Start) {
    p.start();
    if (id == Window::Improvement) openChild(p.game(), Window::Government);
    if (id != Window::Main) openChild(p.game(), id, ownerOf(id).value_or(Window::Main));
    p.controller->refresh();
  }
  ui::GameWindow* asked = p.window(id);
  QVERIFY(QTest::qWaitForWindowExposed(asked));
  const QSize size = asked->size();
  for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    asked->windowHandle()->setWindowStates(state);
    QTest::qWait(300);  // the compositor's answer has come and been drawn
    QCOMPARE(asked->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(asked->size(), size);
    QVERIFY(asked->isVisible());
  }
  // The game goes on: the main window's "Дипломатия" opens the chooser over it.
  if (id == Window::Main) {
    p.click(Window::Main, "Command2");
    QVERIFY(p.visible(Window::Chooser));
    QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Chooser)));
  }
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::WaylandTest)
#include "wayland_test.moc"
