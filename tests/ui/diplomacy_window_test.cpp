#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "diplomacy/countries.h"
#include "ui/diplomacywindows.h"
#include "ui/formkit.h"
#include "ui_test_support.h"

using namespace valdara;
using valdara::test::Program;

namespace {

// The map is up and the chooser has been opened with the diplomacy button.
void openChooser(Program& p) {
  p.start();
  p.click(Window::Main, "Command2");
  QVERIFY(p.visible(Window::Chooser));
}

}  // namespace

class DiplomacyWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { VALDARA_REQUIRE_DESIGN_FONT(); }
  void polandGrantsFriendship();
  void disabledFlagIgnoresClicks();
  void boxesShowTheirThreeValues();
  void keyboardWalksTheFlagsAndPressesWithSpace();
  void textsFitTheirControls_data();
  void textsFitTheirControls();
};

void DiplomacyWindowTest::polandGrantsFriendship() {
  Program p;
  openChooser(p);
  p.dice.push(3, 2);
  p.click(Window::Chooser, "Picture5");
  QVERIFY(p.visible(Window::Poland));
  QVERIFY(!p.visible(Window::Chooser));
  QCOMPARE(p.text(Window::Poland, "Label10"), "2");
  QVERIFY(!p.control(Window::Poland, "Label10")->isVisible());

  p.click(Window::Poland, "Check3");
  QCOMPARE(p.text(Window::Main, "Label5"), "215");
  QCOMPARE(p.text(Window::Poland, "Label6"), "86");
  QCOMPARE(p.text(Window::Poland, "Label9"),
           "Ладно, давайте улучшим отношения между нашими гос-ми.");
  QVERIFY(p.text(Window::Main, "Label1").endsWith(" Да здравствует республика!"));
  auto* friendship = p.control<QCheckBox>(Window::Poland, "Check3");
  QCOMPARE(friendship->checkState(), Qt::Checked);
  QVERIFY(!friendship->isEnabled());
  QVERIFY(!p.window(Window::Main)->isEnabled());

  p.click(Window::Poland, "Command1");
  QVERIFY(!p.visible(Window::Poland));
  QVERIFY(p.visible(Window::Main));
  QVERIFY(p.window(Window::Main)->isEnabled());
  QVERIFY(p.diceSpent());
}

// Ukraine stands fourth in the chooser but seventh among the countries: the right flag greys.
void DiplomacyWindowTest::disabledFlagIgnoresClicks() {
  Program p;
  p.game().flagEnabled[index(Country::Ukraine)] = false;
  openChooser(p);
  auto* ukraine = p.control<QAbstractButton>(Window::Chooser, "Picture4");
  QVERIFY(!ukraine->isEnabled());
  QTest::mouseClick(ukraine, Qt::LeftButton);
  QVERIFY(p.visible(Window::Chooser));
  QVERIFY(!p.visible(Window::Ukraine));

  p.dice.push(3, 1);
  p.click(Window::Chooser, "Picture7");
  QVERIFY(p.visible(Window::Usa));
  QVERIFY(p.diceSpent());
}

void DiplomacyWindowTest::boxesShowTheirThreeValues() {
  Program p;
  openChooser(p);
  p.dice.push(3, 3);
  p.click(Window::Chooser, "Picture8");
  QVERIFY(p.visible(Window::GreatBritain));
  const struct {
    const char* box;
    Qt::CheckState state;
    bool enabled;
  } cases[] = {
      {"Check1", Qt::Checked, false},   {"Check2", Qt::Checked, false},
      {"Check3", Qt::Unchecked, true},  {"Check4", Qt::Unchecked, false},
      {"Check5", Qt::PartiallyChecked, false},
  };
  for (const auto& c : cases) {
    auto* box = p.control<QCheckBox>(Window::GreatBritain, c.box);
    QVERIFY2(box, c.box);
    QCOMPARE(box->checkState(), c.state);
    QCOMPARE(box->isEnabled(), c.enabled);
  }
  QVERIFY(p.diceSpent());
}

