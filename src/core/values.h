#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/session.h"

namespace valdara {

// The number at the start of the text, 0 when the text does not start with one:
// "-2" gives -2, "12abc" gives 12, "полгода" and "" give 0.
double readNumber(std::string_view text);

// The whole text, without surrounding blanks, must be a plain decimal number; anything else
// gives no value, and the caller stops its rule without touching anything.
std::optional<double> readNumberStrict(std::string_view text);

// Plain decimal text: "-8", "0", "1000"; no plus sign, no grouping.
std::string writeNumber(long long value);

// The summary text grows in two ways: turn messages after a star, treaty messages plain
// (they bring their own leading blank). Each message is written in the game's language.
void appendNews(Session& game, std::string_view message);
void appendNewsPlain(Session& game, std::string_view message);

// A die of the given number of faces, 1 to faces.
long long rollDie(Session& game, int faces);

}  // namespace valdara
