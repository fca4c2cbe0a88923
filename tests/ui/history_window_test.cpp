// The history window: F8 after a few turns shows one table row a turn, the chart and the
// selected turn's deeds; the keyboard alone moves through it and leaves it; it fits small and
// dense screens; it opens over the ending windows; "Сохранить..." writes a PNG and a CSV, both
// or neither; the chart's data is what the game did; and the points label explains the last turn.
#include <QFileDialog>
#include <QGraphicsView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "turn/turn.h"
#include "ui/gamewindow.h"
#include "ui/historychartdata.h"
#include "ui/historywindow.h"
#include "ui_test_support.h"
#include "war/war.h"

using valdara::Window;
using valdara::test::Program;
using Column = valdara::ui::HistoryTable::Column;

class HistoryWindowTest : public QObject {
  Q_OBJECT

  // Quiet button turns: no event, no anarchy.
  static void playTurns(Program& p, int turns) {
    for (int i = 0; i < turns; ++i) {
      p.dice.push(10, 5);
      p.dice.push(20, 2);
      p.click(Window::Main, "Command3");
    }
  }

  // A key goes to the control that has the keyboard, in the window that has it, as on a desktop.
  static void press(Program& p, Window id, int key,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = p.window(id);
    QVERIFY(w);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(valdara::test::holdsKeyboard(w));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w ? focus : w, static_cast<Qt::Key>(key),
                    modifiers);
  }

  static QString cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
  }

  // Answers every modal window while it is up: a file dialog with the path, a question about
  // replacing files with the given answer, a message box by reading it.
  void answerDialogs(const QString& path, QString* message,
                     QMessageBox::StandardButton replace = QMessageBox::Yes) {
    answering_ = std::make_unique<QTimer>();
    connect(answering_.get(), &QTimer::timeout, [this, path, message, replace] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        startedIn_ = dialog->directory().absolutePath();
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
        return;
      }
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box && box->objectName() == "replaceQuestion") {
        *message = box->text();
        box->button(replace)->click();
        return;
      }
      if (box) *message = box->text();
      modal->close();
    });
    answering_->start(5);
  }

  std::unique_ptr<QTimer> answering_;
  QString startedIn_;

 private slots:
  void init() { QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false); }

  void f8ShowsOneRowATurnAndOkClosesIt() {
    Program p;
    p.start();
    playTurns(p, 3);
    press(p, Window::Main, Qt::Key_F8);
    QVERIFY(p.visible(Window::History));
    QVERIFY(!p.window(Window::Main)->isEnabled());
    QVERIFY(p.window(Window::History)->windowFlags() & Qt::FramelessWindowHint);
    auto* table = p.control<QTableView>(Window::History, "Table1");
    QVERIFY(table);
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(cell(table, 0, Column::Turn), QString("1"));
    QCOMPARE(cell(table, 0, Column::Months), QString("2001-01 → 2001-02"));
    QCOMPARE(cell(table, 2, Column::Months), QString("2001-03 → 2001-04"));
    QCOMPARE(cell(table, 0, Column::Points), QString("190"));
    QCOMPARE(cell(table, 2, Column::Points), QString("170"));
    QCOMPARE(cell(table, 0, Column::Change), QString("−10"));
    QCOMPARE(cell(table, 0, Column::Opposition), QString("−2"));
    QCOMPARE(cell(table, 0, Column::Approval), QString("98"));
    QCOMPARE(cell(table, 0, Column::Government), QString("Республика"));
    QVERIFY(table->isColumnHidden(Column::Breakdown));
    // The last turn is selected and its deeds are read below the table.
    QCOMPARE(table->currentIndex().row(), 2);
    QCOMPARE(p.text(Window::History, "Label3"),
             QString("Ход 3: 2001-03 → 2001-04\nНизко: дипломатия, войска, образование\n"
                     "−20 Каждый ход\n+12 Оценки работы правительства\n−2 Работа оппозиции"));
    QWidget* chart = p.control(Window::History, "historyChart");
    QVERIFY2(chart, "the chart library was not loaded");
    QCOMPARE(chart->accessibleName(), QString("График истории"));
    QVERIFY(!p.control(Window::History, "Label2")->isVisible());
    p.click(Window::History, "Command1");
    QVERIFY(!p.visible(Window::History));
    QVERIFY(p.window(Window::Main)->isEnabled());
    // Opened again after another turn, it shows that turn too, from the table's left edge.
    playTurns(p, 1);
    press(p, Window::Main, Qt::Key_F8);
    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(table->horizontalScrollBar()->value(), 0);
    QVERIFY(p.diceSpent());
  }

  // From wherever the keyboard is in the window, Tab and Shift+Tab reach "ОК" within a few
  // presses; arrow keys stay in the table; Escape and Alt with the mnemonic close the window.
  void theKeyboardMovesThroughAndLeaves_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* start : {"historyChart", "Table1", "Text1", "Command2", "Command1"}) {
      QTest::addRow("Tab from %s", start) << QString(start) << int(Qt::Key_Tab) << 0;
      QTest::addRow("Shift+Tab from %s", start)
          << QString(start) << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    }
  }
  void theKeyboardMovesThroughAndLeaves() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program p;
    p.start();
    playTurns(p, 2);
    press(p, Window::Main, Qt::Key_F8);
    QWidget* from = p.control(Window::History, qPrintable(start));
    QVERIFY(from);
    from->setFocus(Qt::OtherFocusReason);
    QWidget* ok = p.control(Window::History, "Command1");
    // Five stops in all: the chart, the table, the deeds, "Сохранить..." and "ОК".
    int presses = 0;
    do {
      press(p, Window::History, key, Qt::KeyboardModifiers(modifiers));
      ++presses;
    } while (QApplication::focusWidget() != ok && presses < 5);
    QCOMPARE(QApplication::focusWidget(), ok);
    press(p, Window::History, Qt::Key_Escape);
    QVERIFY(!p.visible(Window::History));
    QVERIFY(p.window(Window::Main)->isEnabled());
  }

  void arrowsStayInTheTableAndTheMnemonicCloses() {
    Program p;
    p.start();
    playTurns(p, 2);
    press(p, Window::Main, Qt::Key_F8);
    auto* table = p.control<QTableView>(Window::History, "Table1");
    table->setFocus(Qt::OtherFocusReason);
    press(p, Window::History, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentIndex().row(), 0);
    QCOMPARE(p.text(Window::History, "Label3").section('\n', 0, 0),
             QString("Ход 1: 2001-01 → 2001-02"));
    // The way out is read to a screen reader with the window.
    QCOMPARE(p.window(Window::History)->accessibleDescription(),
             QString("Tab переходит между графиком, таблицей и кнопками; Escape или «ОК» "
                     "закрывает окно."));
    QCOMPARE(p.control<QPushButton>(Window::History, "Command1")->text(), QString("&ОК"));
    QTest::sendKeyEvent(QTest::Click, p.window(Window::History), static_cast<Qt::Key>(0x041E),
                        QString("о"), Qt::AltModifier);  // Alt+О
    QTRY_VERIFY(!p.visible(Window::History));  // a mnemonic presses the button as a click
  }

  // The window and everything in it stay inside the smallest screens it may open on: 1024×768
  // and 1280×800, at scale 1 and 2 (where Qt lays it out in half as many logical pixels).
  void fitsTheScreen_data() {
    QTest::addColumn<QSize>("room");
    QTest::newRow("1024x768 at 1x") << QSize(1024, 768);
    QTest::newRow("1024x768 at 2x") << QSize(512, 384);
    QTest::newRow("1280x800 at 1x") << QSize(1280, 800);
    QTest::newRow("1280x800 at 2x") << QSize(640, 400);
  }
  void fitsTheScreen() {
    QFETCH(QSize, room);
    Program p;
    p.start();
    playTurns(p, 12);
    press(p, Window::Main, Qt::Key_F8);
    QWidget* window = p.window(Window::History);
    QVERIFY(window->minimumSizeHint().width() <= room.width());
    QVERIFY(window->minimumSizeHint().height() <= room.height());
    window->resize(window->size().boundedTo(room));
    QTRY_VERIFY(window->width() <= room.width() && window->height() <= room.height());
    for (const char* name : {"Command1", "Command2", "Table1", "Text1", "historyChart"}) {
      QWidget* control = p.control(Window::History, name);
      const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
      QVERIFY2(window->rect().contains(inWindow), name);
      QVERIFY2(control->height() >= std::max(control->minimumHeight(), 20), name);
    }
  }

  // The offscreen screen is 800×600: the window takes the main window's size and stays inside.
  void opensInsideTheAvailableScreen() {
    Program p;
    p.start();
    press(p, Window::Main, Qt::Key_F8);
    QWidget* window = p.window(Window::History);
    const QRect available = window->screen()->availableGeometry();
    QVERIFY(available.contains(window->frameGeometry()));
    QCOMPARE(window->size(), p.window(Window::Main)->size());
  }

  // Once the game is over, F8 on the ending window opens the history over it; it stays up and
  // responds again once the history is closed.
  void f8WorksOverTheEnd_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("ending");
    QTest::newRow("victory") << 1500 << int(Window::Victory);
    QTest::newRow("resignation") << 5 << int(Window::Resignation);
  }
  void f8WorksOverTheEnd() {
    QFETCH(int, points);
    QFETCH(int, ending);
    Program p;
    p.start();
    p.game().state.points = points;
    playTurns(p, 1);
    const auto endingWindow = static_cast<Window>(ending);
    QVERIFY(p.visible(endingWindow));
    press(p, endingWindow, Qt::Key_F8);
    QVERIFY(p.visible(Window::History));
    QVERIFY(p.visible(endingWindow));
    QCOMPARE(p.control<QTableView>(Window::History, "Table1")->model()->rowCount(), 1);
    QVERIFY(!p.window(endingWindow)->isEnabled());
    press(p, Window::History, Qt::Key_Escape);
    QVERIFY(!p.visible(Window::History));
    QVERIFY(p.visible(endingWindow));
    QVERIFY(p.window(endingWindow)->isEnabled());
    QVERIFY(!p.window(Window::Main)->isEnabled());
    QVERIFY(!p.ended);
  }

  // The chart of a game with a government change and a conquest: every line's points, in the
  // order of the legend, the start plotted, the markers' words and the two limits.
  void chartDataIsWhatTheGameDid() {
    Program p;
    p.start();
    auto& c = *p.controller;
    const valdara::ui::HistoryChartData before = valdara::ui::chartDataOf(p.game().history);
    QCOMPARE(before.lines[0], (QList<QPointF>{{0, 200}}));
    QCOMPARE(before.note,
             QString("Ходов ещё не было: после первого хода здесь появятся линии."));
    playTurns(p, 1);
    const valdara::ui::HistoryChartData one = valdara::ui::chartDataOf(p.game().history);
    QCOMPARE(one.lines[0], (QList<QPointF>{{0, 200}, {1, 190}}));
    QCOMPARE(one.note, QString());
    using namespace valdara;
    c.play({Command::OpenGovernment});
    c.play({Command::PickGovernment, index(Form::Democracy)});
    c.play({Command::AcceptGovernment});
    c.play({Command::OpenBattle, index(Front::Estonia)});
    for (int i = 0; i < 2; ++i) {
      p.dice.push(5, 5);
      p.dice.push(5, 1);
      c.play({Command::BattleStep, index(Front::Estonia)});
    }
    playTurns(p, 1);
    QVERIFY(p.diceSpent());
    const ui::HistoryChartData data = ui::chartDataOf(p.game().history);
    QCOMPARE(data.turns, 2);
    QCOMPARE(data.lineNames, (QStringList{"Очки", "Работа оппозиции", "Оценка одобрения",
                                          "Войска"}));
    // 190 − 10 for the government, +100 for Estonia, −20 + 18 (Democracy's ratings) + 0
    // (opposition, raised by 2 by the conquest) and +5 of Estonia's income.
    QCOMPARE(data.lines[0], (QList<QPointF>{{0, 200}, {1, 190}, {2, 283}}));
    QCOMPARE(data.lines[1], (QList<QPointF>{{1, -2}, {2, 0}}));
    QCOMPARE(data.lines[2], (QList<QPointF>{{1, 98}, {2, 98}}));
    QCOMPARE(data.lines[3], (QList<QPointF>{{1, 2}, {2, 1}}));
    QCOMPARE(data.markers.size(), 1);
    QCOMPARE(data.markers[0].first, 2);
    QCOMPARE(data.markers[0].second,
             QString("−10 Смена правительства на: Демократия\n+100 Завоевание: Эстония"));
    QCOMPARE(data.turnTips.size(), 3);
    QCOMPARE(data.turnTips[0], QString("Начало: 200 очков"));
    QCOMPARE(data.turnTips[2],
             QString("Ход 2: 2001-02 → 2001-03\nОчки: 283\nРабота оппозиции: 0\n"
                     "Оценка одобрения: 98\nВойска: 1\n−10 Смена правительства на: Демократия\n"
                     "+100 Завоевание: Эстония"));
    QCOMPARE(data.zeroName, QString("0: отставка"));
    QCOMPARE(data.victoryName, QString("1000: победа"));
  }

  // The pointer anywhere in a turn's column of the plot, not only on a marker, is told that
  // turn; the tip stays while the pointer moves within the column.
  void thePointerOverATurnIsToldIt() {
    Program p;
    p.start();
    playTurns(p, 2);
    press(p, Window::Main, Qt::Key_F8);
    auto* chart = qobject_cast<QGraphicsView*>(p.control(Window::History, "historyChart"));
    QVERIFY(chart);
    QTRY_VERIFY(chart->isVisible());
    // The plot spans the middle of the view; turn 1 of 0 to 2 lies in its middle, high above
    // every line.
    const QPoint middle(chart->width() / 2, chart->height() / 4);
    QTest::mouseMove(chart->viewport(), middle);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString expected =
        "Ход 1: 2001-01 → 2001-02\nОчки: 190\nРабота оппозиции: −2\nОценка одобрения: 98\n"
        "Войска: 2";
    QCOMPARE(QToolTip::text(), expected);
    QTest::mouseMove(chart->viewport(), middle + QPoint(3, 20));
    QCOMPARE(QToolTip::text(), expected);
    QVERIFY(p.diceSpent());
  }

  // Anarchy changes the government too, and the chart marks it.
  void anarchyIsMarked() {
    Program p;
    p.start();
    p.dice.push(10, 5);
    p.dice.push(20, 1);
    p.click(valdara::Window::Main, "Command3");
    const valdara::ui::HistoryChartData data = valdara::ui::chartDataOf(p.game().history);
    QCOMPARE(data.markers.size(), 1);
    QCOMPARE(data.markers[0].second, QString("−5 Анархия"));
  }

  // The tool tip of the points is the last turn's breakdown, and a screen reader reads it.
  void pointsLabelExplainsTheLastTurn() {
    Program p;
    p.start();
    auto* points = p.control<QLabel>(Window::Main, "Label5");
    QCOMPARE(points->toolTip(), QString());
    p.dice.push(10, 2);  // riots
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    const QString expected =
        "Очки за ход 2001-01 → 2001-02: 200 → 180 (−20)\n−20 Каждый ход\n+12 Оценки работы "
        "правительства\n−2 Работа оппозиции\n−10 Беспорядки в правительстве";
    QCOMPARE(points->toolTip(), expected);
    QCOMPARE(points->accessibleDescription(), expected);
  }

  void saveWritesAPictureAndATable() {
    Program p;
    p.start();
    playTurns(p, 2);
    press(p, Window::Main, Qt::Key_F8);
    QTemporaryDir folder;
    QString message;
    answerDialogs(folder.filePath("game.png"), &message);
    p.click(Window::History, "Command2");
    QCOMPARE(message, QString());
    QCOMPARE(startedIn_, QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                                 .exists()
                             ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                             : QDir::homePath());
    QImage picture(folder.filePath("game.png"));
    QVERIFY(!picture.isNull());
    // The points line is drawn: a pixel of its yellow inside the plot, above the legend.
    bool yellow = false;
    for (int y = 0; y < picture.height() * 6 / 10 && !yellow; ++y)
      for (int x = 0; x < picture.width() && !yellow; ++x)
        yellow = picture.pixel(x, y) == qRgb(0xFF, 0xFF, 0x00);
    QVERIFY2(yellow, "no pixel of the points line's colour");
    QFile csv(folder.filePath("game.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
    QCOMPARE(lines.size(), 4);  // heading, two turns, the last line break
    QCOMPARE(lines[0],
             QString("\uFEFFХод,Месяцы,Очки,Изменение,Работа оппозиции,Оценка одобрения,Войска,"
                     "Правительство,Предупреждения и итоги,Откуда очки"));
    QCOMPARE(lines[1], QString("1,2001-01 → 2001-02,190,-10,-2,98,2,Республика,\"Низко: "
                               "дипломатия, войска, образование\",\"−20 Каждый ход\n+12 Оценки "
                               "работы правительства\n−2 Работа оппозиции\""));
    csv.close();
    QFile::remove(folder.filePath("game.png"));

    // The next export starts where the last one went; with only the table there, the player
    // is asked, names it, and a "no" writes nothing.
    const QDateTime written = QFileInfo(folder.filePath("game.csv")).lastModified();
    answerDialogs(folder.filePath("game.png"), &message, QMessageBox::No);
    p.click(Window::History, "Command2");
    QCOMPARE(startedIn_, folder.path());
    QCOMPARE(message, QString("Уже есть: «%1». Заменить?").arg(folder.filePath("game.csv")));
    QVERIFY(!QFile::exists(folder.filePath("game.png")));
    QCOMPARE(QFileInfo(folder.filePath("game.csv")).lastModified(), written);
    // "Yes": naming the table writes both files, each under its own suffix.
    answerDialogs(folder.filePath("game.csv"), &message, QMessageBox::Yes);
    p.click(Window::History, "Command2");
    QVERIFY(QImage(folder.filePath("game.png")).width() > 0);
    QVERIFY(QFile(folder.filePath("game.csv")).size() > 0);
    answering_.reset();
  }

  // A folder that cannot be written: the player is told which file and why, and nothing is left.
  void aFailedExportSaysWhyAndLeavesNothing() {
    Program p;
    p.start();
    playTurns(p, 1);
    press(p, Window::Main, Qt::Key_F8);
    auto* window = static_cast<valdara::ui::HistoryWindow*>(p.window(Window::History));
    QCOMPARE(window->exportTo("/proc/valdara/game.png").value_or(QString()),
             QString("Не удалось записать картинку «/proc/valdara/game.png»: No such file or "
                     "directory."));
    // The picture can be written but the table cannot: neither is left.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("game.csv"));
    const std::optional<QString> failure = window->exportTo(folder.filePath("game.png"));
    QVERIFY(failure.has_value());
    QVERIFY2(failure->startsWith(QString("Не удалось записать таблицу «%1»: ")
                                     .arg(folder.filePath("game.csv"))),
             qPrintable(*failure));
    QVERIFY(!QFile::exists(folder.filePath("game.png")));
  }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
