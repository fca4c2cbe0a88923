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
  r.yearsHeld = game.state.year - kFirstYear;
  r.halfYear = false;
  if (kind == ResignationKind::Battle) return;
  // The word is chosen on the number just written. Nothing sets it back, so a second filling
  // in the same turn keeps what the first one chose.
  if (r.yearsHeld > 5) {
    r.yearsWord = YearsWord::Many;
  } else if (r.yearsHeld == 0) {
    r.halfYear = true;
    r.yearsWord = YearsWord::None;
    r.yearsWordOpaque = false;
  }
}

const char* textOf(YearsWord word) {
  switch (word) {
    case YearsWord::Design: return "год(а)";
    case YearsWord::Many: return kManyYearsWord;
    case YearsWord::None: return "";
  }
  return "";
}

bool quitFromEnding(Game& game, Window endingWindow) {
  if (endingWindow != Window::Victory && endingWindow != Window::Resignation) return false;
  if (game.quit || !game.window(endingWindow).shown) return false;
  game.quit = true;
  return true;
}

}  // namespace valdara
