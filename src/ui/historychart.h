#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

// The seam between the history window and its chart. The chart is drawn with Qt Charts, which
// lives in a library of its own (libvaldara_chart.so) loaded when the window first opens, so
// the game's start never pays for it. Only Qt types cross the seam.
namespace valdara::ui {

inline constexpr int kChartLines = 4;  // points, opposition, approval, troops

struct HistoryChartData {
  QStringList dates;  // one a turn: "2.2001"
  // x is the turn's number, from 1; y the figure after that turn.
  std::array<QList<QPointF>, kChartLines> lines;
  QStringList lineNames;
  std::array<QColor, kChartLines> lineColours;
  // Turns where the player's deeds or the UN changed the game, and what happened.
  QList<QPair<int, QString>> markers;
  QString chartName;     // what a screen reader calls the chart
  QString chartDescription;
  QString markerName;    // "События"
  QString zeroName;      // the line below which the game is lost
  QString victoryName;   // the line at which it is won
  QString turnAxis;      // "Ход"
  QString rightAxisName; // "%1 (справа)": the legend's name of a line on the right axis
  QString turnWord;      // the tool tip's "Ход %1"
  QColor background;
  QColor foreground;
  QColor victoryColour;
  QColor zeroColour;
  QFont font;
};

// Exported by the chart library with C linkage; names looked up by QLibrary::resolve.
using MakeHistoryChart = QWidget* (*)(QWidget* parent);
using ShowHistoryChart = void (*)(QWidget* chart, const HistoryChartData& data);
inline constexpr const char* kMakeHistoryChart = "valdaraMakeHistoryChart";
inline constexpr const char* kShowHistoryChart = "valdaraShowHistoryChart";

}  // namespace valdara::ui
