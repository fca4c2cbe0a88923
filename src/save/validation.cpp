#include "save/validation.h"

#include <string_view>

#include "core/endings.h"
#include "core/shell.h"
#include "core/windows.h"
#include "diplomacy/countries.h"
#include "government/government.h"
#include "play/commands.h"
#include "turn/events.h"

namespace valdara {

namespace {

// The windows opened over the main window; the improvement window stands over the government
// window, and the ending windows are no one's child.
constexpr Window kMainChildren[] = {
    Window::Government, Window::Chooser, Window::Help, Window::About, Window::Un, Window::History,
    Window::Estonia, Window::Lithuania, Window::Belarus, Window::Usa, Window::GreatBritain,
    Window::Russia, Window::Ukraine, Window::Poland,
    Window::BattleEstonia, Window::BattleLithuania, Window::BattleBelarus};

// No game comes near these in play; past them the rules' sums could overflow.
constexpr long long kLargestValue = 1'000'000'000;
// A file may hold a thousandth of that: a game loaded at the edge would cross it within a turn or
// two and could never be saved again. A game played from within this bound takes more turns
// than anyone plays to reach the other.
constexpr long long kLargestValueInAFile = 1'000'000;
constexpr std::size_t kLongestText = 65536;

// The first of the rules a check found broken.
class Verdict {
 public:
  void need(bool holds, const char* rule) {
    if (!holds && !broken_) broken_ = rule;
  }
  std::optional<std::string> broken() const {
    return broken_ ? std::optional<std::string>(broken_) : std::nullopt;
  }

