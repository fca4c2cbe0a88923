#pragma once

#include "core/history.h"
#include "ui/historychart.h"

namespace valdara::ui {

// The chart of a history: its four lines, its markers, its tool tips and its words, in the
// game's language and colours.
HistoryChartData chartDataOf(const History& history);

}  // namespace valdara::ui
