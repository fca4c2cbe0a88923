// The history window: F8 after a few turns shows one table row a turn and the chart, "ОК"
// closes it, F8 does nothing while another child window is up, "Сохранить..." writes a PNG and
// a CSV, and the points label explains the last turn.
#include <QFileDialog>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/gamewindow.h"
#include "ui/historywindow.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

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

  // A key goes to the window that has the keyboard, as on a desktop.
  static void press(Program& p, Window id, int key) {
    QWidget* w = p.window(id);
    QVERIFY(w);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(valdara::test::holdsKeyboard(w));
    p.key(id, key);
  }

  // Answers every modal window while it is up: a file dialog with the path, a message box by
  // reading it. A dialog may take a moment to take a name, so the answer is repeated.
  void answerDialogs(const QString& path, QString* message) {
    answering_ = std::make_unique<QTimer>();
    connect(answering_.get(), &QTimer::timeout, [path, message] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) *message = box->text();
      modal->close();
    });
    answering_->start(5);
  }

  std::unique_ptr<QTimer> answering_;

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
    const auto cell = [table](int row, int column) {
      return table->model()->index(row, column).data().toString();
    };
    using Column = valdara::ui::HistoryTable::Column;
    QCOMPARE(cell(0, Column::Date), QString("2.2001"));
    QCOMPARE(cell(0, Column::Points), QString("190"));
    QCOMPARE(cell(2, Column::Points), QString("170"));
    QCOMPARE(cell(0, Column::Change), QString("−10"));
    QCOMPARE(cell(0, Column::Approval), QString("98"));
    QCOMPARE(cell(0, Column::Government), QString("Республика"));
    QCOMPARE(cell(0, Column::Breakdown),
             QString("−20 Каждый ход; +12 Оценки работы правительства; −2 Работа оппозиции"));
    QWidget* chart = p.control(Window::History, "historyChart");
    QVERIFY2(chart, "the chart library was not loaded");
    QCOMPARE(chart->accessibleName(), QString("График истории"));
    QVERIFY(!p.control(Window::History, "Label2")->isVisible());
    p.click(Window::History, "Command1");
    QVERIFY(!p.visible(Window::History));
    QVERIFY(p.window(Window::Main)->isEnabled());
    // Opened again after another turn, it shows that turn too.
    playTurns(p, 1);
    press(p, Window::Main, Qt::Key_F8);
    QCOMPARE(table->model()->rowCount(), 4);
    QVERIFY(p.diceSpent());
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
        "Очки за ход 2.2001: 200 → 180 (−20)\n−20 Каждый ход\n+12 Оценки работы правительства\n"
        "−2 Работа оппозиции\n−10 Беспорядки в правительстве";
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
    QImage picture(folder.filePath("game.png"));
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() >= 700);
    QFile csv(folder.filePath("game.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
    QCOMPARE(lines.size(), 4);  // heading, two turns, the last line break
    QCOMPARE(lines[0],
             QString("\uFEFFХод,Очки,Изменение,Работа оппозиции,Оценка одобрения,Войска,"
                     "Правительство,Откуда очки,Предупреждения и итоги"));
    QCOMPARE(lines[1], QString("2.2001,190,-10,-2,98,2,Республика,−20 Каждый ход; +12 Оценки "
                               "работы правительства; −2 Работа оппозиции,\"Низко: "
                               "дипломатия, войска, образование\""));
    // A folder that cannot be written: the player is told which file and why.
    answering_.reset();
    auto* window = static_cast<valdara::ui::HistoryWindow*>(p.window(Window::History));
    QCOMPARE(window->exportTo("/proc/valdara/game.png").value_or(QString()),
             QString("Не удалось записать картинку «/proc/valdara/game.png»."));
  }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
