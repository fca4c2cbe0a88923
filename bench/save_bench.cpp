// What one autosave costs: the part the player's click pays (a copy of the game handed to the
// autosave's thread) and the part that thread pays (the JSON, the write, fsync and the rename).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/steady_game.h"
#include "core/shell.h"
#include "play/commands.h"
#include "save/autosave.h"
#include "save/files.h"
#include "save/format.h"
#include "save/validation.h"
#include "turn/turn.h"

namespace {

using namespace valdara;

// A game some years in, with a summary of a few messages, played as a player plays: a democracy,
// and every month a partner visited and the help read, so its journal holds six moves a turn.
Game playedGame(Dice& dice) {
  Session game(dice);
  for (const Move& move : {Move{Command::StartGame}, Move{Command::OpenGovernment},
                           Move{Command::PickGovernment, index(Form::Democracy)},
                           Move{Command::AcceptGovernment}})
    apply(game, move);
  for (int turn = 0; turn < 40; ++turn) {
    const int country = turn % kCountryCount;
    for (const Move& move : {Move{Command::OpenDiplomacy}, Move{Command::VisitCountry, country},
                             Move{Command::LeaveCountry, country}, Move{Command::OpenHelp},
                             Move{Command::CloseHelp},
                             Move{Command::EndTurn, index(TurnKind::Button)}})
      apply(game, move);
  }
  return game;
}

struct Folder {
  std::string path;
  Folder() {
    char pattern[] = "/tmp/valdara-bench-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~Folder() { std::filesystem::remove_all(path); }
};

void handOverToAutosave(benchmark::State& state) {
  bench::QuietDice dice;
  const Game game = playedGame(dice);
  Folder folder;
  Autosaver autosaver(folder.path + "/autosave.valdara");
  for (auto _ : state) autosaver.keep(game);
}
BENCHMARK(handOverToAutosave);

void writeGameAsJson(benchmark::State& state) {
  bench::QuietDice dice;
  const Game game = playedGame(dice);
  for (auto _ : state) benchmark::DoNotOptimize(writeGame(game));
  state.counters["bytes"] = static_cast<double>(writeGame(game).size());
}
BENCHMARK(writeGameAsJson);

void readGameFromJson(benchmark::State& state) {
  bench::QuietDice dice;
  const std::string text = writeGame(playedGame(dice));
  if (const Loaded loaded = readGame(text); !loaded.game) {
    state.SkipWithError(loaded.refusal.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(readGame(text));
}
BENCHMARK(readGameFromJson);

// The checks a loaded game passes, and the autosave before it writes.
void validateLoadedGame(benchmark::State& state) {
  bench::QuietDice dice;
  const Game game = playedGame(dice);
  for (auto _ : state) benchmark::DoNotOptimize(validateGame(game));
}
BENCHMARK(validateLoadedGame);

// The whole autosave as its thread does it, fsync and all, in a folder under /tmp.
void writeAutosaveFile(benchmark::State& state) {
  bench::QuietDice dice;
  const Game game = playedGame(dice);
  Folder folder;
  const std::string path = folder.path + "/autosave.valdara";
  for (auto _ : state) benchmark::DoNotOptimize(saveGameFile(game, path));
}
BENCHMARK(writeAutosaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
