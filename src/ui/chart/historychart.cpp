// The history window's chart, a library of its own: see ui/historychart.h.

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/historychart.h"

namespace {

using valdara::ui::HistoryChartData;
using valdara::ui::kChartLines;

// A step of 1, 2 or 5 times a power of ten that gives the turn axis at most ten whole steps.
int turnStep(int turns) {
  for (int power = 1;; power *= 10)
    for (int step : {1, 2, 5})
      if (turns <= step * power * 10) return step * power;
}

class HistoryChartView final : public QChartView {
 public:
  explicit HistoryChartView(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName("historyChart");
    setRenderHint(QPainter::Antialiasing);
    // Reached by Tab, so a screen reader reads its name and description on the way.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setBackgroundRoundness(0);
  }

  void show(const HistoryChartData& data) {
    data_ = data;
    setAccessibleName(data.chartName);
    setAccessibleDescription(data.chartDescription);
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
      c->removeAxis(axis);
      delete axis;
    }
    c->setBackgroundBrush(data.background);
    c->setFont(data.font);
    c->setTitle(data.note);
    c->setTitleBrush(data.foreground);
    c->setTitleFont(data.font);
    c->legend()->setLabelColor(data.foreground);
    c->legend()->setFont(data.font);
    c->legend()->setAlignment(Qt::AlignBottom);

    auto* turnAxis = new QValueAxis;
    // A little room beyond the first and last turns, so their dots and markers show whole.
    turnAxis->setRange(-0.4, std::max(data.turns, 1) + 0.4);
    turnAxis->setLabelFormat("%d");
    turnAxis->setTickType(QValueAxis::TicksDynamic);
    turnAxis->setTickAnchor(0);
    turnAxis->setTickInterval(turnStep(data.turns));
    turnAxis->setTitleText(data.turnAxis);
    // One axis for all four figures, so they share one zero and one scale.
    auto* figures = new QValueAxis;
    figures->setLabelFormat("%d");
    for (QValueAxis* axis : {turnAxis, figures}) {
      axis->setLabelsColor(data.foreground);
      axis->setLabelsFont(data.font);
      axis->setTitleBrush(data.foreground);
      axis->setTitleFont(data.font);
      axis->setLinePenColor(data.foreground);
      axis->setGridLineColor(data.background.lighter(140));
    }
    c->addAxis(turnAxis, Qt::AlignBottom);
    c->addAxis(figures, Qt::AlignLeft);

    double low = 0, high = 1000;
    for (int i = 0; i < kChartLines; ++i) {
      auto* series = new QLineSeries;
      series->setName(data.lineNames.value(i));
      series->append(data.lines[i]);
      QPen pen(data.lineColours[i]);
      pen.setWidthF(2);
      series->setPen(pen);
      // A lone point of the first turn shows as a dot.
      series->setPointsVisible(true);
      c->addSeries(series);
      series->attachAxis(turnAxis);
      series->attachAxis(figures);
      for (const QPointF& p : data.lines[i]) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
      }
    }
    figures->setRange(low, high);
    figures->applyNiceNumbers();
    // The score's two limits, named where they are drawn: below 0 the game is lost, at 1000 it
    // is won.
    auto* limits = new QCategoryAxis;
    limits->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    limits->setStartValue(figures->min());
    limits->append(data.zeroName, 0);
    limits->append(data.victoryName, 1000);
    limits->setRange(figures->min(), figures->max());
    limits->setLabelsColor(data.foreground);
    limits->setLabelsFont(data.font);
    limits->setLineVisible(false);
    limits->setGridLineVisible(false);
    c->addAxis(limits, Qt::AlignRight);
    addLimit(0, data.zeroColour, turnAxis, limits);
    addLimit(1000, data.victoryColour, turnAxis, limits);

    auto* markers = new QScatterSeries;
    markers->setName(data.markerName);
    markers->setMarkerSize(11);
    markers->setColor(data.background);
    markers->setBorderColor(data.foreground);
    for (const auto& [turn, what] : data.markers)
      if (turn >= 0 && turn < data.lines[0].size()) markers->append(data.lines[0][turn]);
    c->addSeries(markers);
    markers->attachAxis(turnAxis);
    markers->attachAxis(figures);
  }

 protected:
  // The pointer anywhere over a turn's column of the plot is told that turn, and the tip stays
  // while the pointer stays in the column.
  void mouseMoveEvent(QMouseEvent* event) override {
    QChartView::mouseMoveEvent(event);
    const QRectF plot = chart()->plotArea();
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!plot.contains(at) || data_.turnTips.isEmpty()) {
      QToolTip::hideText();
      return;
    }
    const int turn = static_cast<int>(std::lround(chart()->mapToValue(at).x()));
    if (turn < 0 || turn >= data_.turnTips.size()) return;
    const double left = chart()->mapToPosition(QPointF(turn - 0.5, 0)).x();
    const double right = chart()->mapToPosition(QPointF(turn + 0.5, 0)).x();
    const QRect column = mapFromScene(chart()->mapToScene(
                                          QRectF(left, plot.top(), right - left, plot.height())))
                             .boundingRect();
    QToolTip::showText(event->globalPosition().toPoint(), data_.turnTips[turn], this, column);
  }

 private:
  void addLimit(double y, const QColor& colour, QValueAxis* x, QAbstractAxis* axis) {
    auto* line = new QLineSeries;
    line->append(x->min(), y);
    line->append(x->max(), y);
    QPen pen(colour);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(2);
    line->setPen(pen);
    chart()->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(axis);
    // Named on the right beside the line, not in the legend.
    for (QLegendMarker* marker : chart()->legend()->markers(line)) marker->setVisible(false);
  }

  HistoryChartData data_;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* valdaraMakeHistoryChart(QWidget* parent) {
  return new HistoryChartView(parent);
}

extern "C" Q_DECL_EXPORT void valdaraShowHistoryChart(QWidget* chart,
                                                      const HistoryChartData& data) {
  static_cast<HistoryChartView*>(chart)->show(data);
}
