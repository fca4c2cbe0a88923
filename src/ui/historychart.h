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

// Everything the chart shows, worked out by the window (historychartdata.h), so the chart only
// draws. All four lines share one axis and its one zero; x is the turn's number, 0 the start.
struct HistoryChartData {
  int turns = 0;  // turns played; the turn axis runs from 0 to at least 1
  // The points start at x 0 with the score before the first turn; the other figures from turn 1.
  std::array<QList<QPointF>, kChartLines> lines;
  QStringList lineNames;
  std::array<QColor, kChartLines> lineColours;
  // Turns where the player's deeds, anarchy or the UN changed the game, and what happened;
  // drawn on the points line.
  QList<QPair<int, QString>> markers;
  // What the pointer over turn x (index x, from 0) is told: the turn, its figures, its deeds.
  QStringList turnTips;
  QString note;          // said over the chart while there is nothing to draw but the start
  QString chartName;     // what a screen reader calls the chart
  QString chartDescription;
  QString markerName;    // "События"
  QString zeroName;      // the line below which the game is lost
  QString victoryName;   // the line at which it is won
  QString turnAxis;      // "Ход"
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
