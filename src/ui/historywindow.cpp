#include "ui/historywindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>

#include "government/government.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/historychartdata.h"
#include "ui/historytext.h"
#include "ui/language.h"
#include "ui/savedgames.h"

namespace valdara::ui {

namespace {

// A width at which four short lines of the deeds never wrap.
constexpr int kRoomyWidth = 400;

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

// The chosen name without the suffix of either file, so "x.csv" and "x.png" both mean x.
QString exportBase(const QString& path) {
  for (const char* suffix : {".png", ".csv"})
    if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return path.chopped(4);
  return path;
}

QString picturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return QDir(pictures).exists() ? pictures : QDir::homePath();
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
    case Turn: return QString::number(row + 1);
    case Months: return turnMonths(t);
    case Points: return figureText(t.points);
    case Change: return signedPoints(pointsChange(history_, turn));
    case Opposition: return figureText(t.opposition);
    case Approval: return figureText(t.approval);
    case Troops: return figureText(t.troops);
    case Government: return translated(nameOf(t.government));
    case Warnings: return warningsAndEndings(t);
    case Breakdown: return breakdown(row);
  }
  return {};
}

QString HistoryTable::breakdown(int row) const {
  return breakdownLines(history_, static_cast<std::size_t>(row)).join("\n");
}

QVariant HistoryTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return cell(index.row(), index.column());
  if (role == Qt::TextAlignmentRole && index.column() >= Turn && index.column() <= Troops &&
      index.column() != Months)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant HistoryTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (orientation == Qt::Vertical) return {};
  const QStringList figures = figureNames();
  switch (section) {
    case Turn: return translated("Ход");
    case Months: return translated("Месяцы");
    case Points: return figures[0];
    case Change: return translated("Изменение");
    case Opposition: return figures[1];
    case Approval: return figures[2];
    case Troops: return figures[3];
    case Government: return translated("Правительство");
    case Warnings: return translated("Предупреждения и итоги");
    case Breakdown: return translated("Откуда очки");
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
    const TurnRecord& t = history_.turns[static_cast<std::size_t>(r)];
    const long long numbers[] = {t.points, pointsChange(history_, static_cast<std::size_t>(r)),
                                 t.opposition, t.approval, t.troops};
    QStringList row;
    for (int c = 0; c < kColumns; ++c) {
      // Figures keep a plain minus, so a spreadsheet reads them as numbers; the deeds go one a
      // line within their cell.
      if (c >= Points && c <= Troops)
        row << QString::number(numbers[c - Points]);
      else
        row << csvCell(cell(r, c));
    }
    lines << row.join(',');
  }
  return lines.join("\r\n") + "\r\n";
}

// ---- The window ----

