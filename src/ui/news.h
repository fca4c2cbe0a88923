#pragma once

class QAccessibleInterface;
class QWidget;

// The news of each action as a screen reader hears it (see announceChanges in accessibility.h).
namespace valdara::ui {

// Starts the news; once is enough.
void startNews();
// A value read with its heading changed, in a window that is up.
void noteNews(const QWidget* value);
// The news held in a window as its last line, read with the window as it opens; null if none.
QAccessibleInterface* heldNewsIn(const QWidget* window);

}  // namespace valdara::ui
