// The game in English and in Latvian, and Russian as it always was: a game played in each
// language shows that language's texts, the menu changes every window at once and remembers the
// choice, --language holds for its own run, and no Russian is left in a translated window.
#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/endings.h"
#include "core/shell.h"
#include "diplomacy/diplomacy.h"
#include "every_text.h"
#include "government/government.h"
#include "save/format.h"
#include "ui/bmpfile.h"
#include "ui/commandline.h"
#include "ui/historychartdata.h"
#include "ui/historywindow.h"
#include "ui/language.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;
using valdara::ui::Language;

namespace {

// What a player reads in each language at the steps of a short game, as the translators wrote it.
struct Expected {
  const char* code;
  const char* question;
  const char* playerName;
  const char* turnNews;  // how the summary of the first turn begins
  const char* currentHeading;
  const char* republic;
  const char* communism;
  const char* governmentChanged;
  const char* closeCaption;
  const char* estonia;
  const char* repliesHeading;
  const char* noProposals;
  const char* endTurn;
  const char* studio;  // the about window's line under the title
};

const Expected kExpected[] = {
    {"ru", "Запустить Valdara v2.0?", "Игрок1",
     "Оппозизия потихоньку одерживает над вами вверх!*Наша дипломатия", "Текущее:", "Республика",
     "Коммунизм", "Смена правительства на:Коммунизм.", "Закрыть", "Эстония", "Статус этонцев:",
     "Предложений пока не поступало.", "Конец хода", "© Valdara Studio"},
    {"en", "Start Valdara v2.0?", "Player1",
     "The opposition is slowly gaining the upper hand!*Our diplomacy",
     "Current:", "Republic", "Communism", "Government changed to: Communism.", "Close", "Estonia",
     "Estonia says:", "No proposals have been made yet.", "End turn", "© Valdara Studio"},
    {"lv", "Palaist Valdara v2.0?", "Spēlētājs1",
     "Opozīcija pamazām gūst virsroku pār jums!*Mūsu diplomātija",
     "Pašreizējā:", "Republika", "Komunisms", "Valdības maiņa: Komunisms.", "Aizvērt",
     "Igaunija", "Igaunija atbild:", "Priekšlikumi vēl nav saņemti.", "Beigt gājienu",
     "© Studija „Valdara”"},
};

const Expected& expectedFor(const QString& code) {
  for (const Expected& e : kExpected)
    if (code == QLatin1String(e.code)) return e;
  return kExpected[0];
}

// Every text a window gives a player or a screen reader, one line each with where it is.
QStringList textsOf(QWidget* window) {
  QStringList texts;
  const auto add = [&texts](const QObject* where, const QString& what, const QString& text) {
    if (!text.isEmpty()) texts << where->objectName() + "." + what + ": " + text;
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    add(w, "title", w->windowTitle());
    add(w, "tip", w->toolTip());
    add(w, "name", w->accessibleName());
    add(w, "description", w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) add(w, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, "text", button->text());
    if (auto* menu = qobject_cast<QMenu*>(w)) add(w, "menu", menu->title());
    if (auto* frame = qobject_cast<QGroupBox*>(w)) add(w, "text", frame->title());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) add(w, "text", edit->toPlainText());
    // A table's headings and every cell with its tool tip.
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel* m = view->model();
      for (int c = 0; c < m->columnCount(); ++c) {
        add(w, "heading", m->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < m->rowCount(); ++r) {
          add(w, "cell", m->index(r, c).data().toString());
          add(w, "cell tip", m->index(r, c).data(Qt::ToolTipRole).toString());
        }
      }
    }
    // What a drawing shows in words: a chart's title, axes and legend.
    if (auto* view = qobject_cast<QGraphicsView*>(w); view && view->scene())
      for (const QGraphicsItem* item : view->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
          add(w, "drawn", text->toPlainText());
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
          add(w, "drawn", text->text());
      }
  }
  for (QAction* action : window->findChildren<QAction*>()) add(action, "item", action->text());
  return texts;
}

QStringList textsOfEveryWindow(Program& p) {
  QStringList texts;
  for (Window id : valdara::kWindows)
    if (QWidget* w = p.window(id)) texts << textsOf(w);
  return texts;
}

