#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace valdara::ui {

class Controller;

// What the command line asks of a controller that shows nothing yet: `--continue` resumes the
// autosaved game, `valdara FILE` opens a saved one, and without arguments the start dialog
// comes as it always has. When the game asked for cannot be had, a message box says why and
// the start dialog follows. The exit code when the program is to end at once instead: after
// --help or --version, for options it does not know, or when `claim`, asked before any game is
// opened with the file given (if any), says that another copy of the game owns the autosave.
std::optional<int> openFromCommandLine(Controller& controller, const QStringList& arguments,
                                       const std::function<bool(const QString& file)>& claim = {});

// Puts the game in its language before anything is shown: the one `--language ru|en|lv` names
// for this run, else the one last chosen in the menu, else Russian. The exit code when the
// language asked for is not one of the game's.
std::optional<int> chooseLanguage(const QStringList& arguments);

}  // namespace valdara::ui