HistoryWindow::HistoryWindow(Controller& c)
    : GameWindow(Window::History, c, Kind::Child, {11400, 8550}, kCrimson, translated("История")) {
  QWidget* w = client();
  // Unlike the game's own windows, this one takes the size the screen allows and can be resized.
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  setAccessibleDescription(
      translated("Tab переходит между графиком, таблицей и кнопками; Escape или «ОК» закрывает "
                 "окно."));
  auto* title = makeLabel(w, "Label1", translated("История вашего правления"),
                          twips(120, 60, 11160, 375),
                          {.foreground = kYellow, .font = {12}, .centred = true});
  chartRoom_ = new QWidget(w);
  chartRoom_->setObjectName("Chart1");
  chartRoom_->setMinimumHeight(150);
  chartMissing_ = makeLabel(chartRoom_, "Label2", {}, {},
                            {.foreground = kYellow, .font = kSans975, .wrap = true,
                             .centred = true});
  chartMissing_->hide();
  table_ = new HistoryTable(this);
  view_ = new QTableView(w);
  view_->setObjectName("Table1");
  view_->setModel(table_);
  view_->setMinimumHeight(60);
  view_->setFont(designFont(kDialogFont));
  view_->setAccessibleName(translated("Ходы"));
  view_->setAccessibleDescription(accessibleDescription());
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Arrow keys move between cells; Tab leaves the table.
  view_->setTabKeyNavigation(false);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setStretchLastSection(true);

  view_->setWordWrap(false);
  // The breakdown is read below the table, for the selected turn.
  view_->hideColumn(HistoryTable::Breakdown);
  // The selected turn's deeds, in a box that Tab reaches and arrow keys scroll.
  detailsBox_ = new QScrollArea(w);
  detailsBox_->setObjectName("Text1");
  detailsBox_->setWidgetResizable(true);
  detailsBox_->setFocusPolicy(Qt::StrongFocus);
  detailsBox_->setAccessibleName(translated("Откуда очки"));
  details_ = makeLabel(detailsBox_, "Label3", {}, {}, {.foreground = kWhite, .wrap = true});
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  details_->setContentsMargins(4, 0, 4, 0);
  detailsBox_->setWidget(details_);
  detailsBox_->viewport()->setAutoFillBackground(false);
  // Four whole lines, as the label lays them out: the fifth begins where the box ends, so no
  // line shows cut in half.
  details_->setText(QStringLiteral("1\n2\n3\n4"));
  detailsBox_->setFixedHeight(details_->heightForWidth(kRoomyWidth) + 2 * detailsBox_->frameWidth());
  auto* save = makeButton(w, "Command2", translated("Сохранить..."), {});
  setTip(save, translated("Сохранит график как картинку PNG и таблицу как файл CSV."));
  auto* ok = makeButton(w, "Command1", translated("&ОК"), {});
  ok->setAccessibleName(translated("ОК"));
  setTip(ok, translated("Закрывает окно (Escape)."));
  connect(save, &QPushButton::clicked, this, [this] { exportFromDialog(); });
  connect(ok, &QPushButton::clicked, this, [&c] { c.play({Command::CloseHistory}); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [&c] { c.play({Command::CloseHistory}); });
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { showDetails(); });
  loadChart();
  // The chart draws what room it gets; its own wish for room would push the buttons off a
  // small screen.
  if (chart_) chart_->setMinimumSize(chartRoom_->minimumSize());
  auto* chartLayout = new QVBoxLayout(chartRoom_);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(chart_ ? chart_ : chartMissing_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* grip = new QSizeGrip(w);
  grip->setAccessibleName(translated("Изменить размер окна"));
  buttons->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
  auto* rows = new QVBoxLayout(w);
  rows->setContentsMargins(8, 6, 4, 4);
  rows->setSpacing(6);
  rows->addWidget(title);
  // The chart takes most of a small screen: below some height its labels cannot be read.
  rows->addWidget(chartRoom_, 3);
  rows->addWidget(view_, 1);
  rows->addWidget(detailsBox_);
  rows->addLayout(buttons);
  if (chart_) setTabOrder(chart_, view_);
  setTabOrder(view_, detailsBox_);
  setTabOrder(detailsBox_, save);
  setTabOrder(save, ok);
  view_->setFocus();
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
  if (!isVisible()) fitToScreen();
  const History& h = game.history;
  const TurnRecord last = h.turns.empty() ? TurnRecord{} : h.turns.back();
  if (h.turns.size() == shownTurns_ && last == shownTurn_) return;
  shownTurns_ = h.turns.size();
  shownTurn_ = last;
  table_->show(h);
  view_->resizeColumnsToContents();
  // The warnings are as wide as their heading, and wider where there is room; longer ones end
  // in "…" and are read whole with the deeds below.
  QHeaderView* headings = view_->horizontalHeader();
  headings->resizeSection(HistoryTable::Warnings, headings->sectionSizeHint(HistoryTable::Warnings));
  if (!h.turns.empty()) {
    view_->setCurrentIndex(table_->index(static_cast<int>(h.turns.size()) - 1, HistoryTable::Turn));
    view_->scrollToBottom();
  }
  showDetails();
  if (chart_ && showChart_) showChart_(chart_, chartDataOf(h));
}

void openHistoryOnF8(QWidget* window, Controller& c) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F8), window);
  QObject::connect(key, &QShortcut::activated, window, [&c] { c.play({Command::OpenHistory}); });
}

// The table opens at its first column, wherever it was left: once the window is laid out at
// its new size, which may scroll it.
void HistoryWindow::showEvent(QShowEvent* event) {
  GameWindow::showEvent(event);
  QTimer::singleShot(0, view_, [this] { view_->horizontalScrollBar()->setValue(0); });
}

