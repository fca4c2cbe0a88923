#include <benchmark/benchmark.h>

#include "bench/steady_game.h"
#include "core/shell.h"
#include "play/commands.h"
#include "turn/turn.h"

namespace {

using valdara::bench::keepGoing;
using valdara::bench::QuietDice;

// One end of turn after another on the core alone: the turn as the game plays it, month after
// month, with the score and the calendar wound back now and then so the game never ends.
void turnAfterTurn(benchmark::State& state) {
  QuietDice dice;
  valdara::Session game(dice);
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
  valdara::Session start(dice);
  valdara::startGame(start);
  start.state.warButtonEnabled = {false, false, false};
  valdara::Session game(start, dice);
  for (auto _ : state) {
    state.PauseTiming();
    game.replaceRecord(start);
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

// The same turn as a move: the rule and its note in the journal, with the two dice it threw.
void turnAsAMove(benchmark::State& state) {
  QuietDice dice;
  valdara::Session game(dice);
  valdara::apply(game, {valdara::Command::StartGame});
  const valdara::Move turn{valdara::Command::EndTurn, valdara::index(valdara::TurnKind::Menu)};
  for (auto _ : state) {
    valdara::apply(game, turn);
    keepGoing(game);
    benchmark::DoNotOptimize(game.state.points);
  }
  if (!game.window(valdara::Window::Main).enabled) state.SkipWithError("the game ended");
}
BENCHMARK(turnAsAMove);

// What writing a move into the journal costs: two moves that only open and close a window, as
// rules alone and as moves. The difference, halved, is the note of one move.
void helpOpenedAndClosedByTheRules(benchmark::State& state) {
  QuietDice dice;
  valdara::Session game(dice);
  valdara::startGame(game);
  for (auto _ : state) {
    valdara::openHelp(game);
    valdara::closeHelp(game);
    benchmark::DoNotOptimize(game.windows.data());
  }
}
BENCHMARK(helpOpenedAndClosedByTheRules);

void helpOpenedAndClosedByMoves(benchmark::State& state) {
  QuietDice dice;
  valdara::Session game(dice);
  valdara::apply(game, {valdara::Command::StartGame});
  const valdara::Move open{valdara::Command::OpenHelp}, close{valdara::Command::CloseHelp};
  for (auto _ : state) {
    valdara::apply(game, open);
    valdara::apply(game, close);
    benchmark::DoNotOptimize(game.windows.data());
  }
}
BENCHMARK(helpOpenedAndClosedByMoves);

}  // namespace
