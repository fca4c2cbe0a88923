#include <benchmark/benchmark.h>

#include "bench/steady_game.h"
#include "core/shell.h"
#include "turn/turn.h"

namespace {

using valdara::bench::keepGoing;
using valdara::bench::QuietDice;

// One end of turn after another on the core alone: the turn as the game plays it, month after
// month, with the score and the calendar wound back now and then so the game never ends.
void turnAfterTurn(benchmark::State& state) {
  QuietDice dice;
  valdara::Game game(dice);
  valdara::startGame(game);
  for (auto _ : state) {
    valdara::endTurn(game, valdara::TurnKind::Menu);
    keepGoing(game);
    benchmark::DoNotOptimize(game.state.points);
  }
  if (!game.window(valdara::Window::Main).enabled) state.SkipWithError("the game ended");
}
BENCHMARK(turnAfterTurn);

// The same turn when it brings every kind of news: two events, anarchy, three conquered lands
// and the low-rating warnings, so the news line is built from many messages. Such turns soon
// end the game, so the game starts over every eight turns, outside the timing.
struct BusyDice final : valdara::Dice {
  int roll(int faces) override { return faces == 10 ? 4 : 1; }
};

void newsfulTurn(benchmark::State& state) {
  constexpr int kTurns = 8;
  BusyDice dice;
  valdara::Game start(dice);
  valdara::startGame(start);
  start.state.warButtonEnabled = {false, false, false};
  valdara::Game game = start;
  for (auto _ : state) {
    state.PauseTiming();
    game = start;
    state.ResumeTiming();
    for (int turn = 0; turn < kTurns; ++turn) valdara::endTurn(game, valdara::TurnKind::Menu);
    benchmark::DoNotOptimize(game.state.newsLine.data());
  }
  if (!game.window(valdara::Window::Main).enabled) state.SkipWithError("the game ended");
  state.counters["turn"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTurns,
                                              benchmark::Counter::kIsRate |
                                                  benchmark::Counter::kInvert);
}
BENCHMARK(newsfulTurn);

}  // namespace
