// The command line: --continue resumes the autosave, `valdara FILE` opens a game, and either
// falls back to the start dialog, after a message box, when there is nothing sound to open.
// And the promise behind it all: the real game, killed with SIGKILL, continues as it stood.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/dice.h"
#include "core/shell.h"
#include "core/windows.h"
#include "turn/turn.h"
#include "war/war.h"
#include "play/commands.h"
#include "save/autosave.h"
#include "save/files.h"
#include "saved_game_support.h"
#include "ui/commandline.h"
#include "ui/language.h"
#include "ui_test_support.h"

using valdara::Game;
using valdara::Window;
using valdara::test::whatIsShown;
using valdara::test::whenModal;

class Continue : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> home_;
  valdara::test::QueuedDice dice_;

  QString autosave() const { return QString::fromStdString(valdara::autosavePath()); }

  // A program as main() makes it, before it shows anything.
  struct Launched {
    std::unique_ptr<valdara::ui::Controller> controller;
    QString message;  // the message box it showed, if any
    std::optional<int> exitCode;
  };
  Launched launch(const QStringList& arguments) {
    Launched l;
    l.controller = std::make_unique<valdara::ui::Controller>(dice_, [] {});
    QTimer* waiting = whenModal([&l](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      l.message = box ? box->text() : QStringLiteral("(not a message box)");
      modal->close();
    });
    l.exitCode =
        valdara::ui::openFromCommandLine(*l.controller, QStringList{"valdara"} + arguments);
    delete waiting;
    return l;
  }

  static bool visible(const Launched& l, Window id) {
    const valdara::ui::GameWindow* w = l.controller->existing(id);
    return w && w->isVisible();
  }

  // The start dialog alone, as a program started without arguments shows it.
  static bool onlyTheStartDialog(const Launched& l) {
    for (Window w : valdara::kWindows)
      if (visible(l, w) != (w == Window::Start)) return false;
    return true;
  }

  Game playedGame() {
    valdara::Session game(dice_, valdara::ui::gameTranslator());
    valdara::setPlayerName(game, "Анна");
    valdara::startGame(game);
    game.state.month = 7;
    game.state.points = 420;
    game.history.startPoints = game.state.points;  // the history starts from the set score
    valdara::beginJournalHere(game);                // and so does the journal
    return game;
  }

  static QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  static void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Reads the child's lines until one starts with `until`; every "state" line is counted.
  static bool readUntil(QProcess& child, const QByteArray& until, int* states) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
      if (!child.canReadLine() && !child.waitForReadyRead(200)) {
        if (child.state() == QProcess::NotRunning) return false;
        continue;
      }
      while (child.canReadLine()) {
        const QByteArray line = child.readLine().trimmed();
        if (line.startsWith("state")) ++*states;
        if (line.startsWith(until)) return true;
      }
    }
    return false;
  }

  std::optional<Game> gameIn(const QString& path) {
    valdara::Loaded loaded =
        valdara::loadGameFile(path.toStdString(), valdara::ui::gameTranslator(),
                              valdara::ui::gameLanguages());
    return std::move(loaded.game);
  }


  QProcess* start(const QString& program, const QStringList& arguments) {
    auto* child = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->start(program, arguments);
    return child;
  }
  QProcess* startChild(const QStringList& arguments) {
    return start(VALDARA_PLAY_CHILD, arguments);
  }
  QProcess* startChild(const char* mode, const QString& folder) {
    return startChild({mode, folder});
  }

  // Runs a scripted player to its end; its standard output, or a failure.
  QByteArray played(const QStringList& arguments) {
    QProcess* child = startChild(arguments);
    if (!child->waitForFinished(30000) || child->exitCode() != 0) {
      qWarning("%s", child->readAllStandardError().constData());
      return "(the player did not end well)";
    }
    return child->readAllStandardOutput();
  }

  QString previous(int nth) const {
    return QString::fromStdString(valdara::previousGamePath(autosave().toStdString(), nth));
  }

  // A child's recorded state n.
  std::optional<Game> stateOf(const QString& folder, int n) {
    return gameIn(folder + QStringLiteral("/state-%1.valdara").arg(n));
  }

 private slots:
  void initTestCase() { valdara::test::quietenExpectedWarnings(); }

  // Every test has a home of its own, with no autosave in it.
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    qputenv("XDG_STATE_HOME", (home_->path() + "/state").toUtf8());
    qputenv("XDG_DATA_HOME", (home_->path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_->path() + "/config").toUtf8());
    valdara::ui::installDesignFonts();
  }

  void noArgumentsShowTheStartDialogWhateverAutosaveExists() {
    QVERIFY(!valdara::saveGameFile(playedGame(), autosave().toStdString()));
    const Launched l = launch({});
    QVERIFY(!l.exitCode);
    QVERIFY(onlyTheStartDialog(l));
    QCOMPARE(l.message, QString());
  }

  void continueResumesTheAutosaveWithoutTheStartDialog() {
    const Game game = playedGame();
    QVERIFY(!valdara::saveGameFile(game, autosave().toStdString()));
    const Launched l = launch({"--continue"});
    QVERIFY(!l.exitCode);
    QCOMPARE(l.message, QString());
    QVERIFY(!visible(l, Window::Start));
    QVERIFY(visible(l, Window::Main));
    QCOMPARE(l.controller->existing(Window::Main)->windowTitle(), QString("Valdara v2.0 - Анна"));
    QVERIFY(l.controller->game() == game);
  }

  void fileArgumentOpensThatGame() {
    valdara::Session game(playedGame(), dice_);
    valdara::apply(game, {valdara::Command::OpenBattle, valdara::index(valdara::Front::Lithuania)});
    const QString file = home_->path() + "/battle.valdara";
    QVERIFY(!valdara::saveGameFile(game, file.toStdString()));
    const Launched l = launch({file});
    QCOMPARE(l.message, QString());
    QVERIFY(visible(l, Window::BattleLithuania));
    QVERIFY(!l.controller->existing(Window::Main)->isEnabled());
    QVERIFY(l.controller->game() == game);
  }

  void nothingSoundToOpenFallsBackToTheStartDialog_data() {
    QTest::addColumn<QStringList>("arguments");  // FILE stands for a file of the test's home
    QTest::addColumn<QByteArray>("autosaved");   // empty: no autosave at all
    QTest::addColumn<QByteArray>("file");        // empty: no such file
    QTest::addColumn<QString>("says");
    const QStringList resume{"--continue"}, open{"FILE"};
    QTest::newRow("no autosave") << resume << QByteArray() << QByteArray() << "Нечего продолжать";
    QTest::newRow("broken autosave") << resume << QByteArray("{\"format\"") << QByteArray()
                                     << "autosave.valdara»: файл обрывается";
    QTest::newRow("missing file") << open << QByteArray() << QByteArray()
                                  << "game.valdara»: такого файла нет";
    QTest::newRow("not a game") << open << QByteArray() << QByteArray("Привет!\n")
                                << "game.valdara»: файл повреждён: это не JSON";
  }
  void nothingSoundToOpenFallsBackToTheStartDialog() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, autosaved);
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    const QString path = home_->path() + "/game.valdara";
    arguments.replaceInStrings("FILE", path);
    if (!autosaved.isEmpty()) writeBytes(autosave(), autosaved);
    if (!file.isEmpty()) writeBytes(path, file);
    const Launched l = launch(arguments);
    QVERIFY(!l.exitCode);
    QVERIFY2(l.message.contains(says), qPrintable(l.message));
    QVERIFY(onlyTheStartDialog(l));
    if (!autosaved.isEmpty()) QCOMPARE(bytesOf(autosave()), autosaved);
    if (!file.isEmpty()) QCOMPARE(bytesOf(path), file);
  }

  // A game that ended is still the player's to look at: --continue shows its ending window over
  // the main window, which no longer responds.
  void continueOfAnEndedGameShowsItsEnding() {
    valdara::Session ended(playedGame(), dice_);
    ended.state.points = ended.history.startPoints = 1500;
    valdara::beginJournalHere(ended);
    dice_.push(10, 5);
    dice_.push(20, 2);
    valdara::apply(ended, {valdara::Command::EndTurn, valdara::index(valdara::TurnKind::Button)});
    QVERIFY(!valdara::saveGameFile(ended, autosave().toStdString()));
    const Launched l = launch({"--continue"});
    QCOMPARE(l.message, QString());
    QVERIFY(!visible(l, Window::Start));
    QVERIFY(visible(l, Window::Victory));
    QVERIFY(visible(l, Window::Main));
    QVERIFY(!l.controller->existing(Window::Main)->isEnabled());
    QVERIFY(l.controller->game() == ended);
  }

  // Six turns of a new game, then "Открыть игру..." with another game: the six turns are kept as
  // the newest previous game, and the autosave holds the game opened.
  void openingAnotherGameKeepsTheOneInPlay() {
    const QString folder = home_->path();
    const QString other = folder + "/other.valdara";
    const Game opened = playedGame();
    QVERIFY(!valdara::saveGameFile(opened, other.toStdString()));
    const QByteArray said = played({"play", folder, "6", other});
    QVERIFY2(said.contains("done"), said.constData());
    const std::optional<Game> sixTurns = stateOf(folder, 7);
    QVERIFY(sixTurns);
    QCOMPARE(sixTurns->history.turns.size(), std::size_t{6});
    QVERIFY(gameIn(previous(1)) == sixTurns);
    QVERIFY(gameIn(autosave()) == opened);
    QVERIFY(!QFile::exists(previous(2)));
  }

  // Game A, then a new game B, then --continue of B without a move: A is still kept.
  void continuingKeepsTheGameItReplaced() {
    const QString a = home_->path() + "/a", b = home_->path() + "/b", c = home_->path() + "/c";
    for (const QString& folder : {a, b, c}) QVERIFY(QDir().mkpath(folder));
    QVERIFY(played({"play", a, "3"}).contains("done"));
    QVERIFY(played({"play", b, "2"}).contains("done"));
    QVERIFY(played({"play", c, "0", "--", "--continue"}).contains("done"));
    const std::optional<Game> gameA = stateOf(a, 4), gameB = stateOf(b, 3);
    QVERIFY(gameA && gameB);
    QVERIFY(gameIn(previous(1)) == gameA);
    QVERIFY(gameIn(autosave()) == gameB);
    QVERIFY(!QFile::exists(previous(2)));
  }

  // A second copy started while a game runs is turned away, whatever it was asked for, and
  // writes nothing; the file it was given opens in the running game instead. Once the running
  // game is killed, the next copy starts.
  void aSecondCopyIsTurnedAwayAndTheFirstTakesItsFile() {
    const QString folder = home_->path();
    QProcess* first = startChild("idle", folder);
    int states = 0;
    QVERIFY2(readUntil(*first, "ready", &states), first->readAllStandardError().constData());
    const std::optional<Game> running = stateOf(folder, 1);
    QVERIFY(running);
    QTRY_VERIFY_WITH_TIMEOUT(gameIn(autosave()) == running, 5000);
    const QByteArray autosaved = bytesOf(autosave());
    const QString other = folder + "/other.valdara";
    const Game opened = playedGame();
    QVERIFY(!valdara::saveGameFile(opened, other.toStdString()));
    const struct {
      QStringList arguments;
      const char* told;
    } turnedAway[] = {{{}, "игра уже запущена"},
                      {{"--continue"}, "игра уже запущена"},
                      {{"--language", "en"}, "the game is already running"}};
    for (const auto& [arguments, told] : turnedAway) {
      QProcess* second = start(VALDARA_BINARY, arguments);
      QVERIFY(second->waitForFinished(10000));
      QCOMPARE(second->exitCode(), 0);
      const QByteArray said = second->readAllStandardError();
      QVERIFY2(said.contains(told), said.constData());
      QCOMPARE(bytesOf(autosave()), autosaved);
    }
    QProcess* second = start(VALDARA_BINARY, {other});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(gameIn(autosave()) == opened, first->readAllStandardOutput(), 5000);
    QVERIFY(gameIn(previous(1)) == running);
    QCOMPARE(first->state(), QProcess::Running);
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));

    const QByteArray said = played({"play", folder, "0", "--", "--continue"});
    QVERIFY2(said.contains("started") && said.contains("done"), said.constData());
  }

  // The autosave's folder cannot be made: every turn's write fails, the player is told once,
  // and leaving asks first.
  void autosaveThatFailsIsToldOnceAndAskedAboutAtTheEnd() {
    const QString folder = home_->path();
    writeBytes(home_->path() + "/state/valdara", "a file where the folder should be");
    const QByteArray said = played({"play", folder, "3"});
    QCOMPARE(said.count("message "), 1);
    QVERIFY2(said.contains("message Игра не сохранилась автоматически"), said.constData());
    QCOMPARE(said.count("leave "), 1);
    QVERIFY(said.contains("done"));
  }

  void wrongUsageEndsAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1;
    QTest::newRow("two files") << QStringList{"a.valdara", "b.valdara"} << 1;
    QTest::newRow("continue and a file") << QStringList{"--continue", "a.valdara"} << 1;
  }
  void wrongUsageEndsAtOnce() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QProcess game;
    game.start(VALDARA_BINARY, arguments);
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), code);
    if (code == 0) QVERIFY(game.readAllStandardOutput().contains("--continue"));
    else QVERIFY(game.readAllStandardError().contains("valdara --help"));
  }

  // The real game in a process of its own, killed with SIGKILL once its last click is on disk:
  // --continue brings back every window, label and box as the killed game showed them.
  void killedGameContinuesAsItStood() {
    const QString folder = home_->path();
    QProcess* child = startChild("script", folder);
    int states = 0;
    QVERIFY2(readUntil(*child, "ready", &states), child->readAllStandardError().constData());
    const QString last = folder + QStringLiteral("/state-%1").arg(states);
    const std::optional<Game> expected = gameIn(last + ".valdara");
    QVERIFY(expected);
    QVERIFY(expected->window(Window::Belarus).shown);
    // The autosave's thread writes a moment after the click.
    QTRY_VERIFY_WITH_TIMEOUT(gameIn(autosave()) == expected, 5000);
    ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
    QVERIFY(child->waitForFinished(5000));

    const Launched l = launch({"--continue"});
    QCOMPARE(l.message, QString());
    QVERIFY(l.controller->game() == *expected);
    const QString shown = QString::fromUtf8(bytesOf(last + ".txt"));
    QCOMPARE(whatIsShown(*l.controller), shown.split('\n'));
  }

  // Killed in the middle of a stream of autosaves, the file is always a whole, sound game: the
  // state after one of the clicks, at most the one whose write was under way.
  void killedWhileWritingLeavesAWholeGame() {
    const QString folder = home_->path();
    QProcess* child = startChild("stream", folder);
    int states = 0;
    QVERIFY(readUntil(*child, "state 12", &states));
    // Writes go on all the while; the first must have landed, or there is nothing to continue.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(autosave()), 10000);
    ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
    QVERIFY(child->waitForFinished(5000));
    // The states the child recorded; the kill may have cut the last file short.
    std::vector<Game> recorded;
    for (int n = 1;; ++n) {
      std::optional<Game> state = gameIn(folder + QStringLiteral("/state-%1.valdara").arg(n));
      if (!state) break;
      recorded.push_back(std::move(*state));
    }
    QVERIFY(!recorded.empty());

    const valdara::Loaded loaded =
        valdara::loadGameFile(autosave().toStdString(), valdara::ui::gameTranslator(),
                              valdara::ui::gameLanguages());
    QVERIFY2(loaded.game, loaded.refusal.c_str());
    // The click in flight: the child's next end of turn, on its quiet dice (event 5, anarchy 2).
    valdara::Session inFlight(recorded.back(), dice_);
    if (valdara::isUsable(inFlight, Window::Main)) {
      dice_.push(10, 5);
      dice_.push(20, 2);
      valdara::apply(inFlight, {valdara::Command::EndTurn, valdara::index(valdara::TurnKind::Button)});
    }
    const bool isRecorded =
        std::find(recorded.begin(), recorded.end(), *loaded.game) != recorded.end();
    QVERIFY2(isRecorded || *loaded.game == inFlight,
             "the autosave is neither a recorded state nor the click in flight");
    QVERIFY(dice_.empty());
    // --continue brings back that very game, whole, ended or not.
    const Launched l = launch({"--continue"});
    QCOMPARE(l.message, QString());
    QVERIFY(l.controller->game() == *loaded.game);
  }
};

QTEST_MAIN(Continue)
#include "continue_test.moc"
