#pragma once

#include <QString>

#include <optional>

#include "core/game.h"

class QWidget;

namespace valdara::ui {

class Controller;

// "Файл" → "Сохранить игру..." (Ctrl+S): a file dialog in the player's saves folder, then the
// whole game to the chosen file. Does nothing while the main window does not respond.
void saveFromMenu(Controller& controller, QWidget* parent);

// "Файл" → "Открыть игру..." (Ctrl+O): a file dialog in the saves folder, with the autosave's
// folder beside it, then the chosen game in place of this one.
void openFromMenu(Controller& controller, QWidget* parent);

// The saved game in the file; or nothing, after a message box that names the file and says
// what is wrong (`refusal` gets its text). The file is never changed.
std::optional<Game> loadOrRefuse(const QString& path, QWidget* parent,
                                 QString* refusal = nullptr);

// Puts the saved game in place of the controller's game. A file that is not a sound saved game
// is refused with a message box that names it and says what is wrong; the game on screen and
// the file stay as they were. Whether the game was opened; `refusal` gets the box's text.
bool openGameFile(Controller& controller, const QString& path, QWidget* parent,
                  QString* refusal = nullptr);

// Tells the player, over `parent` or on its own, in the game's own message box.
void warnPlayer(QWidget* parent, const QString& text);

// Why the last autosave failed, while the disk holds an older game than the screen; nothing
// once a write has worked again. The main window shows it, and leaving asks first.
std::optional<QString> autosaveTrouble();
void setAutosaveTrouble(const std::optional<QString>& why);

// Whether the player may leave now: at once while the autosave holds the game on screen;
// otherwise after asking, since the turns since the last good write would be lost.
bool mayLeave(QWidget* parent);

}  // namespace valdara::ui
