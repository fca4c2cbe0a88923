// The game as a screen reader sees and works it: every text query answers, every action goes
// through the rules, things are named for what they are, and each action's news is spoken.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "ui/accessibility.h"
#include "ui_test_support.h"

namespace valdara::test {
namespace {

QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Fails the run, naming the query, when a query does not come back: a hang must not stall the
// test run for ever.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fprintf(stderr, "FAIL: a text query never returned: boundary %d at offset %d of a "
                                 "text of %d\n", boundary.load(), offset.load(), length.load());
            std::fflush(stderr);
            std::_Exit(3);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  std::atomic<int> boundary{-1}, offset{-1}, length{-1};

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Every query at every offset, 0 to the length, answers with a piece of the text that is where
// it says it is; what is wrong is returned.
QString queryEverywhere(QAccessibleTextInterface* text, Watchdog& watchdog) {
  const int length = text->characterCount();
  const QString all = text->text(0, length);
  watchdog.length = length;
  for (QAccessible::TextBoundaryType boundary : kBoundaries) {
    watchdog.boundary = boundary;
    for (int offset = 0; offset <= length; ++offset) {
      watchdog.offset = offset;
      int start = -2, end = -2;
      const QString at = text->textAtOffset(offset, boundary, &start, &end);
      const QString where =
          QStringLiteral("boundary %1 at %2 of \"%3\"").arg(boundary).arg(offset).arg(all);
      // After the last letter there is no letter: an empty piece, wherever it says it is.
      if (boundary == QAccessible::CharBoundary && offset == length && at.isEmpty()) continue;
      if (start < 0 || end < start || end > length || at != all.mid(start, end - start))
        return where + ": the piece is not where it says";
      const bool inside = start <= offset && (offset < end || (offset == length && end == length));
      if (!inside) return where + ": the piece does not hold the offset";
      if (boundary != QAccessible::CharBoundary && length > 0 && at.isEmpty())
        return where + ": an empty piece";
      for (bool after : {false, true}) {
        const QString next = after ? text->textAfterOffset(offset, boundary, &start, &end)
                                   : text->textBeforeOffset(offset, boundary, &start, &end);
        if (start >= 0 && (end > length || next != all.mid(start, end - start)))
          return where + (after ? ": the piece after" : ": the piece before") + " is wrong";
      }
    }
  }
  return {};
}

// Every text interface under the interface, the interface's own included.
void collectTexts(QAccessibleInterface* node, QList<QAccessibleInterface*>& texts) {
  if (node->textInterface()) texts << node;
  for (int i = 0; i < node->childCount(); ++i)
    if (QAccessibleInterface* child = node->child(i)) collectTexts(child, texts);
}


// What a screen reader is told of the news, as Qt hands it to the accessibility bridge: each
// event about a line that is no widget, as its kind and the line's words, "Focus: Месяц: 2".
class NewsListener {
 public:
  NewsListener() {
    heard_ = &lines_;
    // Qt passes events on only while the bridge says a screen reader listens; the public
    // QAccessible::setActive tells Qt's own observers and leaves the bridge as it was.
    bridge()->setActive(true);
    previous_ = QAccessible::installUpdateHandler(&hear);
  }
  ~NewsListener() {
    QAccessible::installUpdateHandler(previous_);
    bridge()->setActive(false);
    heard_ = nullptr;
  }
  NewsListener(const NewsListener&) = delete;
  NewsListener& operator=(const NewsListener&) = delete;

  // What was heard since the last call.
  QStringList take() { return std::exchange(lines_, {}); }

 private:
  static void hear(QAccessibleEvent* event) {
    QAccessibleInterface* line = event->accessibleInterface();
    if (!heard_ || !line || event->object()) return;
    *heard_ << QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(
                   event->type())) +
                   ": " + line->text(QAccessible::Name);
  }

  // What stands where a desktop's accessibility bridge would be; the offscreen platform has one
  // that tells no one.
  static QPlatformAccessibility* bridge() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }

  static inline QStringList* heard_ = nullptr;
  QStringList lines_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

