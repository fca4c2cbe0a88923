// The game, started exactly as a player starts it (runGame, as main() does), reporting when its
// windows are on screen:
//   game_harness            "dialog T" when the start dialog is on screen, "ok T" as it
//                           presses "ОК" a player's pause later, "main T" when the main window
//                           is on screen; then ends.
//   game_harness memory     opens every window once, each until it is on screen, then reports
//                           "peak KIB"; then opens the chooser again and reports "again NS",
//                           the time until it is on screen.
//   game_harness memory-but-history
//                           the same without the history window, which alone loads Qt Charts.
#include <QAbstractButton>
#include <QCoreApplication>

#include <cstring>

#include "bench/startup/on_screen.h"
#include "ui/controller.h"
#include "ui/gamewindow.h"
#include "ui/launch.h"

namespace {

using namespace valdara;

// The chooser opened a second time, as at every visit after the first: from the click until it
// is on screen, in nanoseconds. A closed window keeps no drawing, so this is what that costs.
void openAgain(ui::Controller& c) {
  const long long asked = startup::now();
  // Watched before it is shown, so that no expose can come before the watch.
  startup::whenOnScreen(c.existing(Window::Chooser), [asked] {
    startup::report("again", startup::now() - asked);
    // Not quit(): that first asks every window to close, and the game's child windows refuse a
    // close request, which would leave this run waiting for ever.
    QCoreApplication::exit(0);
  });
  c.gameToSetUp().window(Window::Chooser).shown = true;
  c.refresh();
}

// Shows the window at `next` in kWindows and every later one in turn, each over the main window
// until it is on screen, then hides it again; as a player would meet them, one at a time.
void openFrom(ui::Controller& c, std::size_t next, bool history) {
  if (next == kWindows.size()) {
    startup::report("peak", startup::peakMemoryKib());
    openAgain(c);
    return;
  }
  const Window id = kWindows[next];
  if (c.game().window(id).shown || (!history && id == Window::History))
    return openFrom(c, next + 1, history);
  c.gameToSetUp().window(id).shown = true;
  c.refresh();
  startup::whenOnScreen(c.existing(id), [&c, id, next, history] {
    c.gameToSetUp().window(id).shown = false;
    c.refresh();
    openFrom(c, next + 1, history);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool butHistory = argc > 1 && std::strcmp(argv[1], "memory-but-history") == 0;
  const bool memory = butHistory || (argc > 1 && std::strcmp(argv[1], "memory") == 0);
  int gameArgc = 1;  // the game's own command line is empty, as when a player starts it
  return ui::runGame(gameArgc, argv, [memory, butHistory](ui::Controller& c) {
    startup::whenOnScreen(c.existing(Window::Start), [&c, memory, butHistory] {
      startup::report("dialog", startup::now());
      startup::afterPlayerPause([&c, memory, butHistory] {
        auto* ok = c.existing(Window::Start)->findChild<QAbstractButton*>("Command1");
        startup::report("ok", startup::now());
        ok->click();
        startup::whenOnScreen(c.existing(Window::Main), [&c, memory, butHistory] {
          startup::report("main", startup::now());
          if (memory) openFrom(c, 0, !butHistory);
          else QCoreApplication::exit(0);
        });
      });
    });
  });
}
