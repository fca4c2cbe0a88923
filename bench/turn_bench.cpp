#include <benchmark/benchmark.h>

#include "core/dice.h"
#include "core/game.h"
#include "core/shell.h"
#include "core/turn.h"

namespace {

// Dice that never bring an event or anarchy, so every measured turn does the same work.
struct QuietDice final : valdara::Dice {
  int roll(int faces) override { return faces; }
};

void fullTurn(benchmark::State& state) {
  QuietDice dice;
  valdara::Game game(dice);
  valdara::startGame(game);
  const valdara::Game start = game;
  for (auto _ : state) {
    valdara::endTurn(game, valdara::TurnKind::Menu);
    benchmark::DoNotOptimize(game.state.points);
    state.PauseTiming();
    game = start;
    state.ResumeTiming();
  }
}
BENCHMARK(fullTurn);

// Many turns in a row without resetting: the news line is replaced every turn, so the cost stays flat.
void turnAfterTurn(benchmark::State& state) {
  QuietDice dice;
  valdara::Game game(dice);
  valdara::startGame(game);
  for (auto _ : state) {
    valdara::endTurn(game, valdara::TurnKind::Menu);
    benchmark::DoNotOptimize(game.state.points);
  }
}
BENCHMARK(turnAfterTurn);

}  // namespace