// The first line heard otherwise than it should have been, both ways, readable in the log.
QString heardOtherwise(const QStringList& heard, const QStringList& expected) {
  for (qsizetype i = 0; i < std::max(heard.size(), expected.size()); ++i) {
    const QString got = heard.value(i, "(nothing)"), wanted = expected.value(i, "(nothing)");
    if (got != wanted)
      return QStringLiteral("line %1 heard:\n  %2\nexpected:\n  %3").arg(i).arg(got, wanted);
  }
  return {};
}
#define VALDARA_COMPARE_HEARD(heard, expected)                      \
  do {                                                              \
    const QString otherwise = heardOtherwise((heard), (expected)); \
    QVERIFY2(otherwise.isEmpty(), qPrintable(otherwise));           \
  } while (false)

void doAction(QObject* object, const QString& action) {
  QAccessibleInterface* i = accessible(object);
  QVERIFY(i && i->actionInterface());
  QVERIFY2(i->actionInterface()->actionNames().contains(action), qPrintable(action));
  i->actionInterface()->doAction(action);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { quietenExpectedWarnings(); }
  void everyTextAnswersEveryQuery_data();
  void everyTextAnswersEveryQuery();
  void movingByWordAtTheEndOfTheNameReadsTheWholeWord();
  void treatyBoxActionsAskTheGame();
  void actionsOnOtherControlsAreClicks();
  void editsOfTheNameBoxAreTyping();
  void thingsAreNamedForWhatTheyAre();
  void aTurnAnnouncesTheNewsAndTheFiguresThatChanged();
  void aBattleAnnouncesTheArmies();
  void newsOfATurnThatOpenedAWindowFollowsItsClosing();
  void tabReachesTheFiguresOnlyForAScreenReader();
  void theAcceptButtonSaysWhatItAccepts();
  void anImprovementReadsChosenOnlyWhenOkConfirmsIt();
};

void AccessibilityTest::everyTextAnswersEveryQuery_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("empty") << QString();
  QTest::newRow("one word") << QString("Игрок1");
  QTest::newRow("words and sentences") << QString("Вождь  народа. Второй,  третий!  ");
  QTest::newRow("blanks only") << QString("   ");
  QTest::newRow("emoji and marks")
      << QString("\U0001F468\u200D\U0001F469 Z\u0301\u0302a \U0001F1F1\U0001F1FB");
  QTest::newRow("right to left and newlines") << QString("\u202Eשלום\nمرحبا\r\nx");
  QTest::newRow("lone halves") << (QString(QChar(0xD83D)) + "a" + QChar(0xDE00));
}

// Every window of the game is built and shown, and every text in it is asked every question.
void AccessibilityTest::everyTextAnswersEveryQuery() {
  QFETCH(QString, name);
  Program p;
  p.control<QLineEdit>(Window::Start, "Text1")->setText(name);
  for (Window w : kWindows) p.game().window(w).shown = true;
  p.controller->refresh();
  Watchdog watchdog(std::chrono::seconds(20));
  int texts = 0;
  for (Window w : kWindows) {
    QList<QAccessibleInterface*> found;
    collectTexts(accessible(p.window(w)), found);
    for (QAccessibleInterface* text : found) {
      const QString wrong = queryEverywhere(text->textInterface(), watchdog);
      QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("Form%1: %2").arg(formNumber(w)).arg(wrong)));
      ++texts;
    }
  }
  QVERIFY(texts >= 1);  // the name box at least
}

// A screen reader reads the word at the caret; with the caret after the last letter that is
// the whole name, not the name without its last letter, and never a hang.
void AccessibilityTest::movingByWordAtTheEndOfTheNameReadsTheWholeWord() {
  Program p;
  auto* box = p.control<QLineEdit>(Window::Start, "Text1");
  box->setText("Игрок1");
  QAccessibleTextInterface* text = accessible(box)->textInterface();
  QVERIFY(text);
  Watchdog watchdog(std::chrono::seconds(20));
  int start = -1, end = -1;
  QCOMPARE(text->textAtOffset(6, QAccessible::WordBoundary, &start, &end), "Игрок1");
  QCOMPARE(start, 0);
  QCOMPARE(end, 6);
  QCOMPARE(text->textAtOffset(6, QAccessible::CharBoundary, &start, &end), QString());
  QCOMPARE(text->textBeforeOffset(6, QAccessible::CharBoundary, &start, &end), "1");
  box->setText("Вождь народа");
  QCOMPARE(text->textAtOffset(12, QAccessible::WordBoundary, &start, &end), "народа");
  QCOMPARE(text->textBeforeOffset(12, QAccessible::WordBoundary, &start, &end), " ");
  QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), "Вождь");
  QCOMPARE(text->textAfterOffset(2, QAccessible::WordBoundary, &start, &end), " ");
}

