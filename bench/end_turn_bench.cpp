// The end of a turn as a player makes it: a click on "Конец хода" in the real main window,
// through the controller and the rules, until every window has copied what it shows out of the
// game. Offscreen, so what is timed is our work, not the painting that follows later.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>

#include "bench/steady_game.h"
#include "core/shell.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/gamewindow.h"

namespace {

using namespace valdara;

void clickEndOfTurn(benchmark::State& state) {
  bench::QuietDice dice;
  ui::Controller controller(dice, [] {});
  controller.refresh();
  controller.act(startGame);
  auto* endOfTurn =
      controller.existing(Window::Main)->findChild<QAbstractButton*>("Command3");
  if (!endOfTurn) {
    state.SkipWithError("no end-of-turn button");
    return;
  }
  for (auto _ : state) {
    endOfTurn->click();
    bench::keepGoing(controller.game());
  }
  if (!controller.game().window(Window::Main).enabled) state.SkipWithError("the game ended");
}
BENCHMARK(clickEndOfTurn);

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
