#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// The game played with the keyboard alone: a window that comes up takes the keyboard, Tab walks
// its controls in a sensible order, Space presses the focused button or box, and closing a
// window hands the keyboard back to the one below. Keys go where a keyboard sends them: to the
// focused control of the active window, never to a control picked by the test.
class Keyboard : public QObject {
  Q_OBJECT

  // Whether `id` is up and holds the keyboard, as the window system gives it to a new window.
  static bool hasKeyboard(const Program& p, Window id) {
    QWidget* window = p.window(id);
    return valdara::test::holdsKeyboard(window);
  }

  static QString focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString("(nothing)");
  }

  // A key as a player types it, to an open menu first; false when nothing can take it.
  static bool type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::focusWidget();
    if (!w) return false;
    if (key > 0xff && key < Qt::Key_Escape)  // a letter beyond Latin-1 comes with its text
      QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(key),
                          QString(QChar(key).toLower()), modifiers);
    else
      QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
    return true;
  }

  // Tabs until `name` has the focus; false after a whole round of the window without it.
  static bool tabTo(const QString& name) {
    for (int i = 0; i < 12 && focused() != name; ++i)
      if (!type(Qt::Key_Tab)) return false;
    return focused() == name;
  }

 private slots:
  void initTestCase() {
    VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
    valdara::test::quietenExpectedWarnings();
  }

  void init() {
    // Every test starts with no window of an earlier one holding the keyboard.
    QApplication::setActiveWindow(nullptr);
  }

  void tabWalksEachWindowInOrder_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("order");  // from the control that has the focus at first
    const QStringList ok = {"Command1"};
    QTest::newRow("start") << index(Window::Start) << QStringList{"Text1", "Command1", "Command2"};
    QTest::newRow("main") << index(Window::Main)
                          << QStringList{"Command1", "Command2", "Command3",
                                         "Command6", "Command4", "Command5"};
    QTest::newRow("government")
        << index(Window::Government)
        << QStringList{"Command1", "Command2", "Command3", "Command4", "Command5"};
    QTest::newRow("chooser") << index(Window::Chooser)
                             << QStringList{"Picture1", "Picture2", "Picture9", "Picture4",
                                            "Picture8", "Picture3", "Picture7", "Picture5",
                                            "Command1"};
    // Only boxes that can be clicked take the focus: Belarus offers friendship at the start.
    QTest::newRow("Belarus") << index(Window::Belarus) << QStringList{"Check3", "Command1"};
    // The options are one stop, as any group of options: the arrow keys choose among them.
    QTest::newRow("improvement") << index(Window::Improvement) << QStringList{"Option1"};
    for (Window w : {Window::Help, Window::About, Window::Victory, Window::Resignation,
                     Window::BattleEstonia, Window::Un})
      QTest::newRow(qPrintable(QString("Form%1").arg(formNumber(w)))) << index(w) << ok;
  }

  void tabWalksEachWindowInOrder() {
    QFETCH(int, window);
    QFETCH(QStringList, order);
    Program p;
    if (window != index(Window::Start)) {
      p.start();
      p.game().windows[window].shown = true;
      p.controller->refresh();
    }
    QVERIFY(hasKeyboard(p, static_cast<Window>(window)));
    if (window == index(Window::Victory) || window == index(Window::Resignation)) {
      // An ending opens with the keyboard on the window, not on the button that ends the game.
      QCOMPARE(focused(), QString("Form%1Client").arg(formNumber(static_cast<Window>(window))));
      QVERIFY(type(Qt::Key_Tab));
    }
    QStringList walked = {focused()};
    for (int i = 0; i < order.size(); ++i) {
      QVERIFY(type(Qt::Key_Tab));
      walked << focused();
    }
    QCOMPARE(walked, order + QStringList{order.first()});
  }

  void aShortGameWithTheKeyboardAlone() {
    Program p;
    QVERIFY(hasKeyboard(p, Window::Start));
    QCOMPARE(focused(), QString("Text1"));
    QVERIFY2(tabTo("Command1"), qPrintable(focused()));
    // Enter and Escape are no default and cancel keys here: only the buttons answer.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QVERIFY(type(key));
    QVERIFY(p.visible(Window::Start));
    QVERIFY(!p.ended);
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(p.visible(Window::Main));
    QVERIFY(!p.visible(Window::Start));

    QVERIFY(hasKeyboard(p, Window::Main));
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    QVERIFY(type(Qt::Key_F5));
    QCOMPARE(p.text(Window::Main, "Label16"), QString("2"));

    QVERIFY(type(Qt::Key_F6));
    QVERIFY(hasKeyboard(p, Window::Chooser));
    QVERIFY2(tabTo("Picture9"), qPrintable(focused()));
    p.dice.push(3, 2);
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(hasKeyboard(p, Window::Belarus));
    QVERIFY2(tabTo("Check3"), qPrintable(focused()));
    const QString noReply = p.text(Window::Belarus, "Label9");
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(p.text(Window::Belarus, "Label9") != noReply);
    QVERIFY2(tabTo("Command1"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(!p.visible(Window::Belarus));
    QVERIFY(hasKeyboard(p, Window::Main));

    QVERIFY(type(Qt::Key_F7));
    QVERIFY(hasKeyboard(p, Window::Government));
    QVERIFY2(tabTo("Command1"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QCOMPARE(p.text(Window::Government, "Label2"), QString("Коммунизм"));
    QVERIFY2(tabTo("Command5"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(!p.visible(Window::Government));
    QCOMPARE(p.text(Window::Main, "Label7"), QString("Коммунизм"));
    QVERIFY(hasKeyboard(p, Window::Main));

    QVERIFY(type(Qt::Key_F1));
    QVERIFY(hasKeyboard(p, Window::Help));
    QVERIFY2(tabTo("Command1"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(!p.visible(Window::Help));
    QVERIFY(hasKeyboard(p, Window::Main));
    QVERIFY(p.diceSpent());
    QVERIFY(!p.ended);
  }

  void arrowsChooseAnImprovementAndTheKeyboardGoesBack() {
    Program p;
    p.start();
    p.game().state.approval = 151;  // enough to improve the government
    QVERIFY(hasKeyboard(p, Window::Main));
    QVERIFY(type(Qt::Key_F7));
    QVERIFY(hasKeyboard(p, Window::Government));
    QVERIFY2(tabTo("Command6"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(hasKeyboard(p, Window::Improvement));
    QCOMPARE(focused(), QString("Option1"));
    QVERIFY(type(Qt::Key_Down));
    QCOMPARE(p.game().improvement.markedOption, 2);
    QVERIFY2(tabTo("Command1"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(!p.visible(Window::Improvement));
    QVERIFY(hasKeyboard(p, Window::Government));
    QCOMPARE(p.text(Window::Government, "Label9"), QString("3"));
  }

  void menusOpenFromTheKeyboard() {
    Program p;
    p.start();
    QVERIFY(hasKeyboard(p, Window::Main));
    QMenuBar* bar = p.window(Window::Main)->menuBar();
    // Alt alone steps into the menu bar; the arrows walk it and open a menu.
    QVERIFY(type(Qt::Key_Alt));
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->menu()->objectName(), QString("file"));
    QVERIFY(type(Qt::Key_Right));
    QVERIFY(type(Qt::Key_Down));
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("action"));
    QVERIFY(type(Qt::Key_Return));  // its first item: diplomacy
    QVERIFY(hasKeyboard(p, Window::Chooser));
    QVERIFY2(tabTo("Command1"), qPrintable(focused()));
    QVERIFY(type(Qt::Key_Space));
    QVERIFY(hasKeyboard(p, Window::Main));
    // Alt with a menu's underlined letter opens it at once: П for "Помощь".
    QVERIFY(type(0x041F, Qt::AltModifier));
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("help"));
    QVERIFY(type(Qt::Key_Return));
    QVERIFY(hasKeyboard(p, Window::Help));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  valdara::test::quietenExpectedWarnings();
  Keyboard test;
  return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