// Toggling a treaty box is asking for the treaty: a refused one stays unticked with the
// country's refusal, and a granted one is ticked by the game, with its points and reply, as a
// click would do.
void AccessibilityTest::treatyBoxActionsAskTheGame() {
  Program p;
  p.start();
  p.dice.push(3, 2);
  p.click(Window::Main, "Command2");
  p.click(Window::Chooser, "Picture5");
  QVERIFY(p.visible(Window::Poland));
  auto* friendship = p.control<QCheckBox>(Window::Poland, "Check3");
  const long long attitude = p.game().country(Country::Poland).attitude;
  p.game().country(Country::Poland).attitude = 0;
  p.controller->refresh();
  for (const QString& action : {QAccessibleActionInterface::toggleAction(),
                                QAccessibleActionInterface::pressAction()}) {
    doAction(friendship, action);
    QCOMPARE(friendship->checkState(), Qt::Unchecked);
    QVERIFY(!accessible(friendship)->state().checked);
    QCOMPARE(p.game().state.points, 200);
    QCOMPARE(p.text(Window::Poland, "Label9"), "Мы вас не любим!");
  }
  p.game().country(Country::Poland).attitude = attitude;
  p.controller->refresh();
  doAction(friendship, QAccessibleActionInterface::toggleAction());
  QCOMPARE(friendship->checkState(), Qt::Checked);
  QVERIFY(accessible(friendship)->state().checked);
  QVERIFY(accessible(friendship)->state().disabled);
  QCOMPARE(p.game().state.points, 215);
  QCOMPARE(p.text(Window::Poland, "Label9"),
           "Ладно, давайте улучшим отношения между нашими гос-ми.");
  // A box that cannot be used offers no action, and a forced one changes nothing.
  QVERIFY(!accessible(friendship)->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::toggleAction()));
  auto* ceasefire = p.control<QCheckBox>(Window::Poland, "Check1");
  accessible(ceasefire)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QCOMPARE(ceasefire->checkState(), Qt::Checked);
  QVERIFY(p.dice.empty() && !p.dice.unexpected);
}

