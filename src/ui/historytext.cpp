/*
 * Turns history records into the game's words. describeEntry phrases the cause of each entry and
 * reads its subject as a country, a front, a government or a rating index, and the number and
 * month helpers format the figures around it. deedText joins a deed's total with its parts,
 * breakdownLines gives one such line per deed of a turn, and lastTurnBreakdown builds the tool tip
 * of the points label from those lines. Every phrase passes through translated(), so it shows in
 * the language in use.
 */
#include "ui/historytext.h"

#include "diplomacy/countries.h"
#include "government/government.h"
#include "turn/turn.h"
#include "ui/language.h"
#include "war/fronts.h"

namespace valdara::ui {

namespace {

QString countryName(int country) {
  return translated(countryInfo(static_cast<Country>(country)).name);
}
// The subject here is a front; the name shown is that of the country the front belongs to.
QString landName(int front) {
  return translated(countryInfo(frontInfo(static_cast<Front>(front)).country).name);
}

// The ratings as the government window heads them, in the order of the improvement options.
const char* const kRatingNames[] = {"Дипломатия", "Военное положение", "Счастье граждан",
                                    "Образование", "Богатства страны"};

// A busy turn's tool tip stops here, so it never runs down the whole screen.
constexpr int kTipLines = 12;

}  // namespace

QString describeEntry(const HistoryEntry& e) {
  switch (e.cause) {
    case Cause::Base: return translated("Каждый ход");
    case Cause::Ratings: return translated("Оценки работы правительства");
    case Cause::Opposition: return translated("Работа оппозиции");
    case Cause::SpyCaught: return translated("В Польше поймали вашего шпиона");
    case Cause::Riots: return translated("Беспорядки в правительстве");
    case Cause::UnPraise: return translated("В ООН отношение к вам заметно улучшилось");
    case Cause::Purge: return translated("Вам удаётся временно ликвидировать оппозицию");
    case Cause::VisitToBelarus: return translated("Ваш визит в Беларусь");
    case Cause::Anarchy: return translated("Анархия");
    case Cause::Income: return translated("Доход с земель: %1").arg(landName(e.subject));
    case Cause::GovernmentAccepted:
      return translated("Смена правительства на: %1")
          .arg(translated(nameOf(static_cast<Government>(e.subject))));
    case Cause::Improvement:
      return translated("Улучшение правительства: %1").arg(translated(kRatingNames[e.subject]));
    case Cause::TreatyGranted:
      return translated("%1: «%2» — согласие")
          .arg(countryName(e.subject),
               translated(boxCaption(static_cast<Country>(e.subject), static_cast<Rung>(e.rung))));
    case Cause::TreatyRefused:
      return translated("%1: «%2» — отказ")
          .arg(countryName(e.subject),
               translated(boxCaption(static_cast<Country>(e.subject), static_cast<Rung>(e.rung))));
    case Cause::Conquest: return translated("Завоевание: %1").arg(landName(e.subject));
    case Cause::BattleLost: return translated("Поражение в бою: %1").arg(landName(e.subject));
    case Cause::UnSummons: return translated("Вызов в ООН");
  }
  // Reached only for a value outside the enum, and then the text is empty.
  return {};
}

// Zero and negative amounts go to figureText: 12 gives "+12", 0 gives "0", and -20 gives "−20".
QString signedPoints(long long points) {
  return points > 0 ? "+" + QString::number(points) : figureText(points);
}

QString figureText(long long value) {
  // A true minus sign: a hyphen reads as a dash beside the words.
  if (value < 0) return QString(QChar(0x2212)) + QString::number(-value);
  return QString::number(value);
}

// The year comes first and the month is padded to two digits: month 3 of 2001 gives "2001-03".
QString monthText(long long month, long long year) {
  return QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QChar('0'));
}

QString turnDate(const TurnRecord& turn) { return monthText(turn.month, turn.year); }

QString turnMonths(const TurnRecord& turn) {
  // January steps back to month kMonthWrap − 1 of the year before; month 3 of 2001 gives "2001-02
  // → 2001-03".
  const bool newYear = turn.month == 1;
  return monthText(newYear ? kMonthWrap - 1 : turn.month - 1, newYear ? turn.year - 1 : turn.year) +
         QString::fromUtf8(" → ") + turnDate(turn);
}

QStringList figureNames() {
  return {translated("Очки"), translated("Работа оппозиции"), translated("Оценка одобрения"),
          translated("Войска")};
}

QString deedText(const Deed& deed) {
  QString text = signedPoints(deed.points()) + " " + describeEntry(deed.entries.front());
  // A deed with a single entry shows only its total, since listing its parts would repeat it.
  if (deed.entries.size() == 1) return text;
  QStringList parts;
  for (const HistoryEntry& e : deed.entries) parts << signedPoints(e.points) + " " + describeEntry(e);
  return text + " (" + parts.join(", ") + ")";
}

QStringList breakdownLines(const History& history, std::size_t turn) {
  QStringList lines;
  for (const Deed& deed : deedsOf(entriesOf(history, turn))) lines << deedText(deed);
  return lines;
}

QString lastTurnBreakdown(const History& history) {
  if (history.turns.empty()) return {};
  const std::size_t last = history.turns.size() - 1;
  const TurnRecord& turn = history.turns[last];
  // The score before the turn is worked back from its change: 120 points after a change of +15
  // means 105 before.
  const long long before = turn.points - pointsChange(history, last);
  QString text = translated("Очки за ход %1: %2 → %3 (%4)")
                     .arg(turnMonths(turn), figureText(before), figureText(turn.points),
                          signedPoints(pointsChange(history, last)));
  const QStringList lines = breakdownLines(history, last);
  // Above kTipLines, one line is given up for a count of the rest: 15 deed lines show 11 and "…и
  // ещё 4", while exactly 12 show all 12 with no count.
  const int shown = lines.size() > kTipLines ? kTipLines - 1 : static_cast<int>(lines.size());
  for (int i = 0; i < shown; ++i) text += "\n" + lines[i];
  if (shown < lines.size())
    text += "\n" + translated("…и ещё %1: в окне «История» (F8)").arg(lines.size() - shown);
  return text;
}

}  // namespace valdara::ui
