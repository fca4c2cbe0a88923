// Which rule each control calls. A row names a control of a window (a button, flag, box or option
// clicked, a menu item chosen, a key pressed, the window's close box) and the rule it must call.
// The test brings the window up in a game where every rule of that window changes something of
// its own, sends the player's input, and runs the row's rule on a copy of the same game with dice
// that throw alike: both games must come out the same. So a control wired to another rule, or
// to none, or a key bound to the wrong variant of a rule shows, though the windows would still
// show the game faithfully.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/endings.h"
#include "core/shell.h"
#include "core/windows.h"
#include "play/commands.h"
#include "ui/language.h"
#include "ui_test_support.h"

namespace valdara::test {
namespace {

// The same face for every die of one size, and a note of every die thrown, so that the window
// and the copy throw alike and a rule that throws other dice shows.
class SameDice final : public Dice {
 public:
  int roll(int faces) override {
    thrown.push_back(faces);
    switch (faces) {
      case 10: return 3;  // the UN's praise: a turn changes the ratings too
      case 20: return 2;  // no anarchy
      case 3: return 1;   // the mood that grants a union and refuses a unification
      default: return 3;  // a battle's dice tie: we lose an army
    }
  }
  std::vector<int> thrown;
};

enum class Input { Click, MenuItem, Key, CloseBox, Typing };

struct Binding {
  Window window;
  Input input;
  QString control;  // object name of the control or the menu item; the text typed
  QKeyCombination key;
  std::optional<Move> move;  // none: the input must change nothing
  std::function<void(Game&)> tweak;  // what this row needs beyond the common game
};

// Ceasefire and peace are in force for good, and so is friendship with Estonia and Lithuania:
// those boxes never respond to the player.
bool boxAnswers(Country c, Rung r) {
  if (r == Rung::Ceasefire || r == Rung::Peace) return false;
  return r != Rung::Friendship || (c != Country::Estonia && c != Country::Lithuania);
}

// A game in which every rule of every window has something to do: the last month of 2009 (the
// button turn resigns, the menu turn does not), a strong army, approval for an improvement, and
// every partner far past its thresholds with every box it can have open.
void prepare(Game& g) {
  g.state.month = 11;
  g.state.year = 2009;
  g.state.points = 500;
  g.state.approval = 200;
  g.state.troops = 7;
  g.government.improveEnabled = true;
  g.improvement.improvementChoice = 0;
  for (Country c : kCountries) {
    g.country(c).attitude = 250;
    g.country(c).mood = 1;
    if (boxAnswers(c, Rung::Friendship)) g.box(c, Rung::Friendship) = {BoxValue::Unticked, true};
    g.box(c, Rung::Union).enabled = true;
    g.box(c, Rung::Unification).enabled = true;
  }
  for (Front f : kFronts) g.battle(f).ourArmies = 7;
}

// Puts the window up as the game's flow would leave it.
void bringUp(Game& g, Window w) {
  if (w == Window::Start) return;
  startGame(g);
  switch (w) {
    case Window::Main: return;
    case Window::Improvement:
      openChild(g, Window::Government);
      openChild(g, Window::Improvement, Window::Government);
      return;
    case Window::Victory: showVictory(g); return;
    case Window::Resignation: showResignation(g, ResignationKind::Turn); return;
    default: openChild(g, w); return;
  }
}

QString describe(const Binding& b) {
  const QString form = QStringLiteral("Form%1").arg(formNumber(b.window));
  switch (b.input) {
    case Input::Click: return "click " + form + "/" + b.control;
    case Input::MenuItem: return "menu item " + form + "/" + b.control;
    case Input::Key: return "key " + QKeySequence(b.key).toString() + " on " + form;
    case Input::CloseBox: return "close box of " + form;
    case Input::Typing: return "typing \"" + b.control + "\" into " + form;
  }
  return form;
}

std::vector<Binding> bindings() {
  std::vector<Binding> rows;
  using Tweak = std::function<void(Game&)>;
  const auto click = [&rows](Window w, const char* id, std::optional<Move> move,
                             Tweak tweak = {}) {
    rows.push_back({w, Input::Click, id, {}, std::move(move), std::move(tweak)});
  };
  const auto menu = [&rows](Window w, const char* id, Move move) {
    rows.push_back({w, Input::MenuItem, id, {}, std::move(move), {}});
  };
  const auto key = [&rows](Window w, QKeyCombination k, Move move) {
    rows.push_back({w, Input::Key, {}, k, std::move(move), {}});
  };
  const auto closeBox = [&rows](Window w, std::optional<Move> move = {}) {
    rows.push_back({w, Input::CloseBox, {}, {}, std::move(move), {}});
  };
  const Move buttonTurn{Command::EndTurn, index(TurnKind::Button)};
  const Move menuTurn{Command::EndTurn, index(TurnKind::Menu)};

  rows.push_back({Window::Start, Input::Typing, "Ж", {}, Move{Command::SetName, 0, 0, "Ж"}, {}});
  click(Window::Start, "Command1", Move{Command::StartGame});
  click(Window::Start, "Command2", Move{Command::CancelStart});
  closeBox(Window::Start, Move{Command::CancelStart});

  click(Window::Main, "Command1", Move{Command::OpenGovernment});
  click(Window::Main, "Command2", Move{Command::OpenDiplomacy});
  click(Window::Main, "Command3", buttonTurn);
  click(Window::Main, "Command6", Move{Command::OpenBattle, index(Front::Estonia)});
  click(Window::Main, "Command4", Move{Command::OpenBattle, index(Front::Lithuania)});
  click(Window::Main, "Command5", Move{Command::OpenBattle, index(Front::Belarus)});
  menu(Window::Main, "eturn", menuTurn);
  menu(Window::Main, "exit", {Command::ExitGame});
  menu(Window::Main, "diplomac", {Command::OpenDiplomacy});
  menu(Window::Main, "cgovern", {Command::OpenGovernment});
  menu(Window::Main, "help1", {Command::OpenHelp});
  menu(Window::Main, "about", {Command::OpenAbout});
  menu(Window::Main, "history", {Command::OpenHistory});
  key(Window::Main, Qt::Key_F5, menuTurn);
  key(Window::Main, Qt::CTRL | Qt::Key_Q, {Command::ExitGame});
  key(Window::Main, Qt::Key_F6, {Command::OpenDiplomacy});
  key(Window::Main, Qt::Key_F7, {Command::OpenGovernment});
  key(Window::Main, Qt::Key_F1, {Command::OpenHelp});
  key(Window::Main, Qt::Key_F2, {Command::OpenAbout});
  key(Window::Main, Qt::Key_F8, {Command::OpenHistory});
  closeBox(Window::Main, Move{Command::CloseMainWindow});

  const Form forms[] = {Form::Communism, Form::NeoNazism, Form::Monarchy, Form::Democracy};
  for (int i = 0; i < kFormCount; ++i) {
    const QByteArray id = "Command" + QByteArray::number(i + 1);
    click(Window::Government, id, Move{Command::PickGovernment, index(forms[i])});
  }
  click(Window::Government, "Command5", Move{Command::AcceptGovernment});
  click(Window::Government, "Command6", Move{Command::OpenImprovement});
  menu(Window::Government, "close", {Command::CloseGovernment});
  key(Window::Government, Qt::Key_F3, {Command::CloseGovernment});
  closeBox(Window::Government);

  for (int code = 1; code <= 5; ++code) {
    const QByteArray id = "Option" + QByteArray::number(code);
    click(Window::Improvement, id, Move{Command::ChooseImprovement, code});
  }
  click(Window::Improvement, "Command1", Move{Command::ConfirmImprovement}, [](Game& g) {
    g.improvement.improvementChoice = 2;
    g.improvement.okEnabled = true;
  });
  closeBox(Window::Improvement);

  const std::pair<const char*, Country> flags[] = {
      {"Picture1", Country::Estonia}, {"Picture2", Country::Lithuania},
      {"Picture9", Country::Belarus}, {"Picture4", Country::Ukraine},
      {"Picture8", Country::GreatBritain}, {"Picture3", Country::Russia},
      {"Picture7", Country::Usa},     {"Picture5", Country::Poland}};
  for (const auto& [flag, c] : flags)
    click(Window::Chooser, flag, Move{Command::VisitCountry, index(c)});
  click(Window::Chooser, "Command1", Move{Command::CloseChooser});
  closeBox(Window::Chooser);

  for (Country c : kCountries) {
    const Window w = countryWindow(c);
    for (int r = 0; r < kRungCount; ++r) {
      const QByteArray id = "Check" + QByteArray::number(r + 1);
      if (boxAnswers(c, static_cast<Rung>(r)))
        click(w, id, Move{Command::ClickTreatyBox, index(c), r});
      else
        click(w, id, std::nullopt);
    }
    click(w, "Command1", Move{Command::LeaveCountry, index(c)});
    closeBox(w);
  }

  for (Front f : kFronts) {
    click(battleWindow(f), "Command1", Move{Command::BattleStep, index(f)});
    closeBox(battleWindow(f));
  }
  click(Window::Un, "Command1", Move{Command::AcceptSummons},
        [](Game& g) { g.state.conquests = 3; });
  closeBox(Window::Un);
  click(Window::Help, "Command1", Move{Command::CloseHelp});
  closeBox(Window::Help);

  click(Window::History, "Command1", Move{Command::CloseHistory});
  key(Window::History, Qt::Key_Escape, {Command::CloseHistory});
  closeBox(Window::History);
  click(Window::About, "Command1", Move{Command::CloseAbout});
  closeBox(Window::About);
  click(Window::Victory, "Command1", Move{Command::QuitFromEnding, index(Window::Victory)});
  closeBox(Window::Victory);
  key(Window::Victory, Qt::Key_F8, {Command::OpenHistory});
  click(Window::Resignation, "Command1",
        Move{Command::QuitFromEnding, index(Window::Resignation)});
  closeBox(Window::Resignation);
  key(Window::Resignation, Qt::Key_F8, {Command::OpenHistory});
  return rows;
}

// Shortcuts answer only in the active window, as on a desktop.
bool activate(QWidget* window) {
  window->activateWindow();
  QApplication::setActiveWindow(window);
  return holdsKeyboard(window);
}

}  // namespace

class Bindings : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quietenExpectedWarnings(); }

  // A command of the table that no control posts is a rule the player cannot reach. The language
  // menu's, which remakes every window, has tests of its own (language_test).
  void everyCommandHasAControl() {
    for (const CommandInfo& c : commands()) {
      if (c.command == Command::ChangeLanguage) continue;
      bool bound = false;
      for (const Binding& b : bindings()) bound = bound || (b.move && b.move->command == c.command);
      QVERIFY2(bound, c.name);
    }
  }

  void everyControlCallsItsRule_data() {
    QTest::addColumn<int>("row");
    const std::vector<Binding> rows = bindings();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
      QTest::newRow(qPrintable(describe(rows[i]))) << i;
  }

  void everyControlCallsItsRule() {
    QFETCH(int, row);
    const Binding b = bindings()[row];
    if (b.input == Input::Key) VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();

    SameDice windowDice;
    Program p(&windowDice);
    prepare(p.game());
    bringUp(p.game(), b.window);
    if (b.tweak) b.tweak(p.game());
    p.controller->refresh();
    ui::GameWindow* window = p.window(b.window);
    QVERIFY2(window && window->isVisible(), "the window is not up");

    SameDice copyDice;
    Session expected(p.game(), copyDice, ui::gameLanguages());
    const Game before = p.game();
    const bool works = b.move && apply(expected, *b.move);
    if (b.move) {
      QVERIFY2(works, "the move does not take in this game");
      QVERIFY2(!(expected == before), "the move changes nothing in this game");
    }

    send(p, b, window);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(p.game() == expected, b.move ? "the game is not what the move makes of it"
                                          : "the input changed the game");
    QCOMPARE(windowDice.thrown, copyDice.thrown);
  }

 private:
  static void send(Program& p, const Binding& b, ui::GameWindow* window) {
    switch (b.input) {
      case Input::Click: {
        QWidget* control = p.control(b.window, qPrintable(b.control));
        QVERIFY2(control, "no such control");
        QTest::mouseClick(control, Qt::LeftButton);
        return;
      }
      case Input::MenuItem: {
        auto* item = window->findChild<QAction*>(b.control);
        QVERIFY2(item, "no such menu item");
        item->trigger();
        return;
      }
      case Input::Key:
        QVERIFY(activate(window));
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, b.key.key(),
                        b.key.keyboardModifiers());
        return;
      case Input::CloseBox:
        window->close();
        return;
      case Input::Typing: {
        auto* box = p.control<QLineEdit>(Window::Start, "Text1");
        QVERIFY(box);
        box->selectAll();
        // A Cyrillic letter has no key code of its own: it comes as the text of a key.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, b.control, Qt::NoModifier);
        return;
      }
    }
  }
};

}  // namespace valdara::test

QTEST_MAIN(valdara::test::Bindings)
#include "bindings_test.moc"