// Pressing a button or toggling an option is the click, done at once; on a window that does
// not respond it does nothing.
void AccessibilityTest::actionsOnOtherControlsAreClicks() {
  Program p;
  p.start();
  p.dice.push(10, 5);
  p.dice.push(20, 2);
  doAction(p.control(Window::Main, "Command3"), QAccessibleActionInterface::pressAction());
  QCOMPARE(p.game().state.month, 2);
  doAction(p.control(Window::Main, "Command1"), QAccessibleActionInterface::pressAction());
  QVERIFY(p.visible(Window::Government));
  // The main window is inert behind the government window: its end of turn is refused.
  accessible(p.control(Window::Main, "Command3"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(p.game().state.month, 2);
  p.game().state.approval = 200;
  p.game().government.improveEnabled = true;
  p.controller->refresh();
  doAction(p.control(Window::Government, "Command6"), QAccessibleActionInterface::pressAction());
  QVERIFY(p.visible(Window::Improvement));
  auto* option = p.control<QAbstractButton>(Window::Improvement, "Option2");
  doAction(option, QAccessibleActionInterface::toggleAction());
  QCOMPARE(p.game().improvement.markedOption, 2);
  QVERIFY(option->isChecked());
  // Choosing an option enables "ОК".
  QVERIFY(p.control(Window::Improvement, "Command1")->isEnabled());
  QVERIFY(p.dice.empty() && !p.dice.unexpected);
}

// Text set, inserted, replaced or deleted through the name box's interface is the player's
// name, as typed text would be; once the game has started the box takes no more edits.
void AccessibilityTest::editsOfTheNameBoxAreTyping() {
  Program p;
  auto* box = p.control<QLineEdit>(Window::Start, "Text1");
  QAccessibleInterface* i = accessible(box);
  QVERIFY(i->editableTextInterface());
  i->setText(QAccessible::Value, "Вождь");
  QCOMPARE(p.game().playerName, "Вождь");
  i->editableTextInterface()->insertText(5, " народа");
  QCOMPARE(p.game().playerName, "Вождь народа");
  i->editableTextInterface()->replaceText(0, 5, "Друг");
  QCOMPARE(p.game().playerName, "Друг народа");
  i->editableTextInterface()->deleteText(4, 100);
  QCOMPARE(p.game().playerName, "Друг");
  QCOMPARE(box->text(), "Друг");
  p.start();
  i->setText(QAccessible::Value, "Другой");
  QCOMPARE(p.game().playerName, "Друг");
  QCOMPARE(box->text(), "Друг");
}

void AccessibilityTest::thingsAreNamedForWhatTheyAre() {
  Program p;
  p.control<QLineEdit>(Window::Start, "Text1")->setText("Игрок1");
  p.start();
  for (Window w : kWindows) p.game().window(w).shown = true;
  p.game().victory.playerName = "Игрок1";
  p.controller->refresh();
  const struct {
    Window window;
    const char* control;  // nullptr: the window itself
    const char* name;
    const char* description;  // nullptr: not checked
  } cases[] = {
      {Window::Main, nullptr, "Valdara v2.0 - Игрок1", nullptr},
      {Window::Chooser, nullptr, "Дипломатия", nullptr},
      {Window::Estonia, nullptr, "Эстония", nullptr},
      {Window::Usa, nullptr, "США", nullptr},
      {Window::BattleEstonia, nullptr, "Война: Эстония", nullptr},
      {Window::BattleBelarus, nullptr, "Война: Беларусь", nullptr},
      {Window::Un, nullptr, "ООН", nullptr},
      {Window::Resignation, nullptr, "Отставка", nullptr},
      {Window::Help, nullptr, "Помощь", nullptr},
      {Window::Main, "Label5", "Очки: 200", nullptr},
      {Window::Main, "Label16", "Месяц: 1", nullptr},
      {Window::Main, "Label3", "Год: 2001", nullptr},
      {Window::Main, "Label18", "Войска: 2", nullptr},
      {Window::Main, "Command6", "Эстония: Война", "Вторжение ваших войск на территорию Эстонии."},
      {Window::Government, "Label5", "Очки за 1 ход: 0", nullptr},
      {Window::Government, "Command5", "Принять выбранную форму правления: Республика", nullptr},
      {Window::BattleEstonia, "Label5", "Армий Латвии: 0", nullptr},
      {Window::BattleEstonia, "Label6", "Армий Эстонии: 2", nullptr},
      {Window::BattleLithuania, "Label6", "Армий Литвы: 3", nullptr},
      {Window::Chooser, "Picture5", "Польша",
       "Нажмите сюда, чтобы установить дипломатию с Польшей"},
      {Window::Un, "Picture3", "Россия", nullptr},
      {Window::Poland, "Label6", "Хорошее отношение(% от народа): 71", nullptr},
  };
  for (const auto& c : cases) {
    QObject* object = c.control ? p.control(c.window, c.control) : p.window(c.window);
    QVERIFY2(object, c.control);
    QAccessibleInterface* i = accessible(object);
    const QString where = QStringLiteral("Form%1/%2").arg(formNumber(c.window)).arg(c.control);
    QVERIFY2(i->text(QAccessible::Name) == c.name,
             qPrintable(where + " reads " + i->text(QAccessible::Name)));
    if (c.description)
      QVERIFY2(i->text(QAccessible::Description) == c.description,
               qPrintable(where + " is described as " + i->text(QAccessible::Description)));
  }
  // What is drawn stays as it was: the names are never shown.
  QCOMPARE(p.text(Window::Main, "Label5"), "200");
  QCOMPARE(p.window(Window::Un)->windowTitle(), "Neo");
  QCOMPARE(accessible(p.window(Window::Un))->role(), QAccessible::Dialog);
  QCOMPARE(accessible(p.window(Window::Main))->role(), QAccessible::Window);
  QCOMPARE(accessible(p.control(Window::Poland, "Check1"))->role(), QAccessible::CheckBox);
  // The ending windows read their words as sentences.
  QCOMPARE(accessible(p.control(Window::Resignation, "Label3"))->text(QAccessible::Name),
           "Киллер продержался у власти 0 год(а)");
  QCOMPARE(accessible(p.control(Window::Resignation, "Label2"))->text(QAccessible::Name),
           QString());
  QCOMPARE(accessible(p.control(Window::Victory, "Label1"))->text(QAccessible::Name),
           "Примите поздравления от ООН! Игрок1 выиграл!!!");
  for (const char* part : {"Label2", "Label3"})
    QCOMPARE(accessible(p.control(Window::Victory, part))->text(QAccessible::Name), QString());
  // A heading read with its value is not read again on its own.
  QCOMPARE(accessible(p.control(Window::Main, "Label4"))->text(QAccessible::Name), QString());
  QCOMPARE(p.text(Window::Main, "Label4"), "Очки:");
}

// The first turn's summary, as the rules write it with the event die at 5 and no anarchy.
constexpr const char* kFirstTurnNews =
    "Оппозизия потихоньку одерживает над вами вверх!*Наша дипломатия оставляет желать "
    "лучшего*Наши войска не имеют достаточной подготовки!*Не все граждане страны имеют "
    "достаточное образование!";

// The summary of a new game.
constexpr const char* kOpeningSummary =
    "Сводка: Вы и ваши миротворческие силы пришли к власти. Как только очков у вас становиться "
    "меньше 0, вы проигрываете, а если больше 1000, то выигрываете и становитесь лучшим "
    "правителем Латвии. Если к 2010 году вы не наберёте нужных для победы очков, то это будет "
    "считаться как поражение. Задача: Набрать как можно больше очков за время которое вам "
    "отделено для власти.";
// What the three neighbours, all conquered, pay in a button turn.
constexpr const char* kIncomeNews =
    "*Эстонские территории приносят нам небольшой доход!*Беларусские территории приносят нам "
    "небольшую прибыль!*Литовсие территории приносят нам небольшой доход!";

// The news of a turn is said in the window that has the keyboard: the summary first, then each
// figure that changed, with its heading.
void AccessibilityTest::aTurnAnnouncesTheNewsAndTheFiguresThatChanged() {
  Program p;
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  main->activateWindow();
  QVERIFY(holdsKeyboard(main));
  QWidget* endTurn = p.control(Window::Main, "Command3");
  endTurn->setFocus();
  NewsListener listener;
  p.dice.push(10, 5);
  p.dice.push(20, 2);
  QTest::keyClick(endTurn, Qt::Key_Space);
  VALDARA_COMPARE_HEARD(listener.take(),
                        QStringList{QString("Focus: Сообщения: ") + kFirstTurnNews +
                                    ". Месяц: 2. Очки: 190. Оценка одобрения: 98"});
  // The news takes no keyboard and changes no description: the tool tip stays.
  QCOMPARE(QApplication::focusWidget(), endTurn);
  QCOMPARE(endTurn->accessibleDescription(), "Закончит ход.");
  QVERIFY(p.diceSpent());
}

void AccessibilityTest::aBattleAnnouncesTheArmies() {
  Program p;
  p.start();
  p.click(Window::Main, "Command6");
  ui::GameWindow* battle = p.window(Window::BattleEstonia);
  battle->activateWindow();
  QVERIFY(holdsKeyboard(battle));
  NewsListener listener;
  p.dice.push(5, 5);
  p.dice.push(5, 1);
  QTest::keyClick(battle->focusWidget(), Qt::Key_Space);
  VALDARA_COMPARE_HEARD(listener.take(), QStringList{"Focus: Армий Эстонии: 1"});
  p.dice.push(5, 1);
  p.dice.push(5, 5);
  QTest::keyClick(battle->focusWidget(), Qt::Key_Space);
  VALDARA_COMPARE_HEARD(listener.take(), QStringList{"Focus: Армий Латвии: 1"});
  // The last exchange closes the window: its news waits for the map, which takes the keyboard.
  p.dice.push(5, 5);
  p.dice.push(5, 1);
  QTest::keyClick(battle->focusWidget(), Qt::Key_Space);
  QVERIFY(!p.visible(Window::BattleEstonia));
  QVERIFY(holdsKeyboard(p.window(Window::Main)));
  QStringList heard;
  QTRY_VERIFY(!(heard += listener.take()).isEmpty());
  VALDARA_COMPARE_HEARD(heard, QStringList{QString("Focus: Армий Эстонии: 0. Сообщения: ") +
                                           kOpeningSummary +
                                           "*Dievs Sveti Latviju... Войска Латвийской Республики "
                                           "захватили Эстонию.. Очки: 300. Работа оппозиции: 0. "
                                           "Войска: 1. Эстония: Владения ЛР"});
  QVERIFY(p.diceSpent());
}

// A turn that summons to the UN opens its window, which is read as it opens: the turn's news
// waits, and is said after the news of the verdict, as the figures stand then.
void AccessibilityTest::newsOfATurnThatOpenedAWindowFollowsItsClosing() {
  Program p;
  // Set before the map is up, so that none of it is news.
  GameState& s = p.game().state;
  s.conquests = 3;
  s.warButtonEnabled = {false, false, false};
  // Too cool towards us for the friendship that the verdict clears to be concluded again: the
  // verdict costs 20 points, net.
  p.game().country(Country::Usa).attitude = 40;
  p.start();
  NewsListener listener;
  p.dice.push(10, 5);
  p.dice.push(20, 2);
  p.click(Window::Main, "Command3");
  QVERIFY(p.visible(Window::Un));
  // Nothing is said as the window opens; the news is held in it as its last line, read with the
  // window's own words.
  const QString turnNews = QString("Сообщения: ") + kFirstTurnNews + kIncomeNews +
                           ". Месяц: 2. Очки: 212. Оценка одобрения: 98";
  VALDARA_COMPARE_HEARD(listener.take(), QStringList{"ObjectCreated: " + turnNews});
  ui::GameWindow* un = p.window(Window::Un);
  QAccessibleInterface* window = accessible(un);
  const int lines = window->childCount();
  QAccessibleInterface* last = window->child(lines - 1);
  QVERIFY(last && !last->object());
  QCOMPARE(last->text(QAccessible::Name), turnNews);
  QCOMPARE(window->indexOfChild(last), lines - 1);
  QCOMPARE(last->parent(), window);
  un->activateWindow();
  QVERIFY(holdsKeyboard(un));
  QTest::keyClick(un->focusWidget(), Qt::Key_Space);
  QVERIFY(!p.visible(Window::Un));
  QVERIFY(holdsKeyboard(p.window(Window::Main)));
  QStringList heard;
  QTRY_VERIFY((heard += listener.take()).size() >= 2);
  QCOMPARE(window->childCount(), lines - 1);
  VALDARA_COMPARE_HEARD(heard, (QStringList{"ObjectDestroyed: " + turnNews,
                                            QString("Focus: Сообщения: ") + kFirstTurnNews +
                                                kIncomeNews +
                                                "*Вас вызвали в ООН. В итоге отношения с "
                                                "Россией и США попортились!. Очки: 192. Месяц: 2. "
                                                "Оценка одобрения: 98"}));
  QVERIFY(p.diceSpent());
}

// The names of the widgets that Tab walks through from the window's focus, once round.
QStringList tabChain(ui::GameWindow* window) {
  window->activateWindow();
  if (!holdsKeyboard(window)) return {"the window is not active"};
  QStringList chain;
  QWidget* first = QApplication::focusWidget();
  QWidget* at = first;
  do {
    chain << (at ? at->objectName() : QString("nothing"));
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
  } while (at && at != first && chain.size() < 40);
  return chain;
}

// With a screen reader the summary and the figures join the Tab chain after the controls, in
// the order the eye reads them; without one Tab walks the controls alone.
void AccessibilityTest::tabReachesTheFiguresOnlyForAScreenReader() {
  Program p;
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  p.control(Window::Main, "Command1")->setFocus();
  const QStringList controls = {"Command1", "Command2", "Command3",
                                "Command6", "Command4", "Command5"};
  QCOMPARE(tabChain(main), controls);
  QAccessible::setActive(true);
  const QStringList withFigures = tabChain(main);
  QAccessible::setActive(false);
  const QStringList figures = {"Label1", "Label16", "Label3", "Label5",
                               "Label7", "Label9",  "Label12", "Label18"};
  QCOMPARE(withFigures, controls + figures);
  QCOMPARE(tabChain(main), controls);
  // The government window's profile comes after its buttons, and the keyboard goes to the
  // first button as the window opens.
  QAccessible::setActive(true);
  p.click(Window::Main, "Command1");
  ui::GameWindow* government = p.window(Window::Government);
  government->activateWindow();
  QVERIFY(holdsKeyboard(government));
  const QString first = QApplication::focusWidget()->objectName();
  const QStringList profile = tabChain(government);
  QAccessible::setActive(false);
  QCOMPARE(first, "Command1");
  QCOMPARE(profile, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5",
                                 "Label2", "Label5", "Label7", "Label9", "Label11", "Label13",
                                 "Label21"}));
}

