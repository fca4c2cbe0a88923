// The game built into a folder without its chart library, as a copy of the binary taken away from
// its libraries would be: the history window says in the game's language that the chart is
// unavailable, without the loader's words or any path; "Сохранить..." writes nothing; and no
// chart library is loaded from anywhere else, not even from the build tree, where one exists, or
// from the working folder, where the test puts one.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/historywindow.h"
#include "every_text.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

namespace {

// The libraries mapped into this process, as the kernel lists them.
QString mappedFiles() {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

}  // namespace

class ChartMissingTest : public QObject {
  Q_OBJECT

  QTemporaryDir workingFolder_;

 private slots:
  void initTestCase() {
    VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION();
    valdara::test::quietenExpectedWarnings();
    QVERIFY2(!QFile::exists(QCoreApplication::applicationDirPath() + "/" VALDARA_CHART_FILE),
             "this test must be built into a folder without the chart library");
    QVERIFY(QFile::exists(VALDARA_BUILT_CHART));
    // A chart library in the folder the game is started from is not the game's either.
    QVERIFY(workingFolder_.isValid());
    QVERIFY(QFile::link(VALDARA_BUILT_CHART, workingFolder_.filePath(VALDARA_CHART_FILE)));
    QVERIFY(QDir::setCurrent(workingFolder_.path()));
  }

  void theWindowSaysTheChartIsUnavailable_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("ru") << "ru" << "График недоступен. Таблица ниже показывает те же ходы."
                        << "График недоступен: ни картинка, ни таблица не записаны.";
    QTest::newRow("en") << "en" << "The chart is unavailable. The table below shows the same turns."
                        << "The chart is unavailable: neither the picture nor the table was "
                           "written.";
    QTest::newRow("lv") << "lv" << "Grafiks nav pieejams. Tabula zemāk rāda tos pašus gājienus."
                        << "Grafiks nav pieejams: ne attēls, ne tabula nav saglabāti.";
  }
  void theWindowSaysTheChartIsUnavailable() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    valdara::test::RowLanguage language(code);
    Program p;
    p.start();
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    QWidget* main = p.window(Window::Main);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QVERIFY(valdara::test::holdsKeyboard(main));
    p.key(Window::Main, Qt::Key_F8);
    QVERIFY(p.visible(Window::History));

    QVERIFY(!p.control(Window::History, "historyChart"));
    auto* missing = p.control<QLabel>(Window::History, "Label2");
    QVERIFY(missing);
    QVERIFY(missing->isVisible());
    QCOMPARE(missing->text(), shown);

    auto* history = qobject_cast<valdara::ui::HistoryWindow*>(p.window(Window::History));
    QVERIFY(history);
    QTemporaryDir pictures;
    QCOMPARE(history->exportTo(pictures.filePath("history.png")), std::optional<QString>(refusal));
    QCOMPARE(QDir(pictures.path()).entryList(QDir::Files), QStringList());

    const QString mapped = mappedFiles();
    QVERIFY(!mapped.isEmpty());
    QVERIFY2(!mapped.contains(VALDARA_CHART_FILE), qPrintable(mapped));
    QVERIFY2(!mapped.contains("libQt6Charts"), qPrintable(mapped));
  }
};

QTEST_MAIN(ChartMissingTest)
#include "chart_missing_test.moc"
