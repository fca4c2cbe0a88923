// The windows on a real desktop: an X server with a window manager that stacks, focuses and
// minimises windows its own way, and real clicks and keys sent through the X server. Run by
// scripts/test-desktop, which starts Xvfb and openbox; it needs xdotool and xprop.
#include <QApplication>
#include <QScreen>

#include "core/shell.h"
#include "x_desktop.h"

namespace valdara::test {
namespace {

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startDialogAndMainWindowOpenWhereTheyShould();
  void noClickBuriesAChildWindow_data();
  void noClickBuriesAChildWindow();
  void minimisingTheMainWindowTakesItsChildAlong();
  void shortcutsWorkUnderTheWindowManager();
  void theKeyboardGoesBackToTheGovernmentWindowAfterAnImprovement();
  void aWindowOpenedAgainIsDrawnWhole();
};

void WindowManagerTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs an X server with a window manager: run scripts/test-desktop");
  if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).indexOf('#') < 0)
    QSKIP("no window manager is running: run scripts/test-desktop");
  quietenExpectedWarnings();
}

void WindowManagerTest::startDialogAndMainWindowOpenWhereTheyShould() {
  Program p;
  QWidget* start = p.window(Window::Start);
  QVERIFY(QTest::qWaitForWindowExposed(start));
  const QRect screen = start->screen()->availableGeometry();
  QVERIFY(settles([&] { return screen.contains(start->frameGeometry()); }));
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(QTest::qWaitForWindowExposed(main));
  // The client area inside the frame starts 405 twips from the left and 615 from the top.
  QVERIFY(settles([&] { return main->mapToGlobal(QPoint(0, 0)) == QPoint(27, 41); }));
  QVERIFY(screen.contains(main->frameGeometry()));
}

void WindowManagerTest::noClickBuriesAChildWindow_data() {
  QTest::addColumn<int>("window");
  for (int w = 3; w <= kWindowCount; ++w)
    QTest::newRow(qPrintable(QString("Form%1").arg(w))) << w;
}

// Each child window is opened over the main window (the improvement window over the government
// window), and the player clicks every window beneath it: it stays on top, where it was.
void WindowManagerTest::noClickBuriesAChildWindow() {
  QFETCH(int, window);
  const Window child = static_cast<Window>(window);
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  if (child == Window::Improvement) openChild(p.game(), Window::Government);
  openChild(p.game(), child, ownerOf(child).value_or(Window::Main));
  p.controller->refresh();
  ui::GameWindow* up = p.window(child);
  QVERIFY(QTest::qWaitForWindowExposed(up));
  QVERIFY(settles([&] { return isTopmost(p, up); }));
  const QRect place = up->frameGeometry();
  QVERIFY2(up->screen()->availableGeometry().contains(place), "inside the screen");

  QList<ui::GameWindow*> beneath = {p.window(Window::Main)};
  if (child == Window::Improvement) beneath << p.window(Window::Government);
  for (ui::GameWindow* below : beneath) {
    QVERIFY(isAbove(up, below));
    // A point of the window beneath that the child does not cover.
    const QRect client(below->client()->mapToGlobal(QPoint(0, 0)), below->client()->size());
    QPoint point = client.topLeft() + QPoint(4, 4);
    if (place.contains(point)) point = client.bottomRight() - QPoint(4, 4);
    QVERIFY2(!place.contains(point), "the window beneath shows beside the child");
    clickAt(point);
    QVERIFY2(settles([&] { return isTopmost(p, up); }), "a click on the window beneath");
    QVERIFY2(settles([&] { return QApplication::activeWindow() == up; }),
             "the keyboard stays with the window that can be used");
    QCOMPARE(up->frameGeometry(), place);
    QVERIFY(up->isVisible());
  }
}

// The child follows the main window into the task bar and back.
void WindowManagerTest::minimisingTheMainWindowTakesItsChildAlong() {
  Program p;
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(QTest::qWaitForWindowExposed(main));
  openChild(p.game(), Window::Help);
  p.controller->refresh();
  ui::GameWindow* help = p.window(Window::Help);
  QVERIFY(QTest::qWaitForWindowExposed(help));
  run("xdotool", {"windowminimize", QString::number(main->winId())});
  QVERIFY2(settles([&] { return !help->isVisible() || help->windowState() & Qt::WindowMinimized ||
                                !QTest::qWaitForWindowExposed(help->windowHandle(), 50); }),
           "the help window stays behind alone");
  run("xdotool", {"windowactivate", QString::number(main->winId())});
  QVERIFY(settles([&] { return isTopmost(p, help); }));
}