 private:
  const char* broken_ = nullptr;
};

bool inRange(long long value, long long low, long long high) {
  return low <= value && value <= high;
}

// Which window is up and which responds. The rules make their own exceptions: before the start
// the main window is not up at all; an ending window keeps the main window disabled for good,
// even after the UN window that the same turn brought up has been answered; a lost battle
// leaves the main window disabled under the resignation window.
void checkWindows(const Game& g, Verdict& v) {
  const auto shown = [&g](Window w) { return g.window(w).shown; };
  const std::string title = GameState{}.caption;
  const bool started = shown(Window::Main);
  const bool endingUp = isEndingUp(g);
  int children = 0;
  bool onlyUnBesideEnding = true;
  for (Window w : kMainChildren) {
    if (!shown(w)) continue;
    ++children;
    if (w != Window::Un && w != Window::History) onlyUnBesideEnding = false;
  }
  v.need(shown(Window::Start) == !started,
         "стартовое окно должно быть открыто ровно до начала игры");
  if (!started) {
    v.need(children == 0 && !endingUp && !shown(Window::Improvement),
           "до начала игры открыто только стартовое окно");
    v.need(g.state.caption == title, "до начала игры заголовок — только название игры");
  } else {
    v.need(g.state.caption == title + " - " + g.playerName,
           "заголовок главного окна не совпадает с именем игрока");
    v.need(g.window(Window::Main).enabled == (children == 0 && !endingUp),
           "главное окно должно быть доступно ровно тогда, когда над ним нет других окон");
  }
  v.need(children <= 1, "над главным окном открыто больше одного окна");
  v.need(!endingUp || onlyUnBesideEnding,
         "рядом с окном конца игры может быть открыто только окно ООН или истории");
  v.need(!shown(Window::Improvement) || shown(Window::Government),
         "окно улучшения открыто без окна правительства");
  v.need(g.window(Window::Government).enabled == !shown(Window::Improvement),
         "окно правительства должно быть недоступно ровно тогда, когда открыто окно улучшения");
  for (Window id : kWindows) {
    const bool ending = id == Window::Victory || id == Window::Resignation;
    if (id != Window::Main && id != Window::Government && !ending)
      v.need(g.window(id).enabled, "недоступным бывает только главное окно и окно правительства");
    // The history opened after the end waits over the ending windows.
    if (ending && g.window(id).shown)
      v.need(g.window(id).enabled == !shown(Window::History),
             "окно конца игры недоступно ровно тогда, когда над ним открыта история");
  }
  if (shown(Window::Victory))
    v.need(g.victory.playerName == g.playerName, "окно победы называет другого игрока");
  if (shown(Window::Resignation))
    v.need(g.resignation.playerName == g.playerName, "окно отставки называет другого игрока");
}

// Conquests and battles. Anarchy can leave us without troops, so a battle may open with none.
void checkWar(const Game& g, Verdict& v) {
  int conquered = 0;
  for (Front f : kFronts) {
    if (!g.state.warButtonEnabled[index(f)]) ++conquered;
    const BattleState& b = g.battle(f);
    if (g.window(battleWindow(f)).shown) {
      v.need(g.state.warButtonEnabled[index(f)] && b.enemyArmies > 0,
             "окно боя открыто за уже завоёванную страну");
      v.need(b.ourArmies >= 0, "в открытом бою у нас отрицательное число армий");
    }
    v.need(inRange(b.ourRoll, 0, 5) && inRange(b.enemyRoll, 0, 5),
           "кубики боя показывают не от 1 до 5");
  }
  if (g.state.summonsAnswered) v.need(conquered == 3, "вызов в ООН записан без трёх завоеваний");
  v.need(g.state.conquests == conquered, "число завоеваний не совпадает с завоёванными странами");
  if (g.window(Window::Un).shown)
    v.need(g.state.conquests == 3 && !g.state.summonsAnswered,
           "окно ООН открыто не после третьего завоевания");
}

// The values that only ever take a few forms.
void checkValues(const Game& g, Verdict& v) {
  const GovernmentProfile& gv = g.government;
  v.need(inRange(g.state.month, 1, 11), "месяц должен быть от 1 до 11");
  v.need(g.state.year >= 2001, "год раньше 2001-го");
  v.need(inRange(g.state.eventRoll, 0, 10) && inRange(g.state.anarchyRoll, 0, 20),
         "кубики хода показывают невозможные числа");
  v.need(inRange(g.improvement.markedOption, 1, 5) &&
             inRange(g.improvement.improvementChoice, 0, 5),
         "в окне улучшения отмечен несуществующий вариант");
  v.need(gv.formButtonsEnabled == (gv.acceptButton != AcceptButton::ChoiceFixed),
         "кнопки правительств должны быть выключены ровно тогда, когда выбор закреплён");
  v.need(!gv.improveEnabled || g.improvement.optionsEnabled,
         "кнопка улучшения открывает окно без вариантов");
  v.need(!g.window(Window::Improvement).shown || gv.improveEnabled,
         "окно улучшения открыто при выключенной кнопке улучшения");
  v.need(!g.resignation.halfYear || g.resignation.yearsHeld == 0,
         "окно отставки называет срок в невозможной форме");
  for (Country c : kCountries) {
    for (Rung r : {Rung::Ceasefire, Rung::Peace})
      v.need(g.box(c, r) == TreatyBox{BoxValue::Ticked, false},
             "прекращение огня и мирный договор всегда отмечены и закрыты");
    for (const TreatyBox& box : g.country(c).boxes)
      v.need(inRange(static_cast<long long>(box.value), 0, 2), "флажок договора вне 0, 1 и 2");
    v.need(inRange(g.country(c).mood, g.window(countryWindow(c)).shown ? 1 : 0, 3),
           "настроение страны вне кубика от 1 до 3");
    v.need(canReply(c, g.country(c).reply), "страна отвечает о дружбе, которой у неё нет");
  }
}

// Every number of the game but its history's.
template <class Use>
void forEachNumber(const Game& g, const Use& use) {
  const GameState& s = g.state;
  const GovernmentProfile& gv = g.government;
  for (long long n : {s.month, s.year, s.points, s.opposition, s.approval, s.troops, s.stability,
                      s.eventRoll, s.anarchyRoll, s.conquests, gv.pointsPerTurn,
                      gv.diplomacyRating, gv.militaryRating, gv.happinessRating,
                      gv.educationRating, gv.wealthRating, g.improvement.improvementChoice,
                      g.resignation.yearsHeld})
    use(n);
  for (const CountryState& c : g.countries) {
    use(c.attitude);
    use(c.mood);
  }
  for (const BattleState& b : g.battles)
    for (long long n : {b.ourArmies, b.enemyArmies, b.ourRoll, b.enemyRoll}) use(n);
}

// Every number of the history.
template <class Use>
void forEachNumber(const History& h, const Use& use) {
  use(h.startPoints);
  for (const TurnRecord& t : h.turns)
    for (long long n : {t.month, t.year, t.points, t.opposition, t.approval, t.troops,
                        t.stability})
      use(n);
  for (const HistoryEntry& e : h.entries) use(e.points);
}

// Values within the bounds the rules compute in, and texts of a size a game can have.
void checkSizes(const Game& g, Verdict& v) {
  forEachNumber(g, [&v](long long n) {
    v.need(inRange(n, -kLargestValue, kLargestValue),
           "одно из чисел игры больше миллиарда по модулю");
  });
  v.need(g.playerName.size() <= kLongestName, "имя игрока длиннее 65536 байт");
  v.need(!hasControlCharacters(g.playerName), "в имени игрока есть управляющие символы");
  const auto sized = [&v](const std::string& text) {
    v.need(text.size() <= kLongestText, "один из текстов игры длиннее 65536 байт");
  };
  sized(g.state.newsLine);
  sized(g.victory.playerName);
  sized(g.resignation.playerName);
}

// The score is where the history's last turn left it, moved only by the entries since; the date
// is the last turn's.
void checkAgreesWithHistory(const Game& g, Verdict& v) {
  const History& h = g.history;
  if (!h.turns.empty())
    v.need(g.state.month == h.turns.back().month && g.state.year == h.turns.back().year,
           "дата игры не сходится с последним ходом истории");
  const long long recorded = h.turns.empty() ? h.startPoints : h.turns.back().points;
  if (h.turns.empty() || h.turns.back().entriesEnd <= h.entries.size())
    v.need(g.state.points == recorded + sumOfPoints(pendingEntries(h)),
           "очки игры не сходятся с историей ходов: в истории их другое число");
}

// The history as the rules write it: turns on the calendar, subjects that exist, and each
// turn's entries adding up exactly to its change in points.
void checkHistory(const History& h, Verdict& v) {
  forEachNumber(h, [&v](long long n) {
    v.need(inRange(n, -kLargestValue, kLargestValue),
           "одно из чисел истории больше миллиарда по модулю");
  });
  std::uint32_t entriesBefore = 0;
  for (std::size_t i = 0; i < h.turns.size(); ++i) {
    const TurnRecord& t = h.turns[i];
    v.need(inRange(t.month, 1, 11) && t.year >= 2001, "ход истории вне календаря игры");
    // Every turn is the month after the one before.
    if (i > 0)
      v.need(t.year * 11 + t.month == h.turns[i - 1].year * 11 + h.turns[i - 1].month + 1,
             "ходы истории идут не по календарю");
    v.need(static_cast<int>(t.government) < kGovernmentCount && t.warnings < 32 &&
               t.endings < 16,
           "ход истории с неизвестной формой правления или событием");
    v.need(entriesBefore <= t.entriesEnd && t.entriesEnd <= h.entries.size(),
           "записи истории не по порядку");
    if (entriesBefore > t.entriesEnd || t.entriesEnd > h.entries.size()) return;
    entriesBefore = t.entriesEnd;
    v.need(sumOfPoints(entriesOf(h, i)) == pointsChange(h, i),
           "записи хода в истории не сходятся с изменением очков");
  }
  constexpr int kLargestSubject[] = {0, kFrontCount - 1, kCountryCount - 1,
                                     kGovernmentCount - 1, 4};
  for (const HistoryEntry& e : h.entries) {
    v.need(static_cast<int>(e.cause) < kCauseCount &&
               e.subject <= kLargestSubject[static_cast<int>(subjectOf(e.cause))],
           "запись истории называет то, чего нет в игре");
    // Only friendship, union-level and unification treaties have rules that grant or refuse.
    if (subjectOf(e.cause) == Subject::Country)
      v.need(e.rung >= index(Rung::Friendship) && e.rung < kRungCount,
             "запись истории о договоре без правила");
  }
}

}  // namespace

bool hasWayForward(const Game& game) {
  if (game.quit) return true;  // the program has ended: there is nowhere to go
  for (Window w : kWindows) {
    if (!game.window(w).shown) continue;
    for (const Move& move : movesOn(w)) {
      // Leaving is no way on, but for the button of an ending window, which is all it leaves.
      if (commandInfo(move.command).leaves && move.command != Command::QuitFromEnding) continue;
      if (allowed(game, move)) return true;
    }
  }
  return false;
}

std::optional<std::string> validateGame(const Game& game, const Translator& wording) {
  Verdict v;
  checkSizes(game, v);
  checkWindows(game, v);
  checkWar(game, v);
  checkValues(game, v);
  checkHistory(game.history, v);
  checkAgreesWithHistory(game, v);
  if (std::optional<std::string> broken = v.broken()) return wording.text(*broken);
  if (!hasWayForward(game))
    return wording.text("ни в одном открытом окне нет кнопки, которая продолжает игру");
  return std::nullopt;
}

std::optional<std::string> roomToPlay(const Game& game, const Translator& wording) {
  Verdict v;
  const auto inFile = [&v](long long n) {
    v.need(inRange(n, -kLargestValueInAFile, kLargestValueInAFile),
           "одно из чисел игры больше миллиона по модулю: до такого игра не доходит");
  };
  forEachNumber(game, inFile);
  forEachNumber(game.history, inFile);
  if (std::optional<std::string> broken = v.broken()) return wording.text(*broken);
  return std::nullopt;
}

}  // namespace valdara
