#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace valdara {

// The game is written in Russian; every text it shows is a Russian source text, and the player
// reads it in the language of the game through a translator. The rules know no toolkit, so the
// windows hand them one, as they hand them the dice.
struct Translator {
  virtual ~Translator() = default;
  // The text the player reads for a source text; the source itself when there is none.
  virtual std::string text(std::string_view source) const = 0;
};

// The source texts as they are: the game in Russian.
const Translator& sourceTexts();

// The pattern with %1, %2, ... replaced by the values in order; other text is kept as it is.
std::string fillText(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace valdara
