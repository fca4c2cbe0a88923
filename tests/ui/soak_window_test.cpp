// Thousands of random clicks, keys, close requests and screen reader actions on whatever windows
// are up, with every window checked against the game after each: what is shown, what responds,
// and every text and state the game holds. When the program ends a new one starts.
// VALDARA_SOAK_EVENTS sets how many events are tried; a failure names the seed of its program,
// and VALDARA_SOAK_SEED=n plays that program again.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../boosted_start.h"
#include "../seeded_dice.h"
#include "core/endings.h"
#include "core/values.h"
#include "diplomacy/countries.h"
#include "government/government.h"
#include "soak_accessibility.h"
#include "ui/language.h"
#include "ui_test_support.h"
#include "war/fronts.h"
#include "war/war.h"

namespace valdara::test {
namespace {

// Events tried across all programs when VALDARA_SOAK_EVENTS is unset; the closing check that every
// window was seen up runs only when the budget is at least this many.
constexpr long long kDefaultEvents = 20000;

// Writes the number as the game writes it, so a label matches only if its window used the same
// form.
QString number(long long value) { return QString::fromStdString(writeNumber(value)); }
QString text(const std::string& value) { return QString::fromStdString(value); }
// A caption or name the game holds as its source text, as the windows show it in the language.
QString shown(const char* source) { return ui::translated(source); }

// A label and what the game says it shows.
struct LabelOfGame {
  // The window the label sits on: while that window was never made, its label is not compared.
  Window window;
  const char* label;
  // Computes from the game as it now stands the exact text the label must show; it is compared
  // character for character.
  std::function<QString(const Game&)> value;
};

// Built on the first call and kept for the whole run; each Inspection walks it after every event.
const std::vector<LabelOfGame>& labelsOfGame() {
  static const std::vector<LabelOfGame> labels = {
      {Window::Main, "Label5", [](const Game& g) { return number(g.state.points); }},
      {Window::Main, "Label16", [](const Game& g) { return number(g.state.month); }},
      {Window::Main, "Label3", [](const Game& g) { return number(g.state.year); }},
      {Window::Main, "Label9", [](const Game& g) { return number(g.state.opposition); }},
      {Window::Main, "Label12", [](const Game& g) { return number(g.state.approval); }},
      {Window::Main, "Label18", [](const Game& g) { return number(g.state.troops); }},
      {Window::Main, "Label7", [](const Game& g) { return shown(nameOf(g.state.government)); }},
      {Window::Main, "Label1", [](const Game& g) { return text(g.state.newsLine); }},
      {Window::Main, "Label10", [](const Game& g) { return number(g.state.stability); }},
      {Window::Main, "Label14", [](const Game& g) { return number(g.state.eventRoll); }},
      {Window::Main, "Label15", [](const Game& g) { return number(g.state.anarchyRoll); }},
      {Window::Main, "Label19", [](const Game& g) { return number(conquestCounter(g.state)); }},
      {Window::Government, "Label2",
       [](const Game& g) { return shown(nameOf(g.government.selectedGovernment)); }},
      {Window::Government, "Label5",
       [](const Game& g) { return number(g.government.pointsPerTurn); }},
      {Window::Government, "Label7",
       [](const Game& g) { return number(g.government.diplomacyRating); }},
      {Window::Government, "Label9",
       [](const Game& g) { return number(g.government.militaryRating); }},
      {Window::Government, "Label11",
       [](const Game& g) { return number(g.government.happinessRating); }},
      {Window::Government, "Label13",
       [](const Game& g) { return number(g.government.educationRating); }},
      {Window::Government, "Label21",
       [](const Game& g) { return number(g.government.wealthRating); }},
      {Window::Improvement, "Label2",
       [](const Game& g) { return number(g.improvement.improvementChoice); }},
      {Window::Victory, "Label2", [](const Game& g) { return text(g.victory.playerName); }},
      {Window::Resignation, "Label2", [](const Game& g) { return text(g.resignation.playerName); }},
      {Window::Resignation, "Label4",
       [](const Game& g) {
         // Half a year held shows a word in place of the count of years.
         return g.resignation.halfYear ? shown(kHalfYear) : number(g.resignation.yearsHeld);
       }},
      // The word takes the form its number asks for in a translation.
      {Window::Resignation, "Label5",
       [](const Game& g) {
         // The count goes to translated as an int so that it can pick the form of the word, which
         // may differ between, say, 1 and 5 years.
         const int years = static_cast<int>(g.resignation.yearsHeld);
         return ui::translated(textOf(g.resignation.yearsWord), years);
       }},
  };
  return labels;
}

// The values a screen reader reads with their headings, "Очки: 200": what they are read as is a
// heading and then what they show.
const std::vector<std::pair<Window, const char*>>& valuesReadWithHeadings() {
  // Filled by a lambda that runs once, so the list is built on the first call and then shared.
  static const std::vector<std::pair<Window, const char*>> values = [] {
    std::vector<std::pair<Window, const char*>> v;
    for (const char* label : {"Label1", "Label16", "Label3", "Label5", "Label7", "Label9",
                              "Label12", "Label18"})
      v.emplace_back(Window::Main, label);
    // Each front's war button on the main window is read with a heading too.
    for (Front f : kFronts) v.emplace_back(Window::Main, frontInfo(f).warButton);
    for (const char* label :
         {"Label2", "Label5", "Label7", "Label9", "Label11", "Label13", "Label21"})
      v.emplace_back(Window::Government, label);
    // Two labels of every country window and, below, two of every battle window join the list.
    for (Country c : kCountries)
      for (const char* label : {"Label6", "Label9"}) v.emplace_back(countryWindow(c), label);
    for (Front f : kFronts)
      for (const char* label : {"Label5", "Label6"}) v.emplace_back(battleWindow(f), label);
    return v;
  }();
  return values;
}

// Grey maps to partly checked; any value other than Ticked or Grey is expected unchecked.
Qt::CheckState checkState(BoxValue value) {
  return value == BoxValue::Ticked ? Qt::Checked
         : value == BoxValue::Grey ? Qt::PartiallyChecked
                                   : Qt::Unchecked;
}

// Finds the first widget that does not show what the game holds.
class Inspection {
 public:
  // Holds references to the program and its game, so it must not outlive the Program; a fresh one
  // is made after each event.
  explicit Inspection(const Program& p) : p_(p), g_(p.controller->game()) {}

