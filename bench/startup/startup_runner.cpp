// startup_runner GAME_HARNESS BARE_HARNESS [RUNS]
// Starts the game's harness and the bare Qt program's harness in turn, RUNS times each
// (alternating which goes first), and prints the medians of
//   exec to the first window on screen, and "ОК" to the main window on screen,
// with the game's figure as a ratio to the bare program's; then the peak memory of each after
// every window has been opened once. Run it on an X display (xvfb-run), on a quiet machine.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/startup/clock.h"

extern char** environ;

namespace {

using Report = std::map<std::string, long long>;

// Runs one harness to its end and reads what it reported; `started` is when it was started.
Report run(const char* program, const char* mode, long long& started) {
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv = {const_cast<char*>(program)};
  if (mode) argv.push_back(const_cast<char*>(mode));
  argv.push_back(nullptr);
  pid_t pid = 0;
  started = startup::now();
  if (posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", program);
    std::exit(1);
  }
  close(out[1]);
  posix_spawn_file_actions_destroy(&actions);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Report report;
  char name[32];
  long long value = 0;
  for (const char* p = text.c_str(); std::sscanf(p, "%31s %lld", name, &value) == 2;) {
    report[name] = value;
    p = std::strchr(p, '\n');
    if (!p) break;
    ++p;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !report.count("main")) {
    std::fprintf(stderr, "%s did not reach its main window:\n%s", program, text.c_str());
    std::exit(1);
  }
  return report;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Times {
  std::vector<double> toDialog, toMain;  // milliseconds
};

void sample(const char* program, Times& times) {
  long long started = 0;
  const Report r = run(program, nullptr, started);
  times.toDialog.push_back((r.at("dialog") - started) / 1e6);
  times.toMain.push_back((r.at("main") - r.at("ok")) / 1e6);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_runner GAME_HARNESS BARE_HARNESS [RUNS]\n");
    return 2;
  }
  const char* game = argv[1];
  const char* bare = argv[2];
  const int runs = argc > 3 ? std::atoi(argv[3]) : 100;
  // The first runs only bring the binaries and Qt's files into the page cache.
  Times warmUp;
  for (int i = 0; i < 3; ++i) {
    sample(game, warmUp);
    sample(bare, warmUp);
  }
  Times g, b;
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      sample(game, g);
      sample(bare, b);
    } else {
      sample(bare, b);
      sample(game, g);
    }
  }
  const auto row = [](const char* what, const std::vector<double>& game,
                      const std::vector<double>& bare) {
    const double mg = median(game), mb = median(bare);
    std::printf("%-34s %9.2f ms %9.2f ms %8.3f\n", what, mg, mb, mg / mb);
  };
  std::printf("medians of %d alternating runs      game       bare Qt    ratio\n", runs);
  row("exec to start dialog on screen", g.toDialog, b.toDialog);
  row("\"ОК\" to main window on screen", g.toMain, b.toMain);

  // With and without the history, which alone loads Qt Charts: goals 1.50 and 1.30 times the
  // bare program.
  std::vector<double> peakGame, peakButHistory, peakBare, openedAgain;
  for (int i = 0; i < 5; ++i) {
    long long started = 0;
    const auto played = run(game, "memory", started);
    peakGame.push_back(played.at("peak"));
    openedAgain.push_back(played.at("again") / 1e6);
    peakButHistory.push_back(run(game, "memory-but-history", started).at("peak"));
    peakBare.push_back(run(bare, "memory", started).at("peak"));
  }
  const auto peakRow = [&](const char* which, const std::vector<double>& peak) {
    std::printf("peak memory (VmHWM), %s opened once: game %.0f KiB, bare Qt %.0f KiB,"
                " ratio %.3f\n",
                which, median(peak), median(peakBare), median(peak) / median(peakBare));
  };
  peakRow("every window", peakGame);
  peakRow("every window but the history", peakButHistory);
  std::printf("the chooser opened again, until on screen: %.2f ms\n", median(openedAgain));
  return 0;
}
