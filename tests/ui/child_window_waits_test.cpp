// While a child window is up the main window's menu waits: saving, opening, the history, help,
// the end of turn and every language, chosen as a player or a screen reader chooses them, change
// nothing at all.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QTimer>

#include <optional>

#include "saved_game_support.h"
#include "ui/language.h"
#include "ui_test_support.h"

namespace valdara::test {
namespace {

using ui::Language;

// An item of the main window's menu, with its shortcut if it has one.
struct Item {
  const char* id;
  QKeyCombination key;  // no key: the item has no shortcut
};

const Item kItems[] = {
    {"save", Qt::CTRL | Qt::Key_S}, {"open", Qt::CTRL | Qt::Key_O}, {"history", Qt::Key_F8},
    {"help1", Qt::Key_F1},          {"eturn", Qt::Key_F5},          {"language_ru", {}},
    {"language_en", {}},            {"language_lv", {}},
};

constexpr Window kChildren[] = {Window::Help, Window::Government, Window::History};

// A language other than the one the item chooses, for the game to speak before the row: a
// language item that acted would then show.
Language otherThan(const QString& item) {
  return item == "language_ru" ? Language::English : Language::Russian;
}

// Puts the child window up as a player does, from the main window.
void bringUp(Program& p, Window child) {
  switch (child) {
    case Window::Help: p.window(Window::Main)->findChild<QAction*>("help1")->trigger(); return;
    case Window::Government: p.click(Window::Main, "Command1"); return;
    case Window::History: p.window(Window::Main)->findChild<QAction*>("history")->trigger(); return;
    default: QFAIL("no way up for this window"); return;
  }
}

}  // namespace

class ChildWindowWaitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quietenExpectedWarnings(); }
  void cleanup() { ui::useLanguage(Language::Russian); }

  void theMenuWaitsWhileAChildWindowIsUp_data() {
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");  // 0: the item is chosen from the menu
    for (Window child : kChildren)
      for (const Item& item : kItems) {
        QTest::addRow("menu item %s over Form%d", item.id, formNumber(child))
            << index(child) << QString(item.id) << 0;
        if (item.key.key() != Qt::Key_unknown)
          QTest::addRow("%s over Form%d", qPrintable(QKeySequence(item.key).toString()),
                        formNumber(child))
              << index(child) << QString(item.id) << item.key.toCombined();
      }
  }

  // A shortcut is pressed where the player is, in the child window that holds the keyboard; a
  // menu item is chosen as a screen reader chooses it, which a window that waits does not stop.
  void theMenuWaitsWhileAChildWindowIsUp() {
    QFETCH(int, child);
    QFETCH(QString, item);
    QFETCH(int, key);
    if (key) VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
    ui::useLanguage(otherThan(item));
    Program p;
    p.start();
    const auto childWindow = static_cast<Window>(child);
    bringUp(p, childWindow);
    QVERIFY(p.visible(childWindow));

    const Game before = p.game();
    const QStringList shown = whatIsShown(*p.controller);
    const Language speaking = ui::languageInUse();
    const std::optional<Language> remembered = ui::rememberedLanguage();
    // Whatever comes up is counted and closed, so a fault shows as a count, not as a hang.
    int dialogs = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&dialogs] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++dialogs;
        modal->close();
      }
    });
    closer.start(5);

    if (key) {
      ui::GameWindow* window = p.window(childWindow);
      window->activateWindow();
      QApplication::setActiveWindow(window);
      QVERIFY(holdsKeyboard(window));
      const QKeyCombination pressed = QKeyCombination::fromCombined(key);
      QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, pressed.key(),
                      pressed.keyboardModifiers());
    } else {
      auto* action = p.window(Window::Main)->findChild<QAction*>(item);
      QVERIFY2(action, "no such menu item");
      action->trigger();
    }
    QTest::qWait(30);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(dialogs, 0);
    QVERIFY2(p.game() == before, "the game changed");
    QCOMPARE(whatIsShown(*p.controller), shown);
    QCOMPARE(ui::languageInUse(), speaking);
    QCOMPARE(ui::rememberedLanguage(), remembered);
    QVERIFY(p.diceSpent());
  }
};

}  // namespace valdara::test

QTEST_MAIN(valdara::test::ChildWindowWaitsTest)
#include "child_window_waits_test.moc"
