#pragma once

#include <QString>
#include <QStringList>

#include "core/history.h"

// The history in the game's words: what each deed of the breakdown was, and the breakdown of
// one turn as the points label's tool tip, the history window and its CSV give it.
namespace valdara::ui {

// "Работа оппозиции", "Польша: «Дружба» — согласие", "Доход с земель: Эстония".
QString describeEntry(const HistoryEntry& entry);
// A signed amount of points: "+12", "−20", "0".
QString signedPoints(long long points);
// A figure as the history shows it, with a true minus sign like the changes beside it: "−2".
QString figureText(long long value);
// A month as text no reader or spreadsheet takes for a number: "2001-03".
QString monthText(long long month, long long year);
// The month a turn led to, which the status panel showed after it: "2001-03".
QString turnDate(const TurnRecord& turn);
// The months a turn covers: the one on screen while the player acted and pressed the turn
// button, and the one it led to: "2001-02 → 2001-03".
QString turnMonths(const TurnRecord& turn);
// The figures' names, in the order of the chart's lines and the table's columns.
QStringList figureNames();
// One deed with its total: "+10 Польша: «Дружба» — согласие"; a deed that set off others
// names its parts after it: "0 Вызов в ООН (−20 Вызов в ООН, +20 США: «Дружба» — согласие)".
QString deedText(const Deed& deed);
// One line a deed, in the order the rules did them.
QStringList breakdownLines(const History& history, std::size_t turn);
// The tool tip of the points label: the last turn's change and where it came from, at most a
// screenful of lines; empty before the first turn.
QString lastTurnBreakdown(const History& history);

}  // namespace valdara::ui
