/*
 * Converts a game History into the HistoryChartData that the chart library draws, so the library
 * never needs the game's own types. Each recorded turn adds one point to each of the four lines
 * and one tool tip, and a turn whose deeds include a marked cause also adds a marker. The fixed
 * words, colours and font are filled in last.
 */
#include "ui/historychartdata.h"

#include "ui/formkit.h"
#include "ui/historytext.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {

// The chart's lines in the game's colours, in the order of figureNames(); the two limits in
// colours that stand out from all four and from the crimson behind them.
constexpr std::array<unsigned, kChartLines> kLineColours = {kYellow, 0x9FE2FF, kWhite, 0xA6F3A6};
constexpr unsigned kVictoryColour = 0xFFB347;
constexpr unsigned kZeroColour = 0xFF9EC4;

// What the chart marks: the player's deeds that changed the game, anarchy and the UN's verdict.
bool isMarked(Cause cause) {
  switch (cause) {
    case Cause::GovernmentAccepted:
    case Cause::Anarchy:
    case Cause::TreatyGranted:
    case Cause::Conquest:
    case Cause::UnSummons: return true;
    default: return false;
  }
}

}  // namespace

HistoryChartData chartDataOf(const History& h) {
  HistoryChartData data;
  data.turns = static_cast<int>(h.turns.size());
  data.lineNames = figureNames();
  for (int i = 0; i < kChartLines; ++i) data.lineColours[i] = rgb(kLineColours[i]);
  // Only the points line starts at x 0, so it holds one point more than the other three; turnTips
  // also gets a start entry, which keeps tip index x on turn x.
  data.lines[0] << QPointF(0, static_cast<double>(h.startPoints));
  data.turnTips << translated("Начало: %1 очков").arg(figureText(h.startPoints));
  for (std::size_t i = 0; i < h.turns.size(); ++i) {
    const TurnRecord& t = h.turns[i];
    const int turn = static_cast<int>(i + 1);
    const long long figures[kChartLines] = {t.points, t.opposition, t.approval, t.troops};
    QString tip = translated("Ход %1: %2").arg(turn).arg(turnMonths(t));
    for (int f = 0; f < kChartLines; ++f) {
      data.lines[f] << QPointF(turn, static_cast<double>(figures[f]));
      tip += "\n" + data.lineNames[f] + ": " + figureText(figures[f]);
    }
    QStringList marked;
    // For example, a turn holding a conquest and a refused treaty yields one marker, whose text is
    // the conquest alone.
    for (const Deed& deed : deedsOf(entriesOf(h, i)))
      if (isMarked(deed.entries.front().cause)) marked << deedText(deed);
    if (!marked.isEmpty()) {
      data.markers << qMakePair(turn, marked.join("\n"));
      tip += "\n" + marked.join("\n");
    }
    data.turnTips << tip;
  }
  if (h.turns.empty())
    data.note = translated("Ходов ещё не было: после первого хода здесь появятся линии.");
  data.chartName = translated("График истории");
  data.chartDescription =
      translated("Очки, работа оппозиции, оценка одобрения и войска по ходам на одной оси; "
                 "те же числа в таблице ниже.");
  data.markerName = translated("События");
  data.zeroName = translated("0: отставка");
  data.victoryName = translated("1000: победа");
  data.turnAxis = translated("Ход");
  data.background = rgb(kCrimson);
  data.foreground = rgb(kWhite);
  data.victoryColour = rgb(kVictoryColour);
  data.zeroColour = rgb(kZeroColour);
  data.font = designFont(kDialogFont);
  return data;
}

}  // namespace valdara::ui