  // Runs every check in a fixed order and returns the first fault noted, or an empty string when
  // every window agrees with the game.
  QString mismatch() {
    for (Window w : kWindows) windowMatches(w);
    for (const LabelOfGame& l : labelsOfGame())
      if (p_.window(l.window)) same(l.window, l.label, p_.text(l.window, l.label), l.value(g_));
    if (p_.window(Window::Main)) mainMatches();
    if (p_.window(Window::Government)) governmentMatches();
    if (p_.window(Window::Improvement)) improvementMatches();
    for (Country c : kCountries) {
      // Each flag of the chooser must be enabled exactly when the game holds it enabled.
      if (p_.window(Window::Chooser))
        enabled(Window::Chooser, countryInfo(c).flagName, g_.flagEnabled[index(c)]);
      if (p_.window(countryWindow(c))) countryMatches(c);
    }
    for (Front f : kFronts) {
      const Window w = battleWindow(f);
      if (!p_.window(w)) continue;
      const BattleState& b = g_.battle(f);
      same(w, "Label5", p_.text(w, "Label5"), number(b.ourArmies));
      same(w, "Label6", p_.text(w, "Label6"), number(b.enemyArmies));
      same(w, "Label7", p_.text(w, "Label7"), number(b.ourRoll));
      same(w, "Label8", p_.text(w, "Label8"), number(b.enemyRoll));
    }
    // The name box is compared only once the start dialog has been made.
    if (auto* name = p_.control<QLineEdit>(Window::Start, "Text1"))
      same(Window::Start, "Text1", name->text(), text(g_.playerName));
    for (const auto& [window, value] : valuesReadWithHeadings()) readAsShown(window, value);
    // Once the program has ended nothing needs to respond; before that, a screen with nothing that
    // takes a click or key would leave the player stuck.
    if (!p_.ended && !hasWayForward()) note("no window that is up has a control that responds");
    return found_;
  }

