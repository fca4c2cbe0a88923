#include "ui/historywindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableView>

#include "core/shell.h"
#include "government/government.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/historytext.h"
#include "ui/language.h"
#include "ui/savedgames.h"

namespace valdara::ui {

namespace {

// The chart's lines in the game's colours, in the order of figureNames().
constexpr std::array<unsigned, kChartLines> kLineColours = {kYellow, 0x9FE2FF, kWhite, 0xA6F3A6};
constexpr unsigned kDarkCrimson = 0x6E1245;

// What happened between turns that the chart marks: the player's deeds and the UN's verdict.
bool isMarked(Cause cause) {
  switch (cause) {
    case Cause::GovernmentAccepted:
    case Cause::TreatyGranted:
    case Cause::Conquest:
    case Cause::UnSummons: return true;
    default: return false;
  }
}

QString warningsAndEndings(const TurnRecord& t) {
  static const char* const kWarnings[] = {"дипломатия", "войска", "счастье", "образование",
                                          "богатство"};
  static const char* const kEndings[] = {"Победа!", "Отставка", "Вызов в ООН", "Конец срока"};
  QStringList parts;
  for (int i = 0; i < 4; ++i)
    if (t.endings & (1 << i)) parts << translated(kEndings[i]);
  QStringList low;
  for (int i = 0; i < 5; ++i)
    if (t.warnings & (1 << i)) low << translated(kWarnings[i]);
  if (!low.isEmpty()) parts << translated("Низко: %1").arg(low.join(", "));
  return parts.join("; ");
}

// A CSV cell: quoted when it holds a separator, a quote or a line break.
QString csvCell(QString text) {
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
  return '"' + text.replace('"', "\"\"") + '"';
}

// The chart library is looked for only relative to the game's own binary: installed, in the
// game's folder of libraries; in the build tree, beside the binary. Never a fixed path, which on
// a player's machine might be a folder anyone can write to.
QStringList chartPlaces() {
  const QString here = QCoreApplication::applicationDirPath();
  return {here + "/" VALDARA_CHART_FROM_BINARY "/" VALDARA_CHART_FILE,
          here + "/" VALDARA_CHART_FILE};
}

QString chartUnavailable() {
  return translated("График недоступен. Таблица ниже показывает те же ходы.");
}

}  // namespace

// ---- The table ----

void HistoryTable::show(const History& history) {
  beginResetModel();
  history_ = history;
  endResetModel();
}

int HistoryTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(history_.turns.size());
}

int HistoryTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QString HistoryTable::cell(int row, int column) const {
  const auto turn = static_cast<std::size_t>(row);
  const TurnRecord& t = history_.turns[turn];
  switch (column) {
    case Date: return turnDate(t);
    case Points: return numberText(t.points);
    case Change: return signedPoints(pointsChange(history_, turn));
    case Opposition: return numberText(t.opposition);
    case Approval: return numberText(t.approval);
    case Troops: return numberText(t.troops);
    case Government: return translated(nameOf(t.government));
    case Breakdown: return breakdownLines(history_, turn).join("; ");
    case Warnings: return warningsAndEndings(t);
  }
  return {};
}

QVariant HistoryTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return cell(index.row(), index.column());
  if (role == Qt::ToolTipRole && index.column() == Breakdown)
    return breakdownLines(history_, static_cast<std::size_t>(index.row())).join("\n");
  if (role == Qt::TextAlignmentRole && index.column() >= Points && index.column() <= Troops)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant HistoryTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const QStringList figures = figureNames();
  switch (section) {
    case Date: return translated("Ход");
    case Points: return figures[0];
    case Change: return translated("Изменение");
    case Opposition: return figures[1];
    case Approval: return figures[2];
    case Troops: return figures[3];
    case Government: return translated("Правительство");
    case Breakdown: return translated("Откуда очки");
    case Warnings: return translated("Предупреждения и итоги");
  }
  return {};
}