// The accept button shows only its caption; a listener hears which form it puts in force, in
// each state of the choice, anarchy's included.
void AccessibilityTest::theAcceptButtonSaysWhatItAccepts() {
  Program p;
  p.start();
  const auto acceptReads = [&p] {
    return accessible(p.control(Window::Government, "Command5"))->text(QAccessible::Name);
  };
  p.click(Window::Main, "Command1");
  QCOMPARE(acceptReads(), "Принять выбранную форму правления: Республика");
  p.click(Window::Government, "Command4");
  QCOMPARE(acceptReads(), "Принять выбранную форму правления: Демократия");
  p.click(Window::Government, "Command5");
  QCOMPARE(acceptReads(), "Закрыть: Демократия");
  p.dice.push(10, 5);
  p.dice.push(20, 1);
  p.click(Window::Main, "Command3");
  QCOMPARE(p.game().state.government, Government::Anarchy);
  QCOMPARE(acceptReads(), "Принять новую форму правления: Анархия");
  p.click(Window::Main, "Command1");
  p.click(Window::Government, "Command1");
  QCOMPARE(acceptReads(), "Принять новую форму правления: Коммунизм");
  QCOMPARE(p.control<QAbstractButton>(Window::Government, "Command5")->text(),
           "Принять новую форму правления");
  QVERIFY(p.diceSpent());
}

