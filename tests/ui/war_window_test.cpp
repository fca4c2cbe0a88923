#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "ui/windows.h"
#include "ui_test_support.h"

namespace valdara::test {

namespace {

bool enabled(const Program& p, Window id) {
  ui::GameWindow* w = p.window(id);
  return w && w->isEnabled();
}

// The text as it is drawn lies wholly inside the label: nothing is cut off.
bool holdsItsText(const QLabel* label) {
  const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect box = label->contentsRect();
  const QRect drawn =
      QFontMetrics(label->font())
          .boundingRect(QRect(box.topLeft(), QSize(box.width(), 10000)), flags, label->text());
  return box.contains(drawn);
}

}  // namespace

class WarWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { VALDARA_REQUIRE_DESIGN_FONT(); }
  void battleWonConquersEstonia();
  void battleLostShowsResignation();
  void unOkAcceptsTheVerdict();
  void everyTextFitsItsBox();
};

void WarWindowTest::battleWonConquersEstonia() {
  Program p;
  p.start();
  p.click(Window::Main, "Command6");
  QVERIFY(p.visible(Window::BattleEstonia));
  QVERIFY(!enabled(p, Window::Main));
  QCOMPARE(p.text(Window::BattleEstonia, "Label5"), "2");
  QCOMPARE(p.text(Window::BattleEstonia, "Label6"), "2");

  // A draw goes to Estonia; Space on the focused button fights as well as a click.
  const struct {
    int ours, theirs;
    bool bySpace;
    const char *ourArmies, *enemyArmies;
  } presses[] = {
      {5, 1, false, "2", "1"},
      {3, 3, true, "1", "1"},
      {4, 2, true, "1", "0"},
  };
  for (const auto& press : presses) {
    QVERIFY(p.visible(Window::BattleEstonia));
    p.dice.push(5, press.ours);
    p.dice.push(5, press.theirs);
    // The focus goes to the window's button as the window takes the keyboard: offscreen only.
    if (press.bySpace && keyboardFollowsActivation()) {
      QWidget* focused = p.window(Window::BattleEstonia)->focusWidget();
      QVERIFY(focused);
      QCOMPARE(focused->objectName(), "Command1");
      QTest::keyClick(focused, Qt::Key_Space);
    } else {
      p.click(Window::BattleEstonia, "Command1");
    }
    QCOMPARE(p.text(Window::BattleEstonia, "Label5"), press.ourArmies);
    QCOMPARE(p.text(Window::BattleEstonia, "Label6"), press.enemyArmies);
  }
  QVERIFY(p.diceSpent());

  QVERIFY(!p.visible(Window::BattleEstonia));
  auto* war = p.control<QAbstractButton>(Window::Main, "Command6");
  QCOMPARE(war->text(), "Владения ЛР");
  QVERIFY(!war->isEnabled());
  QCOMPARE(p.text(Window::Main, "Label5"), "300");
  QVERIFY(enabled(p, Window::Main));
  QVERIFY(p.text(Window::Main, "Label1")
              .endsWith("*Dievs Sveti Latviju... Войска Латвийской Республики захватили Эстонию."));
}

void WarWindowTest::battleLostShowsResignation() {
  Program p;
  p.start();
  p.click(Window::Main, "Command4");
  QVERIFY(p.visible(Window::BattleLithuania));
  for (int press = 0; press < 2; ++press) {
    p.dice.push(5, 1);
    p.dice.push(5, 5);
    p.click(Window::BattleLithuania, "Command1");
  }
  QVERIFY(!p.visible(Window::BattleLithuania));
  QVERIFY(p.visible(Window::Resignation));
  QVERIFY(!enabled(p, Window::Main));
  // Lithuania stands: its war button is greyed only with the whole main window.
  QVERIFY(
      p.control<QAbstractButton>(Window::Main, "Command4")->isEnabledTo(p.window(Window::Main)));
  QVERIFY(p.diceSpent());
}

void WarWindowTest::unOkAcceptsTheVerdict() {
  Program p;
  p.start();
  p.game().state.conquests = 3;
  p.dice.push(10, 5);  // no event
  p.dice.push(20, 2);  // no anarchy
  p.click(Window::Main, "Command3");
  QVERIFY(p.visible(Window::Un));
  QVERIFY(!enabled(p, Window::Main));
  const QString points = p.text(Window::Main, "Label5");
  QCOMPARE(p.text(Window::Main, "Label19"), QString("3"));

  p.click(Window::Un, "Command1");
  QVERIFY(!p.visible(Window::Un));
  QVERIFY(enabled(p, Window::Main));
  // The hidden conquest counter has always shown the answered summons as a fourth conquest.
  QCOMPARE(p.text(Window::Main, "Label19"), QString("4"));
  // The lost 20 points come back at once through the friendship with the USA.
  QCOMPARE(p.text(Window::Main, "Label5"), points);
  QVERIFY(p.text(Window::Main, "Label1")
              .endsWith("*Вас вызвали в ООН. В итоге отношения с Россией и США попортились!"));
  QVERIFY(p.diceSpent());
}

void WarWindowTest::everyTextFitsItsBox() {
  Program p;
  for (Window id :
       {Window::BattleEstonia, Window::BattleLithuania, Window::BattleBelarus, Window::Un}) {
    std::unique_ptr<ui::GameWindow> window = ui::createWindow(id, *p.controller);
    window->sync(p.game());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      QVERIFY2(holdsItsText(label), qPrintable(window->objectName() + " " + label->objectName()));
    }
  }
}

}  // namespace valdara::test

QTEST_MAIN(valdara::test::WarWindowTest)
#include "war_window_test.moc"