// The keys of the main window reach it however the window manager hands focus around.
void WindowManagerTest::shortcutsWorkUnderTheWindowManager() {
  Program p;
  p.dice.push(10, 5);  // a quiet month: no event
  p.dice.push(20, 2);  // and no anarchy
  QWidget* start = p.window(Window::Start);
  QVERIFY(QTest::qWaitForWindowExposed(start));
  QVERIFY(settles([&] { return QApplication::activeWindow() == start; }));
  pressKey("Return");  // the name box has the keyboard: Enter does nothing there
  QVERIFY(start->isVisible());
  p.start();
  QWidget* main = p.window(Window::Main);
  QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
  const struct {
    const char* key;
    Window opens;
    const char* closer;  // a button, or the window's own key
  } keys[] = {{"F1", Window::Help, "Command1"},
              {"F2", Window::About, "Command1"},
              {"F6", Window::Chooser, "Command1"},
              {"F7", Window::Government, "F3"}};
  for (const auto& k : keys) {
    pressKey(k.key);
    QVERIFY2(settles([&] { return p.visible(k.opens); }), k.key);
    QVERIFY(settles([&] { return QApplication::activeWindow() == p.window(k.opens); }));
    if (k.closer[0] == 'F')
      pressKey(k.closer);
    else
      p.click(k.opens, k.closer);
    QVERIFY2(settles([&] { return !p.visible(k.opens); }), k.closer);
    QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
  }
  pressKey("F5");
  QVERIFY(settles([&] { return p.game().state.month == 2; }));
  QVERIFY(p.diceSpent());
  pressKey("ctrl+q");
  QVERIFY(settles([&] { return p.ended; }));
}

// The improvement window closes over the government window, which is itself over the disabled
// main window: the keyboard must come back to the government window, whatever the window manager
// would focus.
void WindowManagerTest::theKeyboardGoesBackToTheGovernmentWindowAfterAnImprovement() {
  for (int time = 0; time < 3; ++time) {
    Program p;
    p.start();
    p.game().state.approval = 151;
    ui::GameWindow* main = p.window(Window::Main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
    pressKey("F7");
    ui::GameWindow* government = p.window(Window::Government);
    QVERIFY(settles([&] { return QApplication::activeWindow() == government; }));
    p.click(Window::Government, "Command6");
    QVERIFY(settles([&] { return QApplication::activeWindow() == p.window(Window::Improvement); }));
    p.click(Window::Improvement, "Option2");
    QTest::qWait(QApplication::doubleClickInterval() + 100);  // a deliberate press
    QWidget* ok = p.control(Window::Improvement, "Command1");
    clickAt(ok->mapToGlobal(ok->rect().center()));
    QVERIFY2(settles([&] { return !p.visible(Window::Improvement); }), "ОК");
    QVERIFY2(settles([&] { return QApplication::activeWindow() == government; }),
             "the keyboard is left with a window that cannot be used");
    pressKey("F3");
    QVERIFY2(settles([&] { return !p.visible(Window::Government); }), "F3");
  }
}

// A closed window gives back the memory of its drawing; opened again, it is drawn whole at once.
void WindowManagerTest::aWindowOpenedAgainIsDrawnWhole() {
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  for (int time = 0; time < 2; ++time) {
    openChild(p.game(), Window::Help);
    p.controller->refresh();
    ui::GameWindow* help = p.window(Window::Help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QImage drawn = help->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = help->mapToGlobal(QPoint(0, 0));
    QVERIFY2(settles([&] {
               const QImage onScreen =
                   help->screen()
                       ->grabWindow(0, at.x(), at.y(), help->width(), help->height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
               return onScreen == drawn;
             }),
             time == 0 ? "first opening" : "opened again");
    closeChild(p.game(), Window::Help);
    p.controller->refresh();
  }
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::WindowManagerTest)
#include "window_manager_test.moc"
