#pragma once

#include <QString>
#include <QStringList>

#include "core/history.h"

// The history in the game's words: what each entry of the breakdown was, and the breakdown of
// one turn as the points label's tool tip and the history window's table give it.
namespace valdara::ui {

// "Работа оппозиции", "Польша: «Дружба» — согласие", "Доход с земель: Эстония".
QString describeEntry(const HistoryEntry& entry);
// A signed amount of points: "+12", "−20", "0".
QString signedPoints(long long points);
// The month and year of a turn as the status panel shows them: "2.2001".
QString turnDate(const TurnRecord& turn);
// The figures' names, in the order of the chart's lines and the table's columns.
QStringList figureNames();
// "−20 каждый ход", one line an entry, in the order the rules applied them.
QStringList breakdownLines(const History& history, std::size_t turn);
// The tool tip of the points label: the last turn's change and where it came from; empty
// before the first turn.
QString lastTurnBreakdown(const History& history);

}  // namespace valdara::ui
