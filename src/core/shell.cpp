#include "core/shell.h"

#include "core/windows.h"

namespace valdara {

namespace {

// The length in bytes of the control character that starts the text, or 0.
std::size_t controlAt(std::string_view text) {
  const auto byte = [&text](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  if (byte(0) < 0x20 || byte(0) == 0x7F) return 1;
  if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;  // U+0080..U+009F
  if (byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) >= 0xA8 && byte(2) <= 0xAE)
    return 3;  // U+2028..U+202E
  if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9)
    return 3;  // U+2066..U+2069
  return 0;
}

}  // namespace

bool hasControlCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every control character starts with a byte below 0x20, 0x7F, 0xC2 or 0xE2.
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == 0xE2) && controlAt(text.substr(i)))
      return true;
  }
  return false;
}

std::string fitName(std::string_view name) {
  std::string kept(name);
  // Dropping one character may join the bytes around it into another: until none is left.
  while (hasControlCharacters(kept)) {
    std::string rest;
    rest.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size();) {
      if (const std::size_t control = controlAt(std::string_view(kept).substr(i)))
        i += control;
      else
        rest += kept[i++];
    }
    kept = std::move(rest);
  }
  kept = validUtf8(kept);
  if (kept.size() > kLongestName) {
    std::size_t cut = kLongestName;
    while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) --cut;
    kept.resize(cut);
  }
  return kept;
}

bool setPlayerName(Game& game, std::string name) {
  if (!isUsable(game, Window::Start)) return false;
  game.playerName = fitName(name);
  return true;
}

bool startGame(Game& game) {
  if (!isUsable(game, Window::Start)) return false;
  showWindow(game, Window::Main);
  game.window(Window::Start).shown = false;
  game.state.caption = game.state.caption + " - " + game.playerName;
  return true;
}

bool cancelStart(Game& game) {
  if (!isUsable(game, Window::Start)) return false;
  game.quit = true;
  return true;
}

bool exitGame(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  game.quit = true;
  return true;
}

// The close box of the main window is the player leaving the game: it works even while a child
// window is up, so the program never runs on without its main window.
bool closeMainWindow(Game& game) {
  if (game.quit || !game.window(Window::Main).shown) return false;
  game.quit = true;
  return true;
}

bool openHelp(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  openChild(game, Window::Help);
  return true;
}

bool closeHelp(Game& game) {
  if (!isUsable(game, Window::Help)) return false;
  closeChild(game, Window::Help);
  return true;
}

bool openAbout(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  openChild(game, Window::About);
  return true;
}

bool closeAbout(Game& game) {
  if (!isUsable(game, Window::About)) return false;
  closeChild(game, Window::About);
  return true;
}

namespace {

constexpr Window kEndingWindows[] = {Window::Victory, Window::Resignation};

// Once the game is over, the history is the one thing left to look at: it opens over the ending
// windows while they are all that is up, and they wait beneath it.
bool onlyEndingsAreUp(const Game& game) {
  if (!isEndingUp(game)) return false;
  for (Window w : kWindows) {
    const WindowState& state = game.window(w);
    const bool ending = w == Window::Victory || w == Window::Resignation;
    if (state.shown && w != Window::Main && (!ending || !state.enabled)) return false;
  }
  return !game.quit;
}

}  // namespace

bool openHistory(Game& game) {
  if (isUsable(game, Window::Main)) {
    openChild(game, Window::History);
    return true;
  }
  if (!onlyEndingsAreUp(game)) return false;
  showWindow(game, Window::History);
  for (Window w : kEndingWindows)
    if (game.window(w).shown) game.window(w).enabled = false;
  return true;
}

bool closeHistory(Game& game) {
  if (!isUsable(game, Window::History)) return false;
  closeChild(game, Window::History);
  for (Window w : kEndingWindows)
    if (game.window(w).shown) game.window(w).enabled = true;
  return true;
}

bool changeLanguage(Session& game, std::string_view language) {
  if (!isUsable(game, Window::Main) || language == game.language || !game.languages) return false;
  const Translator* translator = game.languages->find(language);
  if (!translator) return false;
  // The summary keeps the language each message was written in.
  const bool opening = game.state.newsLine == game.text(kOpeningSummary);
  game.translator = translator;
  game.language = std::string(language);
  if (opening) game.state.newsLine = game.text(kOpeningSummary);
  return true;
}

}  // namespace valdara