 private:
  // Keeps only the first message, so a failure names the earliest check that disagreed.
  void note(const QString& what) {
    if (found_.isEmpty()) found_ = what;
  }
  // Both texts are cut to 80 characters in the message only; the comparison uses them whole.
  void same(Window w, const char* control, const QString& shown, const QString& held) {
    if (shown != held)
      note(QStringLiteral("Form%1/%2 shows \"%3\" but the game holds \"%4\"")
               .arg(formNumber(w)).arg(control).arg(shown.left(80), held.left(80)));
  }
  void enabled(Window w, const char* control, bool held) {
    auto* c = p_.control(w, control);
    // A missing control counts as a fault too; isEnabledTo asks about the control against its own
    // window, since the window's own state is checked apart.
    if (!c || c->isEnabledTo(p_.window(w)) != held)
      note(QStringLiteral("Form%1/%2 should be %3").arg(formNumber(w)).arg(control)
               .arg(held ? "enabled" : "disabled"));
  }

  // The spoken name must end with the shown text and be longer than it: a label showing "200" and
  // read as just "200" fails, because its heading is not read.
  void readAsShown(Window w, const char* control) {
    const QWidget* value = p_.control(w, control);
    if (!value) return;
    const auto* label = qobject_cast<const QLabel*>(value);
    const QString shown =
        label ? label->text() : static_cast<const QAbstractButton*>(value)->text();
    const QString read =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(value))->text(QAccessible::Name);
    if (!read.endsWith(shown) || read.size() == shown.size())
      note(QStringLiteral("Form%1/%2 shows \"%3\" but is read as \"%4\"")
               .arg(formNumber(w)).arg(control).arg(shown.left(80), read.left(80)));
  }

  // Once the program has ended every window is gone from the screen.
  void windowMatches(Window id) {
    const ui::GameWindow* w = p_.window(id);
    const WindowState& held = g_.window(id);
    // A window the game holds shown must still be hidden once the program has ended.
    const bool up = held.shown && !p_.ended;
    if (!w) {
      // The game holds the window up, yet the controller never made it.
      if (up) note(QStringLiteral("Form%1 is up in the game but was never made").arg(formNumber(id)));
      return;
    }
    if (w->isVisible() != up)
      note(QStringLiteral("Form%1 should be %2").arg(formNumber(id)).arg(up ? "shown" : "hidden"));
    if (w->isEnabled() != held.enabled)
      note(QStringLiteral("Form%1 should be %2").arg(formNumber(id))
               .arg(held.enabled ? "enabled" : "disabled"));
  }

  void mainMatches() {
    const ui::GameWindow* main = p_.window(Window::Main);
    // The title comes from the native window when there is one, else from the widget.
    const QWindow* handle = main->windowHandle();
    const QString title = handle ? handle->title() : main->windowTitle();
    same(Window::Main, "caption", title, text(g_.state.caption));
    for (Front f : kFronts) {
      // While the front stands its war button is enabled and shows the war caption; once conquered
      // it is disabled and shows the conquered caption.
      const bool standing = g_.state.warButtonEnabled[index(f)];
      enabled(Window::Main, frontInfo(f).warButton, standing);
      auto* button = p_.control<QAbstractButton>(Window::Main, frontInfo(f).warButton);
      same(Window::Main, frontInfo(f).warButton, button->text(),
           ui::translated(standing ? kWarCaption : kConqueredCaption));
    }
    // Exactly one map logo, Image(i+1), is visible when the chosen form has index i: with index 2
    // only Image3 shows, and with no logo every one is hidden.
    for (int i = 0; i < kFormCount; ++i) {
      const QString logo = QStringLiteral("Image%1").arg(i + 1);
      const bool held = g_.state.logo && index(*g_.state.logo) == i;
      if (p_.control(Window::Main, qPrintable(logo))->isVisibleTo(main) != held)
        note("the logo on the map is not the chosen form's");
    }
  }

  void governmentMatches() {
    const GovernmentProfile& g = g_.government;
    for (const char* form : {"Command1", "Command2", "Command3", "Command4"})
      enabled(Window::Government, form, g.formButtonsEnabled);
    auto* accept = p_.control<QAbstractButton>(Window::Government, "Command5");
    same(Window::Government, "Command5", accept->text(), shown(captionOf(g.acceptButton)));
    enabled(Window::Government, "Command6", g.improveEnabled);
  }

