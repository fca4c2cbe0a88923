// A player in a process of its own, for the kill-and-continue test: the game exactly as main()
// starts it, with its autosave, and a scripted player clicking the real widgets. After each click
// it writes the game to <folder>/state-<n>.valdara and what the windows show to
// <folder>/state-<n>.txt, then prints "state <n>".
//   play_child script FOLDER   a few turns, the diplomacy chooser, Belarus and its friendship box;
//                              then "ready", and it waits to be killed.
//   play_child stream FOLDER   ends turn after turn until it is killed.
#include <QAbstractButton>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/countries.h"
#include "save/format.h"
#include "saved_game_support.h"
#include "ui/launch.h"

namespace {

using namespace valdara;

using Click = std::pair<Window, const char*>;

struct Player {
  ui::Controller& c;
  std::string folder;
  std::vector<Click> script;
  bool stream;
  std::size_t done = 0;

  void record() {
    const std::string base = folder + "/state-" + std::to_string(done);
    std::ofstream(base + ".valdara") << writeGame(c.game());
    QFile shown(QString::fromStdString(base + ".txt"));
    if (shown.open(QIODevice::WriteOnly)) shown.write(test::whatIsShown(c).join('\n').toUtf8());
    std::printf("state %zu\n", done);
    std::fflush(stdout);
  }

  void next() {
    const bool scripted = done < script.size();
    if (!scripted && !stream) {
      std::printf("ready\n");
      std::fflush(stdout);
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
  if (argc != 3) return 2;
  const bool stream = std::strcmp(argv[1], "stream") == 0;
  const std::string folder = argv[2];
  int gameArgc = 1;  // the game's own command line is empty: a new game
  Player* player = nullptr;
  const int code = ui::runGame(gameArgc, argv, [&](ui::Controller& c) {
    player = new Player{c, folder,
                        {{Window::Start, "Command1"},
                         {Window::Main, "Command3"},
                         {Window::Main, "Command3"},
                         {Window::Main, "Command3"},
                         {Window::Main, "Command2"},
                         {Window::Chooser, countryInfo(Country::Belarus).flagName},
                         {Window::Belarus, "Check3"}},
                        stream};
    if (stream) player->script.resize(1);  // only the start, then turns
    QTimer::singleShot(0, [player] { player->next(); });
  });
  delete player;
  return code;
}
