#include "core/endings.h"

#include "core/values.h"
#include "core/windows.h"

namespace valdara {

namespace {

constexpr long long kFirstYear = 2001;

}  // namespace

void showVictory(Game& game) {
  showWindow(game, Window::Victory);
  game.window(Window::Main).enabled = false;
  game.victory.playerName = game.playerName;
}

void showResignation(Game& game, ResignationKind kind) {
  ResignationState& r = game.resignation;
  showWindow(game, Window::Resignation);
  if (kind == ResignationKind::Turn) game.window(Window::Main).enabled = false;
  r.playerName = game.playerName;
  r.yearsHeld = writeNumber(game.state.year - kFirstYear);
  if (kind == ResignationKind::Battle) return;
  // The word is chosen on the number just written. Nothing sets it back, so a second filling
  // in the same turn keeps what the first one chose.
  const double years = readNumber(r.yearsHeld);
  if (years > 5) {
    r.yearsWord = kManyYearsWord;
  } else if (years == 0) {
    r.yearsHeld = kHalfYear;
    r.yearsWord = "";
    r.yearsWordOpaque = false;
  }
}

bool quitFromEnding(Game& game, Window endingWindow) {
  if (endingWindow != Window::Victory && endingWindow != Window::Resignation) return false;
  if (game.quit || !game.window(endingWindow).shown) return false;
  game.quit = true;
  return true;
}

}  // namespace valdara