  void improvementMatches() {
    const ImprovementState& im = g_.improvement;
    // Options 1 to 5 are checked against markedOption, so a marked option outside that range
    // expects every radio button clear.
    for (int code = 1; code <= 5; ++code) {
      const QByteArray id = "Option" + QByteArray::number(code);
      enabled(Window::Improvement, id.constData(), im.optionsEnabled);
      if (p_.control<QRadioButton>(Window::Improvement, id)->isChecked() !=
          (code == im.markedOption))
        note("the improvement window marks another option than the game");
    }
    enabled(Window::Improvement, "Command1", im.okEnabled);
  }

  void countryMatches(Country c) {
    const Window w = countryWindow(c);
    const CountryState& s = g_.country(c);
    same(w, "Label6", p_.text(w, "Label6"), number(s.attitude));
    same(w, "Label9", p_.text(w, "Label9"), shown(replyText(c, s.reply)));
    same(w, "Label10", p_.text(w, "Label10"), number(s.mood));
    // Check1 to CheckN stand for boxes[0] to boxes[kRungCount-1].
    for (int r = 0; r < kRungCount; ++r) {
      const QByteArray id = "Check" + QByteArray::number(r + 1);
      enabled(w, id.constData(), s.boxes[r].enabled);
      if (p_.control<QCheckBox>(w, id)->checkState() != checkState(s.boxes[r].value))
        note(QStringLiteral("Form%1/%2 shows another value than the game").arg(formNumber(w)).arg(id));
    }
  }

  // A window that is up and responds, with a control on it that responds.
  bool hasWayForward() const {
    // Counts only a window that is visible and enabled, holding a button or line edit that is
    // visible within it and enabled.
    for (Window id : kWindows) {
      const ui::GameWindow* w = p_.window(id);
      if (!w || !w->isVisible() || !w->isEnabled()) continue;
      for (const QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c)) &&
            c->isVisibleTo(w) && c->isEnabled())
          return true;
    }
    return false;
  }

  const Program& p_;
  const Game& g_;
  QString found_;
};

// One thing the player does: a click (now and then a double click or one of the right button) on
// a control, an item chosen from a menu, a key on a window, a window manager's close request,
// letters typed into the name box, or what a screen reader does through accessibility.
struct Event {
  // Which of the fields below matter depends on the kind: control for the mouse and menu, key for
  // Key, typed for Type, accessible for Accessible.
  enum Kind { Click, DoubleClick, RightClick, Menu, Key, Close, Type, Accessible } kind;
  Window window;
  // Object name of a widget, or of an action for Menu, looked up again when the event is
  // performed.
  QString control;
  // A key combined with its modifiers into one int.
  int key = 0;
  QString typed;
  AccessibleEvent accessible;

  // The line kept in the list printed with a failure, so that a replayed program can be followed
  // step by step.
  QString describe() const {
    const QString form = QStringLiteral("Form%1").arg(formNumber(window));
    switch (kind) {
      case Click: return "click " + form + "/" + control;
      case DoubleClick: return "double-click " + form + "/" + control;
      case RightClick: return "right-click " + form + "/" + control;
      case Menu: return "menu item " + form + "/" + control;
      case Key: return "key " + QKeySequence(key).toString() + " on " + form;
      case Close: return "close " + form;
      case Type: return "type \"" + typed + "\"";
      case Accessible: return accessible.describe() + " of " + form;
    }
    return {};
  }
};

// Ctrl+Q combined into one int, so it can sit among kKeys and be compared with the key drawn.
constexpr int kQuitKey = (Qt::CTRL | Qt::Key_Q).toCombined();
// Shift+Backtab is combined with its modifier the same way; the quit key is in the pool but is
// mostly swapped for F5.
constexpr int kKeys[] = {Qt::Key_F1,     Qt::Key_F2,    Qt::Key_F3,  Qt::Key_F5,
                         Qt::Key_F6,     Qt::Key_F7,    Qt::Key_F8, Qt::Key_Return, Qt::Key_Enter,
                         Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                         (Qt::SHIFT | Qt::Key_Backtab).toCombined(), kQuitKey};

