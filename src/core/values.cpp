/*
 * Reads and writes the plain decimal numbers the rules use, and hands rules the session's summary
 * line and dice. Both readers share scanNumber: readNumber takes whatever prefix there is, and
 * readNumberStrict wants the whole trimmed text.
 */
#include "core/values.h"

#include <cctype>

namespace valdara {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only these four count as blanks; a vertical tab or a non-breaking space ends the number, or
// makes the strict read fail.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads an optional sign, digits, an optional fraction; returns how many characters it took
// and whether any digit was among them.
struct Scan {
  double value = 0;
  std::size_t length = 0;
  bool hasDigits = false;
};

// No exponent and no grouping: "-2.5x" gives -2.5 with length 4, and "1e3" stops at length 1.
Scan scanNumber(std::string_view text) {
  Scan scan;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  double value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    scan.hasDigits = true;
  }
  if (i < text.size() && text[i] == '.') {
    std::size_t fractionStart = ++i;
    double scale = 0.1;
    for (; i < text.size() && isDigit(text[i]); ++i, scale /= 10) {
      value += (text[i] - '0') * scale;
      scan.hasDigits = true;
    }
    // A lone "." with no digit after it is not part of the number.
    if (i == fractionStart && !scan.hasDigits) i = fractionStart - 1;
  }
  scan.value = negative ? -value : value;
  scan.length = i;
  return scan;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

double readNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  const Scan scan = scanNumber(text);
  return scan.hasDigits ? scan.value : 0;
}

std::optional<double> readNumberStrict(std::string_view text) {
  text = trimmed(text);
  const Scan scan = scanNumber(text);
  if (!scan.hasDigits || scan.length != text.size()) return std::nullopt;
  return scan.value;
}

std::string writeNumber(long long value) { return std::to_string(value); }

void appendNews(Session& game, std::string_view message) {
  // Each message is translated as it is added, so a later language change leaves earlier text in
  // its own language.
  game.state.newsLine += '*';
  game.state.newsLine += game.text(message);
}

void appendNewsPlain(Session& game, std::string_view message) {
  game.state.newsLine += game.text(message);
}

long long rollDie(Session& game, int faces) { return game.dice->roll(faces); }

}  // namespace valdara