// The first option is marked from the start and the last use's option stays marked, but "ОК"
// confirms nothing until an option is clicked: till then no option reads as chosen.
void AccessibilityTest::anImprovementReadsChosenOnlyWhenOkConfirmsIt() {
  Program p;
  p.start();
  const auto chosen = [&p] {
    QStringList names;
    for (const char* id : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
      QAccessibleInterface* option = accessible(p.control(Window::Improvement, id));
      if (option->state().checked) names << option->text(QAccessible::Name);
    }
    return names;
  };
  const auto openImprovement = [&p] {
    p.game().state.approval = 151;
    p.controller->refresh();
    p.click(Window::Main, "Command1");
    p.click(Window::Government, "Command6");
    QVERIFY(p.visible(Window::Improvement));
  };
  openImprovement();
  QVERIFY(p.control<QAbstractButton>(Window::Improvement, "Option1")->isChecked());
  QVERIFY(!p.control(Window::Improvement, "Command1")->isEnabled());
  QCOMPARE(chosen(), QStringList());
  doAction(p.control(Window::Improvement, "Option1"), QAccessibleActionInterface::toggleAction());
  QCOMPARE(chosen(), QStringList{"Дипломатию"});
  doAction(p.control(Window::Improvement, "Option4"), QAccessibleActionInterface::pressAction());
  QCOMPARE(chosen(), QStringList{"Образование"});
  p.click(Window::Improvement, "Command1");
  p.click(Window::Government, "Command5");
  // The second use: "Образование" still marked, "ОК" enabled, but nothing chosen.
  openImprovement();
  QVERIFY(p.control<QAbstractButton>(Window::Improvement, "Option4")->isChecked());
  QVERIFY(p.control(Window::Improvement, "Command1")->isEnabled());
  QCOMPARE(chosen(), QStringList());
  p.click(Window::Improvement, "Option2");
  QCOMPARE(chosen(), QStringList{"Войска"});
}

}  // namespace valdara::test

QTEST_MAIN(valdara::test::AccessibilityTest)
#include "accessibility_test.moc"
