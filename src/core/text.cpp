/*
 * Supplies the translator and language set that stand for the untranslated game, and two text
 * helpers: one that turns any bytes into well-formed UTF-8 and one that fills numbered markers in
 * a pattern.
 */
#include "core/text.h"

namespace valdara {

namespace {

struct SourceTexts final : Translator {
  std::string text(std::string_view source) const override { return std::string(source); }
  std::string_view language() const override { return kSourceLanguage; }
};

struct SourceLanguageOnly final : Languages {
  const Translator* find(std::string_view language) const override {
    return language == kSourceLanguage ? &sourceTexts() : nullptr;
  }
};

}  // namespace

const Translator& sourceTexts() {
  // Built once on first call and kept for the whole run, so a session may hold its address.
  static const SourceTexts texts;
  return texts;
}

const Languages& sourceLanguageOnly() {
  static const SourceLanguageOnly languages;
  return languages;
}

namespace {

// The length of the well-formed character that starts the text, or 0.
std::size_t characterAt(std::string_view text) {
  const auto byte = [&text](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  // Past the end the byte is 0, which fails this test, so a character cut off by the end of the
  // text counts as malformed.
  const auto follows = [&byte](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  const unsigned first = byte(0);
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return follows(1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    // No overlong forms and no surrogates.
    const unsigned second = byte(1);
    // E0 followed by less than A0 would be an overlong form; ED followed by more than 9F would
    // encode a surrogate.
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second > 0x9F)) return 0;
    return follows(1) && follows(2) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    const unsigned second = byte(1);
    // F0 below 90 is overlong; F4 above 8F goes past U+10FFFF.
    if ((first == 0xF0 && second < 0x90) || (first == 0xF4 && second > 0x8F)) return 0;
    return follows(1) && follows(2) && follows(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = characterAt(text.substr(i))) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so a cut-off character costs one U+FFFD per byte: E2 82 at the
      // end of the text gives two.
      ++i;
    }
  }
  return out;
}

std::string fillText(std::string_view pattern, const std::vector<std::string>& fills) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                        pattern[i + 1] <= '9';
    // Only one digit is read, so %10 is %1 followed by 0. Text that is no marker gets n equal to
    // fills.size() and falls to the copy branch; with fills {a, b}, "%2 and %3" gives "b and %3".
    const std::size_t n = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : fills.size();
    // A value the caller did not give leaves its marker standing, so the fault shows.
    if (n < fills.size()) {
      out += fills[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace valdara
