#pragma once

#include <QAbstractTableModel>

#include <optional>

#include "core/history.h"
#include "ui/gamewindow.h"
#include "ui/historychart.h"

class QLabel;
class QTableView;

namespace valdara::ui {

// One row a turn: the date, the figures, the change in points and where it came from, and the
// turn's warnings and endings. A screen reader reads here what the chart draws.
class HistoryTable : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Date, Points, Change, Opposition, Approval, Troops, Government, Breakdown,
                Warnings, kColumns };

  using QAbstractTableModel::QAbstractTableModel;
  void show(const History& history);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The whole table as CSV: a heading row, then a row a turn, quoted where a cell needs it.
  QString csv() const;

 private:
  QString cell(int row, int column) const;
  History history_;
};

// The history of the game: the chart of the four figures by turn, the table of every turn,
// "Сохранить..." for a PNG of the chart and a CSV of the table, and "ОК".
class HistoryWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit HistoryWindow(Controller& controller);
  void sync(const Game& game) override;
  // Writes the chart to a PNG and the table to a CSV beside it (same name, .csv); the first
  // failure in the player's words, or nothing.
  std::optional<QString> exportTo(const QString& pngPath) const;

 private:
  void loadChart();
  void exportFromDialog();

  HistoryTable* table_;
  QTableView* view_;
  QWidget* chartRoom_;
  QWidget* chart_ = nullptr;
  QLabel* chartMissing_;
  ShowHistoryChart showChart_ = nullptr;
  // What the window last showed; it is rebuilt only when the history has changed.
  std::size_t shownTurns_ = static_cast<std::size_t>(-1);
  TurnRecord shownTurn_;
};

}  // namespace valdara::ui
