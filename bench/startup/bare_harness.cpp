// The yardstick for the game's start-up: a bare Qt Widgets program with windows of the game's
// sizes and nothing in them but what any program has, timed as game_harness times the game.
//   bare_harness            a 201x114 window with one button ("dialog T"), the button pressed
//                           a player's pause later ("ok T"), then a 730x546 main window with a menu bar
//                           ("main T").
//   bare_harness memory     the same, then "peak KIB".
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "bench/startup/on_screen.h"

namespace {

// A window that is exactly a client area of the given size, like the game's windows.
std::unique_ptr<QMainWindow> window(QSize client) {
  auto w = std::make_unique<QMainWindow>();
  auto* area = new QWidget(w.get());
  area->setFixedSize(client);
  w->setCentralWidget(area);
  return w;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool memory = argc > 1 && std::strcmp(argv[1], "memory") == 0;
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> main;
  auto dialog = window({201, 114});
  auto* ok = new QPushButton("ОК", dialog->centralWidget());
  ok->setGeometry(8, 24, 89, 25);
  QObject::connect(ok, &QPushButton::clicked, [&] {
    main = window({730, 546});
    for (const char* title : {"Файл", "Действия", "Помощь"}) main->menuBar()->addMenu(title);
    dialog->hide();
    main->show();
  });
  dialog->show();
  startup::whenOnScreen(dialog.get(), [&] {
    startup::report("dialog", startup::now());
    startup::afterPlayerPause([&] {
      startup::report("ok", startup::now());
      ok->click();
      startup::whenOnScreen(main.get(), [&] {
        startup::report("main", startup::now());
        if (memory) startup::report("peak", startup::peakMemoryKib());
        QCoreApplication::quit();
      });
    });
  });
  return QApplication::exec();
}
