// A player in a process of its own, for the tests of the real program: the game exactly as main()
// starts it, with its autosave, its lock and its command line, on quiet dice (every event die 5,
// every anarchy die 2, every other die 1), and a scripted player clicking the real widgets. After
// each click it writes the game to <folder>/state-<n>.valdara and what the windows show to
// <folder>/state-<n>.txt, then prints "state <n>". It prints "started" once the game is past its
// command line, "message <text>" for each message box (which it then closes), "leave <text>" for
// the question before leaving (which it answers by leaving), and "done" when the game has ended.
//   play_child script FOLDER   a few turns, the diplomacy chooser, Belarus and its friendship box;
//                              then "ready", and it waits to be killed.
//   play_child stream FOLDER   ends turn after turn until it is killed.
//   play_child idle FOLDER     OK on the start dialog, then "ready", and it waits to be killed.
//   play_child play FOLDER N [FILE] [-- ARGUMENTS...]
//                              the game started with ARGUMENTS; OK on the start dialog if it is
//                              up, N turns, then "Файл" → "Открыть игру..." with FILE if one is
//                              given, and a moment later "Файл" → "Выход".
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/dice.h"
#include "diplomacy/countries.h"
#include "save/format.h"
#include "saved_game_support.h"
#include "ui/launch.h"

namespace {

using namespace valdara;

using Click = std::pair<Window, const char*>;

struct QuietDice final : Dice {
  int roll(int faces) override { return faces == 10 ? 5 : faces == 20 ? 2 : 1; }
};

void say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// Answers whatever modal window comes up: the file dialog with the file to open, the question
// before leaving by leaving, any message box by closing it, each told on standard output.
void answerModals(const QString& file) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [file] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (test::answerFileDialog(modal, file)) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->objectName() == "leaveQuestion") {
      say("leave " + box->text());
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::DestructiveRole) b->click();
      return;
    }
    say("message " + (box ? box->text() : QStringLiteral("(not a message box)")));
    modal->close();
  });
  timer->start(10);
}

struct Player {
  ui::Controller& c;
  std::string folder;
  std::vector<Click> script;
  enum class Then { Wait, Stream, Leave } then;
  QString file;  // to open once the script is done, when `then` is Leave
  std::size_t done = 0;

  void record() {
    const std::string base = folder + "/state-" + std::to_string(done);
    std::ofstream(base + ".valdara") << writeGame(c.game());
    QFile shown(QString::fromStdString(base + ".txt"));
    if (shown.open(QIODevice::WriteOnly)) shown.write(test::whatIsShown(c).join('\n').toUtf8());
    say(QStringLiteral("state %1").arg(done));
  }

  void trigger(const char* item) {
    if (ui::GameWindow* main = c.existing(Window::Main))
      if (auto* action = main->findChild<QAction*>(item)) action->trigger();
  }

  void next() {
    const bool scripted = done < script.size();
    if (!scripted && then == Then::Wait) return say("ready");
    if (!scripted && then == Then::Leave) {
      if (!file.isEmpty()) {
        trigger("open");
        ++done;
        record();
      }
      // A moment for the autosave's reports to arrive, as they would while a player reads.
      QTimer::singleShot(300, [this] { trigger("exit"); });
      return;
    }
    const Click click = scripted ? script[done] : Click{Window::Main, "Command3"};
    if (ui::GameWindow* w = c.existing(click.first))
      if (auto* button = w->findChild<QAbstractButton*>(click.second)) button->click();
    ++done;
    record();
    QTimer::singleShot(scripted ? 0 : 2, [this] { next(); });
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  Player::Then then = mode == "script" || mode == "idle" ? Player::Then::Wait
                      : mode == "stream" ? Player::Then::Stream
                                         : Player::Then::Leave;
  int turns = 0;
  QString file;
  // The game's own command line: the program's name, then what follows "--".
  std::vector<char*> gameArguments{argv[0]};
  if (then == Player::Then::Leave) {
    if (argc < 4) return 2;
    turns = std::atoi(argv[3]);
    int next = 4;
    if (next < argc && std::strcmp(argv[next], "--") != 0) file = QString::fromLocal8Bit(argv[next++]);
    if (next < argc && std::strcmp(argv[next], "--") == 0)
      for (++next; next < argc; ++next) gameArguments.push_back(argv[next]);
  }
  int gameArgc = static_cast<int>(gameArguments.size());
  gameArguments.push_back(nullptr);
  QuietDice dice;
  Player* player = nullptr;
  const int code = ui::runGame(
      gameArgc, gameArguments.data(),
      [&](ui::Controller& c) {
        say("started");
        answerModals(file);
        std::vector<Click> script;
        if (mode == "idle")
          script = {{Window::Start, "Command1"}};
        else if (then == Player::Then::Wait)
          script = {{Window::Start, "Command1"},
                    {Window::Main, "Command3"},
                    {Window::Main, "Command3"},
                    {Window::Main, "Command3"},
                    {Window::Main, "Command2"},
                    {Window::Chooser, countryInfo(Country::Belarus).flagName},
                    {Window::Belarus, "Check3"}};
        else if (then == Player::Then::Stream)
          script = {{Window::Start, "Command1"}};
        else if (c.game().window(Window::Start).shown)
          script = {{Window::Start, "Command1"}};
        script.insert(script.end(), static_cast<std::size_t>(turns), {Window::Main, "Command3"});
        player = new Player{c, argv[2], std::move(script), then, file};
        QTimer::singleShot(0, [player] { player->next(); });
      },
      &dice);
  delete player;
  say("done");
  return code;
}
