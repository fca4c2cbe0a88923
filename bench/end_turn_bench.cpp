// The end of a turn as a player makes it: a click on "Конец хода" in the real main window,
// through the controller and the rules, until every window has copied what it shows out of the
// game. Offscreen, so what is timed is our work, not the painting that follows later.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/steady_game.h"
#include "core/shell.h"
#include "save/autosave.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/gamewindow.h"

namespace {

using namespace valdara;

void clickEndOfTurn(benchmark::State& state) {
  bench::QuietDice dice;
  ui::Controller controller(dice, [] {});
  controller.refresh();
  controller.play({Command::StartGame});
  auto* endOfTurn =
      controller.existing(Window::Main)->findChild<QAbstractButton*>("Command3");
  if (!endOfTurn) {
    state.SkipWithError("no end-of-turn button");
    return;
  }
  for (auto _ : state) {
    endOfTurn->click();
    bench::keepGoing(controller.gameToSetUp());
  }
  if (!controller.game().window(Window::Main).enabled) state.SkipWithError("the game ended");
}
BENCHMARK(clickEndOfTurn);

// The same click with the autosave on, as the game plays: each turn hands a copy of the game to
// the autosave's thread, which writes it to a temporary folder while the next click runs.
void clickEndOfTurnWithAutosave(benchmark::State& state) {
  char folder[] = "/tmp/valdara-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/autosave.valdara";
  {
    bench::QuietDice dice;
    Autosaver autosaver(path);
    ui::Controller controller(dice, [] {});
    controller.whenChanged([&autosaver](const Game& g) {
      if (isWorthKeeping(g)) autosaver.keep(g);
    });
    controller.refresh();
    controller.play({Command::StartGame});
    auto* endOfTurn =
        controller.existing(Window::Main)->findChild<QAbstractButton*>("Command3");
    for (auto _ : state) {
      endOfTurn->click();
      bench::keepGoing(controller.gameToSetUp());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(clickEndOfTurnWithAutosave);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::installDesignFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
