#pragma once

#include <QAbstractTableModel>

#include <optional>

#include "core/history.h"
#include "ui/gamewindow.h"
#include "ui/historychart.h"

class QLabel;
class QScrollArea;
class QTableView;

namespace valdara::ui {

// One row a turn: its number (the chart's x), the months it covers, the figures after it, the
// change in points, the government, the warnings and endings, and where the points came from.
// A screen reader reads here what the chart draws.
class HistoryTable : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Turn, Months, Points, Change, Opposition, Approval, Troops, Government,
                Warnings, Breakdown, kColumns };

  using QAbstractTableModel::QAbstractTableModel;
  void show(const History& history);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The whole table as CSV: a heading row, then a row a turn, quoted where a cell needs it.
  QString csv() const;
  // The breakdown of a row: one line a deed.
  QString breakdown(int row) const;

 private:
  QString cell(int row, int column) const;
  History history_;
};

// The history of the game: the chart of the four figures by turn, the table of every turn, the
// breakdown of the selected turn, "Сохранить..." for a PNG of the chart and a CSV of the table,
// and "ОК". It fits the screen it opens on and can be resized; Escape closes it.
class HistoryWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit HistoryWindow(Controller& controller);
  void sync(const Game& game) override;
  // Writes the chart to a PNG and the table to a CSV of the same name, both or neither; the
  // failure in the player's words, or nothing. The path may name either file.
  std::optional<QString> exportTo(const QString& path) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void loadChart();
  void fitToScreen();
  void showDetails();
  void showDetails(const QString& text);
  void exportFromDialog();

  HistoryTable* table_;
  QTableView* view_;
  QScrollArea* detailsBox_;
  QLabel* details_;
  QWidget* chartRoom_;
  QWidget* chart_ = nullptr;
  QLabel* chartMissing_;
  ShowHistoryChart showChart_ = nullptr;
  QString lastFolder_;  // where the last export went; the next one starts there
  // What the window last showed; it is rebuilt only when the history has changed.
  std::size_t shownTurns_ = static_cast<std::size_t>(-1);
  TurnRecord shownTurn_;
};

// F8 on a window that ends the game opens the history over it, as it does on the main window.
void openHistoryOnF8(QWidget* window, Controller& controller);

}  // namespace valdara::ui