// The window covers the main window where the screen has room for it, and fits the screen the
// main window is on whatever its size and scale.
void HistoryWindow::fitToScreen() {
  const GameWindow* main = controller().existing(Window::Main);
  const QScreen* screen = main ? main->screen() : this->screen();
  const QSize room = screen->availableGeometry().size();
  const QSize roomy = main ? main->size() : twipsSize(11400, 8550);
  resize(roomy.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room)));
}

// A screen reader reads the deeds with the box, as the player on the keyboard reaches it.
void HistoryWindow::showDetails(const QString& text) {
  details_->setText(text);
  detailsBox_->setAccessibleDescription(text);
}

void HistoryWindow::showDetails() {
  const int row = view_->currentIndex().isValid() ? view_->currentIndex().row() : -1;
  if (row < 0 || row >= table_->rowCount()) {
    showDetails(translated("Ходов ещё не было."));
    return;
  }
  const auto cell = [&](int column) { return table_->index(row, column).data().toString(); };
  QString text = translated("Ход %1: %2").arg(row + 1).arg(cell(HistoryTable::Months));
  if (const QString warnings = cell(HistoryTable::Warnings); !warnings.isEmpty())
    text += "\n" + warnings;
  showDetails(text + "\n" + table_->breakdown(row));
}

std::optional<QString> HistoryWindow::exportTo(const QString& path) const {
  const QString base = exportBase(path);
  const QString pngPath = base + ".png";
  const QString csvPath = base + ".csv";
  const auto failed = [](const char* text, const QString& file, const QString& reason) {
    return translated(text).arg(QDir::toNativeSeparators(file), reason);
  };
  // Without the chart there is no picture to write, and the pair is written whole or not at all.
  if (!chart_) return translated("График недоступен: ни картинка, ни таблица не записаны.");
  QSaveFile png(pngPath);
  if (!png.open(QIODevice::WriteOnly))
    return failed("Не удалось записать картинку «%1»: %2.", pngPath, png.errorString());
  QImageWriter writer(&png, "png");
  if (!writer.write(chart_->grab().toImage()))
    return failed("Не удалось записать картинку «%1»: %2.", pngPath, writer.errorString());
  QSaveFile csv(csvPath);
  // A byte order mark, so that spreadsheets read the Cyrillic as UTF-8.
  const QByteArray bytes = "\xEF\xBB\xBF" + table_->csv().toUtf8();
  if (!csv.open(QIODevice::WriteOnly) || csv.write(bytes) != bytes.size())
    return failed("Не удалось записать таблицу «%1»: %2.", csvPath, csv.errorString());
  // Both are written aside; the table goes in first and is taken back if the picture cannot
  // follow, so the folder holds both or neither.
  if (!csv.commit())
    return failed("Не удалось записать таблицу «%1»: %2.", csvPath, csv.errorString());
  if (!png.commit()) {
    QFile::remove(csvPath);
    return failed("Не удалось записать картинку «%1»: %2.", pngPath, png.errorString());
  }
  return std::nullopt;
}

void HistoryWindow::exportFromDialog() {
  QFileDialog dialog(this, translated("Сохранить историю"));
  dialog.setObjectName("exportDialog");
  // Qt's own dialog, the same on every desktop; replacing is asked below, for both files.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({translated("Картинка PNG и таблица CSV (*.png)")});
  dialog.setDefaultSuffix("png");
  dialog.setDirectory(lastFolder_.isEmpty() ? picturesFolder() : lastFolder_);
  dialog.selectFile(translated("История Valdara.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString base = exportBase(dialog.selectedFiles().constFirst());
  lastFolder_ = QFileInfo(base).path();
  QStringList existing;
  for (const QString& file : {base + ".png", base + ".csv"})
    if (QFileInfo::exists(file)) existing << "«" + QDir::toNativeSeparators(file) + "»";
  if (!existing.isEmpty()) {
    QMessageBox ask(QMessageBox::Question, translated("Сохранить историю"),
                    translated("Уже есть: %1. Заменить?").arg(existing.join(", ")),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName("replaceQuestion");
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes) return;
  }
  if (std::optional<QString> failure = exportTo(base + ".png")) warnPlayer(this, *failure);
}

}  // namespace valdara::ui
