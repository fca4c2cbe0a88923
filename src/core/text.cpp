#include "core/text.h"

namespace valdara {

namespace {

struct SourceTexts final : Translator {
  std::string text(std::string_view source) const override { return std::string(source); }
};

}  // namespace

const Translator& sourceTexts() {
  static const SourceTexts texts;
  return texts;
}

std::string fillText(std::string_view pattern, const std::vector<std::string>& fills) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                        pattern[i + 1] <= '9';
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
