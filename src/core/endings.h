#pragma once

#include "core/game.h"

namespace valdara {

// The turn's resignation chooses the word after the years; a lost battle only writes the number.
enum class ResignationKind { Turn, Battle };

// What the resignation window can read after the years held, besides the design's "год(а)".
inline constexpr const char* kHalfYear = "полгода";  // stands for 0 in the first year
inline constexpr const char* kManyYearsWord = "лет";
// The word after the years as the window shows it; empty for none.
const char* textOf(YearsWord word);

void showVictory(Game& game);
void showResignation(Game& game, ResignationKind kind);

// The only button of the victory or resignation window: the program ends at once.
bool quitFromEnding(Game& game, Window endingWindow);

}  // namespace valdara
