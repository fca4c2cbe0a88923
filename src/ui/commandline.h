#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace valdara::ui {

class Controller;

// The game's version, as --version tells it.
inline constexpr char kVersion[] = "2.0";

// What needs no game and no display: --help and --version, and a language the game does not
// have, answered in the language chosen. Called before the game's application exists, so it
// works where no display can be reached. The exit code when the program is to end at once.
std::optional<int> answerWithoutTheGame(int argc, char* argv[]);

// What the command line asks of a controller that shows nothing yet: `--continue` resumes the
// autosaved game, `valdara FILE` opens a saved one, and without arguments the start dialog
// comes as it always has. When the game asked for cannot be had, a message box says why and
// the start dialog follows. The exit code when the program is to end at once instead: for
// options it does not know, a mistake in their use, or when `claim`, asked before any game is
// opened with the file given (if any), says that another copy of the game owns the autosave.
std::optional<int> openFromCommandLine(Controller& controller, const QStringList& arguments,
                                       const std::function<bool(const QString& file)>& claim = {});

// What `--replay FILE` asks, when it is given: the file to watch played back, or the exit code
// of a mistake in its use, which has been told.
struct ReplayAsked {
  QString file;
  std::optional<int> exitCode;
};
std::optional<ReplayAsked> replayAsked(const QStringList& arguments);

// Puts the game in its language before anything is shown: the one `--language ru|en|lv` names
// for this run, else the one last chosen in the menu, else Russian. The exit code when the
// language asked for is not one of the game's.
std::optional<int> chooseLanguage(const QStringList& arguments);

}  // namespace valdara::ui