// The language menu names each language in itself, whatever the game speaks.
bool namesALanguage(const QString& line) {
  return line.startsWith("language") || line.contains(QStringLiteral("Язык / Language"));
}

QAction* languageItem(Program& p, const char* code) {
  return p.window(Window::Main)->findChild<QAction*>(QStringLiteral("language_") + code);
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  // Where the choice of the menu is kept while tests run (Qt's folder for tests).
  static QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/valdara/valdara.conf";
  }

 private slots:
  void initTestCase() {
    valdara::test::quietenExpectedWarnings();
    QStandardPaths::setTestModeEnabled(true);
  }
  void init() { QFile::remove(settingsFile()); }
  void cleanup() {
    valdara::ui::useLanguage(Language::Russian);
    QFile::remove(settingsFile());
  }

  // Start, a turn, the government window and a country window, each in the row's language.
  void aGameSpeaksItsLanguage_data() { valdara::test::everyLanguage(); }
  void aGameSpeaksItsLanguage() {
    QFETCH(QString, code);
    const Expected& e = expectedFor(code);
    valdara::test::RowLanguage language(code);
    Program p;
    QCOMPARE(p.text(Window::Start, "Label1"), QString(e.question));
    QCOMPARE(p.control<QLineEdit>(Window::Start, "Text1")->text(), QString(e.playerName));
    p.start();
    QCOMPARE(p.window(Window::Main)->windowTitle(), "Valdara v2.0 - " + QString(e.playerName));
    QCOMPARE(p.control<QAbstractButton>(Window::Main, "Command3")->text(), QString(e.endTurn));
    QCOMPARE(p.text(Window::Main, "Label7"), QString(e.republic));

    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    QVERIFY2(p.text(Window::Main, "Label1").startsWith(e.turnNews),
             qPrintable(p.text(Window::Main, "Label1")));

    p.click(Window::Main, "Command1");
    QVERIFY(p.visible(Window::Government));
    QCOMPARE(p.text(Window::Government, "Label1"), QString(e.currentHeading));
    QCOMPARE(p.text(Window::Government, "Label2"), QString(e.republic));
    p.click(Window::Government, "Command1");
    QCOMPARE(p.text(Window::Government, "Label2"), QString(e.communism));
    p.click(Window::Government, "Command5");
    QCOMPARE(p.text(Window::Main, "Label7"), QString(e.communism));
    QCOMPARE(p.text(Window::Main, "Label1"), QString(e.governmentChanged));
    p.click(Window::Main, "Command1");
    QCOMPARE(p.control<QAbstractButton>(Window::Government, "Command5")->text(),
             QString(e.closeCaption));
    p.click(Window::Government, "Command5");

    p.click(Window::Main, "Command2");
    p.dice.push(3, 2);
    p.click(Window::Chooser, "Picture1");
    QVERIFY(p.visible(Window::Estonia));
    QCOMPARE(p.text(Window::Estonia, "Label2"), QString(e.estonia));
    QCOMPARE(p.text(Window::Estonia, "Label8"), QString(e.repliesHeading));
    QCOMPARE(p.text(Window::Estonia, "Label9"), QString(e.noProposals));
    QVERIFY(p.diceSpent());
    p.controller->play({valdara::Command::LeaveCountry, valdara::index(valdara::Country::Estonia)});
    p.controller->play({valdara::Command::OpenAbout});
    QCOMPARE(p.text(Window::About, "Label2"), QString(e.studio));
  }

  // Every text of every window, in every state a window can show, is in the language: no
  // source text is left untranslated, and no Russian but the name of Russian itself in the
  // language menu.
  void noRussianIsLeftInATranslatedWindow_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en";
    QTest::newRow("lv") << "lv";
  }
  void noRussianIsLeftInATranslatedWindow() {
    QFETCH(QString, code);
    valdara::test::RowLanguage language(code);
    Program p;
    p.start();
    // Two turns for the history, one after a change of government: its table, its chart and
    // the breakdown have words to show.
    p.controller->play({valdara::Command::OpenGovernment});
    p.controller->play({valdara::Command::PickGovernment, valdara::index(valdara::Form::Monarchy)});
    p.controller->play({valdara::Command::AcceptGovernment});
    for (int turn = 0; turn < 2; ++turn) {
      p.dice.push(10, 2);  // riots
      p.dice.push(20, 2);
      p.click(Window::Main, "Command3");
    }
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    int looked = 0;
    const auto lookAtHistory = [&]() {
      const valdara::ui::HistoryChartData chart = valdara::ui::chartDataOf(p.game().history);
      QStringList lines = chart.turnTips + chart.lineNames;
      for (const auto& marker : chart.markers) lines << marker.second;
      lines << chart.chartName << chart.chartDescription << chart.markerName << chart.zeroName
            << chart.victoryName << chart.turnAxis;
      auto* table = p.control<QAbstractItemView>(Window::History, "Table1");
      lines << static_cast<const valdara::ui::HistoryTable*>(table->model())->csv();
      return lines;
    };
    valdara::test::inEveryTextState(p, [&] {
      for (const QString& line : textsOfEveryWindow(p) + lookAtHistory()) {
        ++looked;
        if (namesALanguage(line)) continue;
        // A text in Latin letters can be a source too: shown as it is, it was left out.
        const QString text = line.section(QStringLiteral(": "), 1);
        if (line.contains(cyrillic) || valdara::ui::translated(text) != text) russian << line;
      }
    });
    russian.removeDuplicates();
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join('\n')));
    QVERIFY(looked > 1000);
  }

  // The menu puts every window in the language at once, the game going on as it stood, and the
  // start after this one begins in it; back in Russian, every text is as it was, to the byte.
  void theMenuChangesEveryWindowAndIsRemembered() {
    Program p;
    p.start();
    const auto lookAtGovernment = [&p] {
      p.click(Window::Main, "Command1");
      QStringList texts = textsOf(p.window(Window::Main)) + textsOf(p.window(Window::Government));
      p.controller->play({valdara::Command::CloseGovernment});
      return texts;
    };
    const QStringList russian = lookAtGovernment();
    const valdara::Game before = p.game();
    QVERIFY(languageItem(p, "ru")->isChecked());

    languageItem(p, "lv")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(p.visible(Window::Main));
    QCOMPARE(p.control<QAbstractButton>(Window::Main, "Command3")->text(), "Beigt gājienu");
    QCOMPARE(p.window(Window::Main)->menuBar()->actions().at(2)->text(), "&Palīdzība");
    QVERIFY(languageItem(p, "lv")->isChecked());
    // Nothing of the game changed but the opening summary, untouched so far, now in Latvian, and
    // the language the game writes it in, which its journal notes.
    QVERIFY(p.text(Window::Main, "Label1").startsWith("Kopsavilkums: Jūs un jūsu miera"));
    QCOMPARE(p.game().language, "lv");
    valdara::Game same = before;
    same.state.newsLine = p.game().state.newsLine;
    same.language = p.game().language;
    same.journal = p.game().journal;
    QVERIFY(p.game() == same);
    QCOMPARE(valdara::ui::rememberedLanguage(), Language::Latvian);
    const QStringList latvian = lookAtGovernment();
    QVERIFY(latvian.contains("Label1.text: Pašreizējā:"));

    languageItem(p, "ru")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lookAtGovernment(), russian);
    QCOMPARE(p.game().state.newsLine, before.state.newsLine);
    QCOMPARE(valdara::ui::rememberedLanguage(), Language::Russian);
  }

  // News written in one language stays in it: the next turn's news comes in the new one.
  void writtenNewsKeepsItsLanguage() {
    Program p;
    p.start();
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    const QString russian = p.text(Window::Main, "Label1");
    languageItem(p, "en")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(p.text(Window::Main, "Label1"), russian);
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
    QVERIFY(p.text(Window::Main, "Label1").startsWith("The opposition is slowly gaining"));
    QVERIFY(p.diceSpent());
    // A game written in two languages is still what its journal makes: saved, it opens.
    const valdara::Loaded loaded =
        valdara::readGame(valdara::writeGame(p.game()), valdara::ui::gameTranslator(),
                          valdara::ui::gameLanguages());
    QVERIFY2(loaded.game, loaded.refusal.c_str());
    QVERIFY(*loaded.game == p.game());
  }

  // --language holds for its own run; a remembered choice holds when it is not given; a
  // language the game does not have is refused with the reason, and changes nothing.
  void theCommandLineChoosesForItsOwnRun() {
    using valdara::ui::chooseLanguage;
    QCOMPARE(chooseLanguage({"valdara", "--language", "en"}), std::nullopt);
    QCOMPARE(valdara::ui::languageInUse(), Language::English);
    QCOMPARE(valdara::ui::rememberedLanguage(), std::nullopt);

    valdara::ui::useLanguage(Language::Russian);
    valdara::ui::rememberLanguage(Language::Latvian);
    QCOMPARE(chooseLanguage({"valdara"}), std::nullopt);
    QCOMPARE(valdara::ui::languageInUse(), Language::Latvian);
    QCOMPARE(chooseLanguage({"valdara", "--language=ru"}), std::nullopt);
    QCOMPARE(valdara::ui::languageInUse(), Language::Russian);
    QCOMPARE(valdara::ui::rememberedLanguage(), Language::Latvian);

    for (const char* bad : {"de", "RU", "", "lv_LV"}) {
      valdara::ui::useLanguage(Language::English);
      QCOMPARE(chooseLanguage({"valdara", "--language", bad}), 1);
      QCOMPARE(valdara::ui::languageInUse(), Language::Latvian);  // the remembered one
    }
  }

  // With no choice made the game speaks Russian, whatever the desktop's language (this test
  // runs with LANG and LC_ALL set to Latvian).
  void russianWhateverTheDesktopSpeaks() {
    QCOMPARE(qgetenv("LC_ALL"), "lv_LV.UTF-8");
    QCOMPARE(valdara::ui::chooseLanguage({"valdara"}), std::nullopt);
    QCOMPARE(valdara::ui::languageInUse(), Language::Russian);
    Program p;
    QCOMPARE(p.text(Window::Start, "Label1"), "Запустить Valdara v2.0?");
    p.start();
    QCOMPARE(p.window(Window::Main)->windowTitle(), "Valdara v2.0 - Игрок1");
  }

  // The resignation window tells the years held as each language says them: Russian as it
  // always did, English and Latvian in the form the number asks for.
  void theYearsHeldAreSaidInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("byBattle");
    QTest::addColumn<QString>("sentence");
    const struct {
      const char* code;
      int year;
      bool byBattle;
      const char* sentence;
    } rows[] = {
        {"ru", 2001, false, "Игрок1 продержался у власти полгода"},
        {"ru", 2002, false, "Игрок1 продержался у власти 1 год(а)"},
        {"ru", 2004, false, "Игрок1 продержался у власти 3 год(а)"},
        {"ru", 2008, false, "Игрок1 продержался у власти 7 лет"},
        {"ru", 2001, true, "Игрок1 продержался у власти 0 год(а)"},
        {"en", 2001, false, "Player1 held power for half a year"},
        {"en", 2002, false, "Player1 held power for 1 year"},
        {"en", 2004, false, "Player1 held power for 3 years"},
        {"en", 2008, false, "Player1 held power for 7 years"},
        {"en", 2001, true, "Player1 held power for 0 years"},
        {"lv", 2001, false, "Spēlētājs1 noturējās pie varas pusgadu"},
        {"lv", 2002, false, "Spēlētājs1 noturējās pie varas 1 gadu"},
        {"lv", 2004, false, "Spēlētājs1 noturējās pie varas 3 gadus"},
        {"lv", 2008, false, "Spēlētājs1 noturējās pie varas 7 gadus"},
        {"lv", 2001, true, "Spēlētājs1 noturējās pie varas 0 gadu"},
    };
    for (const auto& r : rows)
      QTest::addRow("%s %d%s", r.code, r.year, r.byBattle ? " by battle" : "")
          << r.code << r.year << r.byBattle << r.sentence;
  }
  void theYearsHeldAreSaidInTheLanguage() {
    QFETCH(QString, code);
    QFETCH(int, year);
    QFETCH(bool, byBattle);
    QFETCH(QString, sentence);
    valdara::test::RowLanguage language(code);
    Program p;
    p.start();
    p.game().state.year = year;
    valdara::showResignation(p.game(), byBattle ? valdara::ResignationKind::Battle
                                                : valdara::ResignationKind::Turn);
    p.controller->refresh();
    QCOMPARE(p.control<QLabel>(Window::Resignation, "Label3")->accessibleName(), sentence);
  }

  // Qt's own words speak the game's language: the buttons of a message box and the labels of
  // the file dialog, in Russian too.
  void qtsOwnWordsAreInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("ru") << "ru" << "OK" << "Отмена" << "&Имя файла:";
    QTest::newRow("en") << "en" << "OK" << "Cancel" << "File &name:";
    QTest::newRow("lv") << "lv" << "Labi" << "Atcelt" << "Datnes &nosaukums:";
  }
  void qtsOwnWordsAreInTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, fileName);
    valdara::test::RowLanguage language(code);
    QMessageBox box(QMessageBox::Warning, "Valdara v2.0", "?", QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.findChild<QLabel*>("fileNameLabel")->text(), fileName);
  }

  // The real program, where no display can be reached: --help and --version answer, in the
  // language asked for or last chosen; a mistake on the command line is told in it too (that
  // one once the game's application is up, here offscreen).
  void theCommandLineAnswersInTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    const QString none;
    QTest::newRow("help") << QStringList{"--help"} << none << none << 0
                          << "Использование: valdara [параметры] [файл]\n";
    QTest::newRow("help in English") << QStringList{"--language", "en", "--help"} << none << none
                                     << 0 << "Usage: valdara [options] [file]\n";
    QTest::newRow("help in Latvian") << QStringList{"-h", "--language=lv"} << none << none << 0
                                     << "  -h, --help           Parāda šo palīdzību.\n";
    QTest::newRow("help in the remembered language") << QStringList{"--help"} << "lv" << none << 0
                                                     << "Lietošana: valdara [opcijas] [datne]\n";
    QTest::newRow("version") << QStringList{"--version"} << none << none << 0 << "valdara 2.0\n";
    QTest::newRow("unknown language") << QStringList{"--language", "de"} << "en" << none << 1
                                      << "valdara: unknown language “de”: use ru, en or lv\n";
    QTest::newRow("unknown option in English")
        << QStringList{"--language", "en", "--bogus"} << none << "offscreen" << 1
        << "valdara: Unknown option 'bogus'.\nHelp: valdara --help\n";
    QTest::newRow("unknown option in Latvian")
        << QStringList{"--bogus"} << "lv" << "offscreen" << 1
        << "valdara: Nezināma opcija “bogus”.\nPalīdzība: valdara --help\n";
  }
  void theCommandLineAnswersInTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, remembered);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(display);
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("XDG_STATE_HOME", home.path());
    if (!remembered.isEmpty()) {
      QDir(home.path()).mkpath("valdara");
      QFile conf(home.path() + "/valdara/valdara.conf");
      QVERIFY(conf.open(QIODevice::WriteOnly));
      conf.write("[General]\nlanguage=" + remembered.toLatin1() + "\n");
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(VALDARA_BINARY, arguments);
    QVERIFY(game.waitForFinished(10000));
    const QString out = QString::fromUtf8(game.readAllStandardOutput() + game.readAllStandardError())
                            .replace(VALDARA_BINARY, "valdara");
    QVERIFY2(out.contains(says), qPrintable(out));
    QCOMPARE(game.exitCode(), exitCode);
  }

  // The map's names are drawn in each language, and the game shows the one of its language.
  void theMapIsTheLanguagesOwn_data() { valdara::test::everyLanguage(); }
  void theMapIsTheLanguagesOwn() {
    QFETCH(QString, code);
    valdara::test::RowLanguage language(code);
    Program p;
    p.start();
    const QString file = code == "ru" ? ":/map.bmp" : ":/map_" + code + ".bmp";
    const QImage drawn = valdara::ui::loadPicture(file).toImage();
    QVERIFY(!drawn.isNull());
    QCOMPARE(p.control<QLabel>(Window::Main, "Picture1")->pixmap().toImage(), drawn);
  }
};

// The desktop speaks Latvian for this whole test: only the player's choice may change the game.
int main(int argc, char* argv[]) {
  qputenv("LANG", "lv_LV.UTF-8");
  qputenv("LC_ALL", "lv_LV.UTF-8");
  qputenv("LANGUAGE", "lv");
  QApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
