// The history window's chart, a library of its own: see ui/historychart.h.

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLegendMarker>
#include <QLineSeries>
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

// Points and approval run in the hundreds, opposition and troops in ones and tens: each pair
// has an axis of its own, or the small ones would lie flat on zero.
constexpr bool kOnRightAxis[kChartLines] = {false, true, false, true};

class HistoryChartView final : public QChartView {
 public:
  explicit HistoryChartView(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName("historyChart");
    setRenderHint(QPainter::Antialiasing);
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
    c->legend()->setLabelColor(data.foreground);
    c->legend()->setFont(data.font);
    c->legend()->setAlignment(Qt::AlignBottom);

    const int turns = static_cast<int>(data.dates.size());
    auto* turnAxis = new QValueAxis;
    turnAxis->setRange(turns > 1 ? 1 : 0, std::max(turns, 2));
    turnAxis->setLabelFormat("%d");
    turnAxis->setTickCount(std::min(std::max(turns, 2), 11));
    turnAxis->setTitleText(data.turnAxis);
    auto* left = new QValueAxis;
    auto* right = new QValueAxis;
    for (QValueAxis* axis : {turnAxis, left, right}) {
      axis->setLabelsColor(data.foreground);
      axis->setLabelsFont(data.font);
      axis->setTitleBrush(data.foreground);
      axis->setTitleFont(data.font);
      axis->setLinePenColor(data.foreground);
      axis->setGridLineColor(data.foreground.darker(160));
    }
    left->setLabelFormat("%d");
    right->setLabelFormat("%d");
    c->addAxis(turnAxis, Qt::AlignBottom);
    c->addAxis(left, Qt::AlignLeft);
    c->addAxis(right, Qt::AlignRight);

    // The score's two limits: below 0 the game is lost, at 1000 it is won.
    double low = 0, high = 1000;
    addLimit(data.zeroName, 0, data.zeroColour, turnAxis, left);
    addLimit(data.victoryName, 1000, data.victoryColour, turnAxis, left);
    double rightLow = 0, rightHigh = 5;
    for (int i = 0; i < kChartLines; ++i) {
      auto* series = new QLineSeries;
      series->setName(kOnRightAxis[i] ? data.rightAxisName.arg(data.lineNames.value(i))
                                      : data.lineNames.value(i));
      series->append(data.lines[i]);
      QPen pen(data.lineColours[i]);
      pen.setWidthF(2);
      series->setPen(pen);
      c->addSeries(series);
      series->attachAxis(turnAxis);
      series->attachAxis(kOnRightAxis[i] ? right : left);
      for (const QPointF& p : data.lines[i]) {
        double& lo = kOnRightAxis[i] ? rightLow : low;
        double& hi = kOnRightAxis[i] ? rightHigh : high;
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
      }
      connect(series, &QLineSeries::hovered, this,
              [this](const QPointF& point, bool state) { hover(point, state); });
    }
    left->setRange(low, high);
    left->applyNiceNumbers();
    right->setRange(rightLow, rightHigh);
    right->applyNiceNumbers();

    auto* markers = new QScatterSeries;
    markers->setName(data.markerName);
    markers->setMarkerSize(11);
    markers->setColor(data.zeroColour);
    markers->setBorderColor(data.foreground);
    for (const auto& [turn, what] : data.markers)
      if (turn >= 1 && turn <= turns) markers->append(turn, data.lines[0][turn - 1].y());
    c->addSeries(markers);
    markers->attachAxis(turnAxis);
    markers->attachAxis(left);
    connect(markers, &QScatterSeries::hovered, this,
            [this](const QPointF& point, bool state) { hover(point, state); });
  }

 private:
  void addLimit(const QString& name, double y, const QColor& colour, QValueAxis* x,
                QValueAxis* axis) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(x->min(), y);
    line->append(x->max(), y);
    QPen pen(colour);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.5);
    line->setPen(pen);
    chart()->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(axis);
  }

  // The turn nearest the pointer, with all four figures and what happened in it.
  void hover(const QPointF& point, bool state) {
    if (!state) {
      QToolTip::hideText();
      return;
    }
    const int turn = static_cast<int>(std::lround(point.x()));
    if (turn < 1 || turn > data_.dates.size()) return;
    QString text = data_.turnWord.arg(turn) + " (" + data_.dates[turn - 1] + ")";
    for (int i = 0; i < kChartLines; ++i)
      text += "\n" + data_.lineNames.value(i) + ": " +
              QString::number(static_cast<long long>(data_.lines[i][turn - 1].y()));
    for (const auto& [markerTurn, what] : data_.markers)
      if (markerTurn == turn) text += "\n" + what;
    QToolTip::showText(QCursor::pos(), text, this);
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
