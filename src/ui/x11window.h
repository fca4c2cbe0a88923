#pragma once

class QWindow;

namespace valdara::ui {

// What Qt cannot ask of an X window manager or server by itself. Elsewhere these do nothing.

// Asks the window manager to give the window no button of its own in a task bar or a pager:
// it belongs to the main window. Done before each showing, since a window manager forgets it when
// the window is hidden.
void keepOutOfTaskBar(QWindow* window);

// Gives the window the keyboard straight from the X server, where a window manager refused to
// hand it over, or handed it over without Qt hearing of it: Qt then sends keys to a window that
// is gone. Nothing is taken from another program: false, doing nothing, while the keyboard is
// with a window of another program (the player went there). Elsewhere true, doing nothing.
bool giveKeyboardTo(QWindow* window);

}  // namespace valdara::ui
