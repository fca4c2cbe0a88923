#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace valdara::ui {

// The player's name box as a screen reader reads and edits it: every text query answers, at
// every offset, and every edit is made as typing makes it, so the game's rule for the name
// decides.
QAccessibleInterface* nameBoxInterface(QLineEdit* box);

}  // namespace valdara::ui