class Player {
 public:
  explicit Player(SeededDice& choices) : choices_(choices), screenReader_(choices) {}

  // Visible windows go into the draw three times if enabled and once if not, so a responding
  // window is picked three times as often; the roll then splits 55 clicks, 5 menus, 20 keys, 10
  // screen reader actions, 5 typings and 5 close requests in 100.
  Event next(const Program& p) {
    std::vector<Window> up;
    for (Window id : kWindows) {
      const ui::GameWindow* w = p.window(id);
      if (!w || !w->isVisible()) continue;
      for (int copies = w->isEnabled() ? 3 : 1; copies > 0; --copies)
        up.push_back(id);
    }
    const Window window = up[choices_.below(static_cast<int>(up.size()))];
    const int roll = choices_.roll(100);
    if (roll <= 55) return click(p, window);
    if (roll <= 60) return menu(p, window);
    if (roll <= 80) return key(window);
    if (roll <= 90) return accessible(p, window);
    // Typing needs the start dialog; without it a key is sent to the window picked.
    if (roll <= 95)
      return p.visible(Window::Start) ? Event{Event::Type, Window::Start, "Text1", 0, typed()}
                                      : key(window);
    // The window manager may ask any window to close, even one that is hidden; closing the
    // main window or the start dialog leaves the game, which a player seldom does.
    const Window target = kWindows[choices_.roll(kWindowCount) - 1];
    const bool leaving = target == Window::Start || target == Window::Main;
    // A window never made gets a key in its place, and a leaving window is closed only on a
    // one-in-twenty roll.
    if (!p.window(target) || (leaving && !choices_.oneIn(20))) return key(window);
    return {Event::Close, target, {}, 0, {}};
  }

 private:
  // Any button, flag or box of the window, enabled or not, and now and then a picture or label.
  Event click(const Program& p, Window window) {
    std::vector<QString> targets;
    const ui::GameWindow* w = p.window(window);
    for (const QWidget* c : w->findChildren<QWidget*>()) {
      // Only named controls visible within the window are candidates, and never one that would
      // wait in a file dialog.
      if (!c->isVisibleTo(w) || c->objectName().isEmpty() || waitsInAFileDialog(c)) continue;
      const bool button = qobject_cast<const QAbstractButton*>(c);
      if (!button && !qobject_cast<const QLabel*>(c)) continue;
      // A control that leaves the game gets 1 entry, any other button 10 and a label 2: two
      // buttons, a label and a leaving button give 23 entries, so leaving is drawn 1 time in 23.
      const int weight = leaves(window, c->objectName()) ? 1 : button ? 10 : 2;
      for (int i = 0; i < weight; ++i) targets.push_back(c->objectName());
    }
    if (targets.empty()) return key(window);
    // Of 20 faces, 1 gives a double click, 2 a right click and the other 18 a plain click.
    const int how = choices_.roll(20);
    const auto kind = how == 1 ? Event::DoubleClick : how == 2 ? Event::RightClick : Event::Click;
    return {kind, window, targets[choices_.below(static_cast<int>(targets.size()))], 0, {}};
  }

  // An item of the window's menu bar, chosen with the mouse: only while the window responds, and
  // leaving the game seldom.
  Event menu(const Program& p, Window window) {
    const ui::GameWindow* w = p.window(window);
    std::vector<QString> targets;
    for (const QAction* a : w->findChildren<QAction*>()) {
      // Skips unnamed actions and those that only open a submenu.
      if (a->objectName().isEmpty() || a->menu()) continue;
      if (waitsInAFileDialog(a)) continue;
      // A leaving action enters the list only when a one-in-ten roll allows it.
      if (!leaves(window, a->objectName()) || choices_.oneIn(10))
        targets.push_back(a->objectName());
    }
    // The list is built before this test, so the rolls spent building it are used up whether or
    // not the menu is clicked.
    if (!w->isEnabled() || targets.empty()) return key(window);
    return {Event::Menu, window, targets[choices_.below(static_cast<int>(targets.size()))], 0, {}};
  }

  Event key(Window window) {
    // Every key in the pool is equally likely to be drawn.
    int k = kKeys[choices_.below(static_cast<int>(std::size(kKeys)))];
    // Quit stands only one time in ten; otherwise F5 is pressed in its place.
    if (k == kQuitKey && !choices_.oneIn(10)) k = Qt::Key_F5;
    return {Event::Key, window, {}, k, {}};
  }