// Tab goes from the end of the upper row of flags to the start of the lower one; Space visits.
// In the country window the disabled boxes are skipped on the way to the close button.
void DiplomacyWindowTest::keyboardWalksTheFlagsAndPressesWithSpace() {
  VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
  Program p;
  openChooser(p);
  ui::GameWindow* chooser = p.window(Window::Chooser);
  p.control(Window::Chooser, "Picture4")->setFocus();
  QTest::keyClick(chooser->focusWidget(), Qt::Key_Tab);
  QCOMPARE(chooser->focusWidget()->objectName(), "Picture8");
  p.dice.push(3, 3);
  QTest::keyClick(chooser->focusWidget(), Qt::Key_Space);
  QVERIFY(p.visible(Window::GreatBritain));

  ui::GameWindow* britain = p.window(Window::GreatBritain);
  p.control(Window::GreatBritain, "Check3")->setFocus();
  QTest::keyClick(britain->focusWidget(), Qt::Key_Space);
  QCOMPARE(p.text(Window::GreatBritain, "Label9"), "Мы вас не любим!");
  QTest::keyClick(britain->focusWidget(), Qt::Key_Tab);
  QCOMPARE(britain->focusWidget()->objectName(), "Command1");
  QTest::keyClick(britain->focusWidget(), Qt::Key_Space);
  QVERIFY(!p.visible(Window::GreatBritain));
  QVERIFY(p.window(Window::Main)->isEnabled());
  QVERIFY(p.diceSpent());
}

void DiplomacyWindowTest::textsFitTheirControls_data() {
  QTest::addColumn<int>("country");
  for (Country c : kCountries) QTest::newRow(countryInfo(c).name) << index(c);
}

// A treaty box draws its caption on one line, in italics while it cannot be clicked, and a ticked
// box draws its tick in its first 13 pixels: in each of its states the caption must fit the room
// the box gives it, and that room must keep clear of the tick and inside the box.
void captionFitsInEveryState(ui::TreatyBoxButton* box) {
  constexpr int kTickEnd = 13;
  const Qt::CheckState saved = box->checkState();
  const bool wasEnabled = box->isEnabled();
  for (Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
    for (bool enabled : {true, false}) {
      box->setCheckState(state);
      box->setEnabled(enabled);
      const QRect room = box->captionRoom();
      const QFont font = box->captionFont();
      const QString where = QStringLiteral("%1 %2 %3: %4 px in %5")
                                .arg(box->objectName())
                                .arg(state == Qt::Checked ? "ticked" : "not ticked")
                                .arg(enabled ? "upright" : "italic")
                                .arg(QFontMetrics(font).horizontalAdvance(box->text()))
                                .arg(room.width());
      QVERIFY2(font.italic() == !enabled, qPrintable(where));
      QVERIFY2(box->rect().contains(room), qPrintable(where));
      if (state == Qt::Checked) QVERIFY2(room.left() >= kTickEnd, qPrintable(where));
      QVERIFY2(QFontMetrics(font).horizontalAdvance(box->text()) <= room.width(),
               qPrintable(where));
      QVERIFY2(QFontMetrics(font).height() <= room.height(), qPrintable(where));
    }
  }
  box->setCheckState(saved);
  box->setEnabled(wasEnabled);
}

// With the fonts we install, no caption or label of a country window is clipped, and nothing
// sticks out of the window.
void DiplomacyWindowTest::textsFitTheirControls() {
  QFETCH(int, country);
  Program p;
  ui::CountryWindow window(*p.controller, static_cast<Country>(country));
  window.sync(p.game());
  const QRect area = window.client()->rect();
  for (QWidget* control : window.client()->findChildren<QWidget*>()) {
    const QByteArray id = control->objectName().toUtf8();
    QVERIFY2(area.contains(control->geometry()), id);
    const QFontMetrics metrics(control->font());
    auto* label = qobject_cast<QLabel*>(control);
    if (label && label->wordWrap()) {
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), id);
    } else if (label) {
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), id);
      QVERIFY2(metrics.height() <= label->height(), id);
    } else if (auto* box = qobject_cast<ui::TreatyBoxButton*>(control)) {
      captionFitsInEveryState(box);
    }
  }
}

QTEST_MAIN(DiplomacyWindowTest)
#include "diplomacy_window_test.moc"