QString HistoryTable::csv() const {
  QStringList lines;
  QStringList heading;
  for (int c = 0; c < kColumns; ++c)
    heading << csvCell(headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
  lines << heading.join(',');
  for (int r = 0; r < rowCount(); ++r) {
    QStringList row;
    // The sign of a change stays a plain minus, so a spreadsheet reads the number.
    for (int c = 0; c < kColumns; ++c)
      row << csvCell(c == Change ? QString::number(pointsChange(history_, r)) : cell(r, c));
    lines << row.join(',');
  }
  return lines.join("\r\n") + "\r\n";
}

// ---- The window ----

HistoryWindow::HistoryWindow(Controller& c)
    : GameWindow(Window::History, c, Kind::Child, {11400, 8550}, kCrimson, translated("История")) {
  QWidget* w = client();
  makeLabel(w, "Label1", translated("История вашего правления"), twips(120, 60, 11160, 375),
            {.foreground = kYellow, .font = {12}, .centred = true});
  chartRoom_ = new QWidget(w);
  chartRoom_->setObjectName("Chart1");
  chartRoom_->setGeometry(twips(120, 480, 11160, 4440));
  chartMissing_ = makeLabel(chartRoom_, "Label2", {}, twips(0, 0, 11160, 4440),
                            {.foreground = kYellow, .font = kSans975, .wrap = true,
                             .centred = true});
  chartMissing_->hide();
  table_ = new HistoryTable(this);
  view_ = new QTableView(w);
  view_->setObjectName("Table1");
  view_->setModel(table_);
  view_->setGeometry(twips(120, 5040, 11160, 2880));
  view_->setFont(designFont(kDialogFont));
  view_->setAccessibleName(translated("Ходы"));
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->setWordWrap(false);
  auto* save = makeButton(w, "Command2", translated("Сохранить..."), twips(120, 8040, 1695, 375));
  setTip(save, translated("Сохранит график как картинку PNG и таблицу как файл CSV."));
  auto* ok = makeButton(w, "Command1", translated("ОК"), twips(9960, 8040, 1320, 375));
  connect(save, &QPushButton::clicked, this, [this] { exportFromDialog(); });
  connect(ok, &QPushButton::clicked, this, [&c] { c.act(closeHistory); });
  setTabOrder(ok, save);
  setTabOrder(save, view_);
  loadChart();
}

void HistoryWindow::loadChart() {
  for (const QString& place : chartPlaces()) {
    if (!QFileInfo::exists(place)) continue;
    QLibrary library(place);
    const auto make = reinterpret_cast<MakeHistoryChart>(library.resolve(kMakeHistoryChart));
    showChart_ = reinterpret_cast<ShowHistoryChart>(library.resolve(kShowHistoryChart));
    if (make && showChart_) {
      chart_ = make(chartRoom_);
      chart_->setGeometry(chartRoom_->rect());
      return;
    }
  }
  // The loader's own words name files and symbols: nothing a player can act on.
  showChart_ = nullptr;
  chartMissing_->setText(chartUnavailable());
  chartMissing_->show();
}

void HistoryWindow::sync(const Game& game) {
  const History& h = game.history;
  const TurnRecord last = h.turns.empty() ? TurnRecord{} : h.turns.back();
  if (h.turns.size() == shownTurns_ && last == shownTurn_) return;
  shownTurns_ = h.turns.size();
  shownTurn_ = last;
  table_->show(h);
  view_->resizeColumnsToContents();
  if (!h.turns.empty()) view_->scrollToBottom();
  if (!chart_ || !showChart_) return;
  HistoryChartData data;
  data.lineNames = figureNames();
  for (int i = 0; i < kChartLines; ++i) data.lineColours[i] = rgb(kLineColours[i]);
  for (std::size_t i = 0; i < h.turns.size(); ++i) {
    const TurnRecord& t = h.turns[i];
    const double x = static_cast<double>(i + 1);
    data.dates << turnDate(t);
    const long long figures[kChartLines] = {t.points, t.opposition, t.approval, t.troops};
    for (int f = 0; f < kChartLines; ++f) data.lines[f] << QPointF(x, figures[f]);
    QStringList marked;
    for (const HistoryEntry& e : entriesOf(h, i))
      if (isMarked(e.cause)) marked << describeEntry(e);
    if (!marked.isEmpty()) data.markers << qMakePair(static_cast<int>(i + 1), marked.join("\n"));
  }
  data.chartName = translated("График истории");
  data.chartDescription =
      translated("Очки, работа оппозиции, оценка одобрения и войска по ходам; те же числа "
                 "в таблице ниже.");
  data.markerName = translated("События");
  data.zeroName = translated("0: отставка");
  data.victoryName = translated("1000: победа");
  data.turnAxis = translated("Ход");
  data.rightAxisName = translated("%1 (справа)");
  data.turnWord = translated("Ход %1");
  data.background = rgb(kCrimson);
  data.foreground = rgb(kWhite);
  data.victoryColour = rgb(kYellow);
  data.zeroColour = rgb(kDarkCrimson);
  data.font = designFont(kDialogFont);
  showChart_(chart_, data);
}

std::optional<QString> HistoryWindow::exportTo(const QString& pngPath) const {
  const QString csvPath = QFileInfo(pngPath).path() + "/" + QFileInfo(pngPath).completeBaseName()
                          + ".csv";
  // Without the chart there is no picture to write, and the pair is written whole or not at all.
  if (!chart_) return translated("График недоступен: ни картинка, ни таблица не записаны.");
  if (!chart_->grab().save(pngPath, "PNG"))
    return translated("Не удалось записать картинку «%1».").arg(QDir::toNativeSeparators(pngPath));
  QSaveFile csv(csvPath);
  // A byte order mark, so that spreadsheets read the Cyrillic as UTF-8.
  const QByteArray bytes = "\xEF\xBB\xBF" + table_->csv().toUtf8();
  if (!csv.open(QIODevice::WriteOnly) || csv.write(bytes) != bytes.size() || !csv.commit())
    return translated("Не удалось записать таблицу «%1»: %2.")
        .arg(QDir::toNativeSeparators(csvPath), csv.errorString());
  return std::nullopt;
}

void HistoryWindow::exportFromDialog() {
  QFileDialog dialog(this, translated("Сохранить историю"));
  dialog.setObjectName("exportDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({translated("Картинка PNG и таблица CSV (*.png)")});
  dialog.setDefaultSuffix("png");
  dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  dialog.selectFile(translated("История Valdara.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  if (std::optional<QString> failure = exportTo(dialog.selectedFiles().constFirst()))
    warnPlayer(this, *failure);
}

}  // namespace valdara::ui