  Event accessible(const Program& p, Window window) {
    // The screen reader picks its own action on the window; when it has none, a key is sent.
    const std::optional<AccessibleEvent> e = screenReader_.next(p.window(window));
    if (!e) return key(window);
    return {Event::Accessible, window, {}, 0, {}, *e};
  }

  QString typed() {
    // Mixes Cyrillic, a digit, a blank, a tab and characters such as <, & and brackets that a
    // label or field might treat as markup.
    static const QString kLetters = QStringLiteral("Игрок1 <b>&[*]\tЖ");
    QString text;
    // roll(4) sets how many letters, each drawn from the set.
    for (int n = choices_.roll(4); n > 0; --n) text += kLetters[choices_.below(kLetters.size())];
    return text;
  }

  SeededDice& choices_;
  AccessibilityPlayer screenReader_;
};

// Controls and actions are found again by object name in the window as it stands when the event is
// performed.
void perform(Program& p, const Event& e) {
  ui::GameWindow* w = p.window(e.window);
  switch (e.kind) {
    case Event::Click:
      QTest::mouseClick(w->findChild<QWidget*>(e.control), Qt::LeftButton);
      break;
    case Event::DoubleClick:
      QTest::mouseDClick(w->findChild<QWidget*>(e.control), Qt::LeftButton);
      break;
    case Event::RightClick:
      QTest::mouseClick(w->findChild<QWidget*>(e.control), Qt::RightButton);
      break;
    case Event::Menu:
      w->findChild<QAction*>(e.control)->trigger();
      break;
    case Event::Key: {
      // Shortcuts answer only in the active window, as on a desktop.
      if (QApplication::activeWindow() != w) {
        // Activated both through the widget and through the application, so activeWindow is this
        // window before the key is sent.
        w->activateWindow();
        QApplication::setActiveWindow(w);
      }
      // The key goes to the widget with focus, else to the window itself.
      QWidget* target = w->focusWidget() ? w->focusWidget() : w;
      const QKeyCombination key = QKeyCombination::fromCombined(e.key);
      QTest::keyClick(target, key.key(), key.keyboardModifiers());
      break;
    }
    case Event::Close:
      // Goes through the window's close handling, as a window manager's request would.
      w->close();
      break;
    case Event::Accessible:
      performAccessible(w, e.accessible);
      break;
    // Each letter is sent with Key_unknown and its text, so the box receives it as typed text.
    case Event::Type:
      // Letter by letter, as keys that carry their text: Cyrillic has no key code of its own.
      for (QChar letter : e.typed)
        QTest::sendKeyEvent(QTest::Click, p.control(Window::Start, "Text1"), Qt::Key_unknown,
                            QString(letter), Qt::NoModifier);
      break;
  }
}

// The node of the window's accessibility tree that stands for the object of that name.
QAccessibleInterface* nodeNamed(QAccessibleInterface* node, const QString& name) {
  // Depth-first search; the first node in that order with the name wins.
  if (!node) return nullptr;
  if (node->object() && node->object()->objectName() == name) return node;
  for (int i = 0; i < node->childCount(); ++i)
    if (QAccessibleInterface* found = nodeNamed(node->child(i), name)) return found;
  return nullptr;
}

std::optional<long long> fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // Unset or empty gives nothing; atoll turns text that is not a number into 0, and a budget of 0
  // runs no program at all.
  if (!value || !*value) return std::nullopt;
  return std::atoll(value);
}

}  // namespace

class SoakWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // The filter is installed once, before any test runs, so that every later message passes through
  // it.
  void initTestCase() { quietenExpectedWarnings(); }
  void randomEventsKeepEveryWindowTrueToTheGame();
  void theScreenReaderSeldomEndsTheProgram_data();
  void theScreenReaderSeldomEndsTheProgram();
};

