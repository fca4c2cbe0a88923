#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// What a screen reader gets from the game's windows beyond what Qt gives by itself: a name box
// that answers every text query, buttons whose actions go through the game's rules, windows
// named for what they are, values read with their headings, and news of what each action
// changed. None of it is drawn: the windows look the same with or without it.
namespace valdara::ui {

// Installs the game's accessibility interfaces; once is enough, later calls do nothing.
void installAccessibility();

// A value is read with its heading, "Очки: 200", whatever the label shows.
void readWithHeading(QWidget* value, const QString& heading);
// The same with the heading's own label, which is then not read on its own: the listener hears
// each heading once, with its value.
void readWithHeading(QWidget* value, QLabel* heading);
// A heading over several values, each read with a heading of its own.
void readOnlyWithItsValues(QLabel* heading);
// The name a value's widget is read by when it shows this text.
QString spokenName(const QWidget* value, const QString& text);

// Texts and figures that a screen reader's user reaches with Tab, in this order after the
// control `after`. Without a screen reader Tab walks the controls alone, as it always has.
void reachableByTab(QWidget* after, const QList<QWidget*>& readables);

// Whether a listener hears the option as chosen, which may differ from its mark: an option
// that is marked but not yet chosen reads as not chosen.
void readAsChosen(QAbstractButton* option, bool chosen);

// A value that a player's action changed, in a window that is up: it is announced when the
// action is done, after the values noted before it.
void noteChangedValue(const QWidget* value);
// Says what the action changed to a screen reader, in the window that has the keyboard. A
// window that the action opened is read by the screen reader as it opens, and news said then
// would cut that reading short: the news is then only kept, for a listener to hear the window.
void announceChanges(bool windowOpened);

}  // namespace valdara::ui
