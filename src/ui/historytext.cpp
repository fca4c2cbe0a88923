#include "ui/historytext.h"


#include "diplomacy/countries.h"
#include "government/government.h"
#include "ui/language.h"
#include "war/fronts.h"

namespace valdara::ui {

namespace {

QString countryName(int country) {
  return translated(countryInfo(static_cast<Country>(country)).name);
}
QString landName(int front) {
  return translated(countryInfo(frontInfo(static_cast<Front>(front)).country).name);
}

// The ratings as the government window heads them, in the order of the improvement options.
const char* const kRatingNames[] = {"Дипломатия", "Военное положение", "Счастье граждан",
                                    "Образование", "Богатства страны"};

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
      return translated("Смена правительства на:%1")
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
  return {};
}

QString signedPoints(long long points) {
  // A true minus sign: a hyphen reads as a dash beside the words.
  if (points < 0) return QString(QChar(0x2212)) + QString::number(-points);
  return points > 0 ? "+" + QString::number(points) : QStringLiteral("0");
}

QString turnDate(const TurnRecord& turn) {
  return QString::number(turn.month) + "." + QString::number(turn.year);
}

QStringList figureNames() {
  return {translated("Очки"), translated("Работа оппозиции"), translated("Оценка одобрения"),
          translated("Войска")};
}

QStringList breakdownLines(const History& history, std::size_t turn) {
  QStringList lines;
  for (const HistoryEntry& e : entriesOf(history, turn))
    lines << signedPoints(e.points) + " " + describeEntry(e);
  return lines;
}

QString lastTurnBreakdown(const History& history) {
  if (history.turns.empty()) return {};
  const std::size_t last = history.turns.size() - 1;
  const TurnRecord& turn = history.turns[last];
  const long long before = turn.points - pointsChange(history, last);
  QString text = translated("Очки за ход %1: %2 → %3 (%4)")
                     .arg(turnDate(turn), QString::number(before), QString::number(turn.points),
                          signedPoints(pointsChange(history, last)));
  for (const QString& line : breakdownLines(history, last)) text += "\n" + line;
  return text;
}

}  // namespace valdara::ui