void SoakWindowTest::randomEventsKeepEveryWindowTrueToTheGame() {
  // The budget counts events over all programs together, not per program.
  const long long budget = fromEnvironment("VALDARA_SOAK_EVENTS").value_or(kDefaultEvents);
  const std::optional<long long> only = fromEnvironment("VALDARA_SOAK_SEED");
  long long events = 0, programs = 0, ended = 0;
  std::array<bool, kWindowCount> seenUp{};
  for (long long seed = only.value_or(1); events < budget; ++seed) {
    // The game's dice follow the seed and the player's choices follow its bitwise complement, so
    // the two sequences differ: seed 1 seeds the choices with all bits set but the last.
    SeededDice dice(static_cast<std::uint64_t>(seed));
    SeededDice choices(~static_cast<std::uint64_t>(seed));
    Player player(choices);
    Program p(&dice);
    // The boosted start is shown by a refresh before the first event, so the first inspection
    // compares it.
    boostStart(p.game(), choices);
    p.controller->refresh();
    ++programs;
    QStringList done;
    // A program runs until it ends or the budget is spent; the next seed then starts a new one.
    while (!p.ended && events < budget) {
      const Event e = player.next(p);
      done << e.describe();
      perform(p, e);
      // What the event loop does between two of the player's events: paint, run what was posted.
      QCoreApplication::processEvents();
      ++events;
      const QString wrong = Inspection(p).mismatch();
      if (!wrong.isEmpty())
        QFAIL(qPrintable(QStringLiteral("program %1, event %2: %3\nevents:\n  %4\nplay it again "
                                        "with VALDARA_SOAK_SEED=%1")
                             .arg(seed).arg(done.size()).arg(wrong, done.join("\n  "))));
      // Counts a window as seen when the game held it shown at some point, whatever the screen
      // showed.
      for (Window w : kWindows) seenUp[index(w)] = seenUp[index(w)] || p.game().window(w).shown;
    }
    // Adds one for each program that ended rather than running out of budget.
    ended += p.ended;
    // Replaying a seed runs that one program only.
    if (only) break;
  }
  qInfo("%lld events in %lld programs, %lld of which ended", events, programs, ended);
  // A replay or a smaller budget need not bring up every window, so the check is skipped.
  if (only || budget < kDefaultEvents) return;
  // The default run must bring up every window, or its checks of them prove nothing.
  for (Window w : kWindows)
    QVERIFY2(seenUp[index(w)], qPrintable(QStringLiteral("Form%1 was never up").arg(formNumber(w))));
}

void SoakWindowTest::theScreenReaderSeldomEndsTheProgram_data() {
  // The window goes into the table as its index.
  QTest::addColumn<int>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("ends");
  const struct {
    Window window;
    const char* control;
    bool ends;
  } rows[] = {
      {Window::Start, "Command2", true},       {Window::Main, "exit", true},
      {Window::Victory, "Command1", true},     {Window::Resignation, "Command1", true},
      {Window::Start, "Command1", false},      {Window::Main, "Command3", false},
      {Window::Government, "Command1", false}, {Window::Chooser, "Command1", false},
  };
  // Each row is named after its form and control, so a failing row shows which one.
  for (const auto& r : rows)
    QTest::addRow("Form%d/%s", formNumber(r.window), r.control)
        << index(r.window) << QString(r.control) << r.ends;
}

// What ends the program is seldom done, by a screen reader as by a click: the ending windows'
// only button, the start dialog's "Отмена" and the menu's "Выход".
void SoakWindowTest::theScreenReaderSeldomEndsTheProgram() {
  QFETCH(int, window);
  QFETCH(QString, control);
  QFETCH(bool, ends);
  // Uses the program's own queued dice; nothing in this test rolls.
  Program p;
  // Every window is marked shown so that each is made before its tree is searched.
  for (Window w : kWindows) p.game().window(w).shown = true;
  p.controller->refresh();
  const QAccessibleInterface* node = nodeNamed(
      QAccessible::queryAccessibleInterface(p.window(static_cast<Window>(window))), control);
  QVERIFY2(node, "a screen reader does not reach it");
  // leavesTheGame must judge the node as the row says: true for the four that end the program,
  // false for the others.
  QCOMPARE(leavesTheGame(node), ends);
}

}  // namespace valdara::test

// Creates the application and runs every slot of the test in order.
QTEST_MAIN(valdara::test::SoakWindowTest)
#include "soak_window_test.moc"
