// Saved games: the loader refuses every kind of broken file with a reason, fuzzed files never
// get past it unsound, and a write that fails leaves the old file. (The soak takes every
// hundredth state of its games through a file and back.)

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "core/shell.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "save/autosave.h"
#include "save/files.h"
#include "save/format.h"
#include "save/validation.h"
#include "play/commands.h"
#include "play/replay.h"
#include "old_saves.h"
#include "soak_play.h"
#include "test_support.h"
#include "turn/turn.h"
#include "war/war.h"

namespace valdara::test {
namespace {

using Json = nlohmann::ordered_json;

// ---- Refusals ----

// A game in the middle of things: a few turns, a country window up with its boxes.
Json soundGameJson() {
  // Builds the sound game through commands, so its journal holds the five moves listed above
  // JournalParts. Each dice.push queues one roll before the command that uses it: the turn end
  // takes a ten-sided 5 and a twenty-sided 2, the Estonia visit a three-sided 2.
  ScriptedDice dice;
  Session game(dice);
  apply(game, {Command::SetName, 0, 0, "Анна"});
  apply(game, {Command::StartGame});
  dice.push(10, 5);
  dice.push(20, 2);
  apply(game, {Command::EndTurn, index(TurnKind::Button)});
  apply(game, {Command::OpenDiplomacy});
  dice.push(3, 2);
  apply(game, {Command::VisitCountry, index(Country::Estonia)});
  // Parsed into ordered_json so the writer's key order survives when a case dumps the file again.
  // PointsGivenTwice depends on that order, because it searches the dumped text.
  return Json::parse(writeGame(game));
}

// One case of the Refusals suite. The instantiation's name generator uses name as the test name,
// so each name must be a valid identifier and unique in the list.
struct Refused {
  const char* name;
  // broken gets a fresh parse of the sound game and returns the whole text to load. Cases built on
  // oldFile ignore the JSON they are given.
  std::function<std::string(Json&)> broken;  // breaks the file, gives its text
  // Only a substring of the refusal, found with find, so one reason can cover several wordings.
  const char* reason;                         // a piece of the refusal
};

// Two-space indentation, with ": " between key and value. PointsGivenTwice relies on that exact
// form when it looks for the state object in the text.
std::string dumped(const Json& j) { return j.dump(2); }

// The file with another player's name, in the title too.
std::string named(Json& j, const std::string& name) {
  // The caption carries the name too. CaptionOfAnotherPlayer shows that a caption not matching the
  // player's name is refused on its own, so changing both keeps the name as the only thing at
  // issue.
  j["playerName"] = name;
  j["state"]["caption"] = "Valdara v2.0 - " + name;
  return dumped(j);
}

// The version 2 game with one of its values changed, as an old file.
std::string oldFile(const std::function<void(Json&)>& change) {
  // kVersion2Game holds the texts that only old files store, such as governmentName, replyText and
  // acceptCaption. Cases about those fields therefore start from it rather than from the sound
  // game.
  Json j = Json::parse(kVersion2Game);
  change(j);
  return dumped(j);
}

class Refusals : public ::testing::TestWithParam<Refused> {};

// The loaded game must be absent, and the refusal must contain the case's reason. If it does not,
// the full refusal is printed.
TEST_P(Refusals, NameWhatIsWrong) {
  Json file = soundGameJson();
  ScriptedDice dice;
  // The text is built before loading, so a case may ignore the parsed file and return any bytes at
  // all.
  const std::string text = GetParam().broken(file);
  const Loaded loaded = readGame(text);
  EXPECT_FALSE(loaded.game);
  EXPECT_NE(loaded.refusal.find(GetParam().reason), std::string::npos) << loaded.refusal;
}

// Each case changes one thing in an otherwise loadable file. The reason it expects is the one that
// change alone should produce.
INSTANTIATE_TEST_SUITE_P(
    Loader, Refusals,
    ::testing::Values(
        Refused{"Truncated",
                [](Json& j) { return dumped(j).substr(0, dumped(j).size() / 2); },
                "обрывается"},
        Refused{"NotJson", [](Json&) { return std::string("Valdara\nсохранение\n"); }, "не JSON"},
        Refused{"Empty", [](Json&) { return std::string(); }, "файл пуст"},
        Refused{"WrongTag", [](Json& j) { j["format"] = "valdara-map"; return dumped(j); },
                "не сохранённая игра"},
        Refused{"NotAnObject", [](Json&) { return std::string("[1, 2, 3]"); },
                "не сохранённая игра"},
        Refused{"NewerVersion",
                [](Json& j) { j["version"] = kSaveVersion + 1; return dumped(j); },
                "более новой версией"},
        Refused{"MonthZero", [](Json& j) { j["state"]["month"] = 0; return dumped(j); },
                "месяц должен быть от 1 до 11"},
        Refused{"MonthTwelve", [](Json& j) { j["state"]["month"] = 12; return dumped(j); },
                "месяц должен быть от 1 до 11"},
        Refused{"MonthAsText", [](Json& j) { j["state"]["month"] = "3"; return dumped(j); },
                "«state.month» должно быть целым числом"},
        Refused{"MonthFraction", [](Json& j) { j["state"]["month"] = 2.5; return dumped(j); },
                "«state.month» должно быть целым числом"},
        Refused{"UnknownGovernment",
                [](Json&) {
                  // Old files keep the form of government as display text. A text the loader does
                  // not know is refused, with the text and the field's path quoted.
                  return oldFile([](Json& j) { j["state"]["governmentName"] = "Теократия"; });
                },
                "неизвестная форма правления «Теократия» в поле «state.governmentName»"},
        Refused{"UnknownSelectedGovernment",
                [](Json&) {
                  // The selected government is matched against the same texts, and the refusal
                  // quotes its own field. "Monarchy" is the version 3 id, not an old text, so it
                  // is refused here.
                  return oldFile([](Json& j) { j["government"]["selectedGovernment"] = "Monarchy"; });
                },
                "неизвестная форма правления «Monarchy» в поле «government.selectedGovernment»"},
        Refused{"UnknownGovernmentId",
                [](Json& j) { j["state"]["government"] = "Монархия"; return dumped(j); },
                "поле «state.government» содержит неизвестное имя"},
        Refused{"UnknownReply",
                [](Json&) {
                  // A reply text is accepted only if it is a known text, and the refusal quotes
                  // both the text and its path.
                  return oldFile([](Json& j) { j["countries"]["Belarus"]["replyText"] = "Привет!"; });
                },
                "неизвестный ответ страны «Привет!» в поле «countries.Belarus.replyText»"},
        Refused{"ReplyOfAnotherCountry",
                [](Json&) {
                  return oldFile([](Json& j) {
                    // The text is a real reply, but the case name says it belongs to another
                    // country. The loader matches a reply against the country whose field holds
                    // it, not against every country.
                    j["countries"]["Estonia"]["replyText"] = "Да! Давайте жить дружно!";
                  });
                },
                "неизвестный ответ страны «Да! Давайте жить дружно!» в поле "
                "«countries.Estonia.replyText»"},
        Refused{"FriendshipReplyWithoutFriendship",
                [](Json& j) {
                  // A version 3 reply id that speaks of friendship, put on Estonia. The refusal
                  // says this contradicts the country's own state.
                  j["countries"]["Estonia"]["reply"] = "FriendshipRefused";
                  return dumped(j);
                },
                "страна отвечает о дружбе, которой у неё нет"},
        Refused{"OldFileWithANewField",
                [](Json&) {
                  // summonsAnswered exists only from version 3 on. In an old file the loader
                  // derives it, so a written value counts as a stray field.
                  return oldFile([](Json& j) { j["state"]["summonsAnswered"] = true; });
                },
                "лишнее поле «state.summonsAnswered»"},
        Refused{"OldFileWithoutTheGovernment",
                [](Json&) { return oldFile([](Json& j) { j["state"].erase("governmentName"); }); },
                "нет поля «state.governmentName»"},
        Refused{"UnknownCountry",
                [](Json& j) {
                  // The country set is closed: a copied entry under a key outside it is refused as
                  // a stray field, even though its content is valid.
                  j["countries"]["Finland"] = j["countries"]["Estonia"];
                  return dumped(j);
                },
                "лишнее поле «countries.Finland»"},
        Refused{"MissingCountry", [](Json& j) { j["countries"].erase("Poland"); return dumped(j); },
                "нет поля «countries.Poland»"},
        Refused{"BoxOfThree",
                [](Json& j) {
                  // Box values run from 0 to 2, so 3 is the first value out of range.
                  j["countries"]["Estonia"]["boxes"]["union"]["value"] = 3;
                  return dumped(j);
                },
                "должно быть 0, 1 или 2"},
        Refused{"NameOfTenMegabytes",
                [](Json& j) { j["playerName"] = std::string(10 << 20, 'W'); return dumped(j); },
                "имя игрока длиннее"},
        Refused{"HugeNumber", [](Json& j) { j["state"]["points"] = 9e18; return dumped(j); },
                "целым числом"},
        Refused{"BeyondTheRules",
                [](Json& j) { j["state"]["points"] = 4'000'000'000'000; return dumped(j); },
                "больше миллиарда"},
        Refused{"MainDisabledWithNothingOver",
                [](Json& j) {
                  // With the country window gone, nothing covers the disabled main window. The
                  // refusal requires the main window to be usable in that case.
                  j["windows"]["Estonia"]["shown"] = false;
                  return dumped(j);
                },
                "главное окно должно быть доступно"},
        Refused{"NoWindowAtAll",
                [](Json& j) {
                  // Every window hidden; the reason names the start window that would have to be
                  // up.
                  for (auto& w : j["windows"]) w["shown"] = false;
                  return dumped(j);
                },
                "стартовое окно"},
        Refused{"BattleOverConqueredLand",
                [](Json& j) {
                  // The battle window is raised for Estonia in place of its country window. A
                  // disabled war button together with one conquest makes Estonia conquered, which
                  // the refusal names.
                  j["windows"]["Estonia"]["shown"] = false;
                  j["windows"]["BattleEstonia"]["shown"] = true;
                  j["state"]["warButtonEnabled"]["Estonia"] = false;
                  j["state"]["conquests"] = 1;
                  return dumped(j);
                },
                "окно боя открыто за уже завоёванную страну"},
        Refused{"NoHistory", [](Json& j) { j.erase("history"); return dumped(j); },
                "нет поля «history»"},
        Refused{"HistoryNotAddingUp",
                [](Json& j) { j["history"]["turns"][0]["points"] = 191; return dumped(j); },
                "не сходятся с изменением очков"},
        Refused{"HistoryStartMovedAlone",
                [](Json& j) { j["history"]["startPoints"] = 201; return dumped(j); },
                "не сходятся с изменением очков"},
        Refused{"HistoryUnknownCause",
                [](Json& j) {
                  // An unknown cause name inside a history entry is refused like an unknown id
                  // anywhere else.
                  j["history"]["turns"][0]["entries"][0]["cause"] = "Weather";
                  return dumped(j);
                },
                "неизвестное имя"},
        Refused{"HistoryTreatyWithoutRule",
                [](Json& j) {
                  // A treaty entry has a country but no rule. Per the reason, a treaty entry must
                  // name the rule it granted.
                  j["history"]["turns"][0]["entries"][0] = {
                      {"cause", "TreatyGranted"}, {"points", -20}, {"country", "Estonia"},
                      {"rung", "peace"}};
                  return dumped(j);
                },
                "о договоре без правила"},
        Refused{"HistoryTreatyWithoutCountry",
                [](Json& j) {
                  // The same entry without a country. The missing field's path carries both array
                  // indices.
                  j["history"]["turns"][0]["entries"][0] = {{"cause", "TreatyGranted"},
                                                            {"points", -20}};
                  return dumped(j);
                },
                "нет поля «history.turns[0].entries[0].country»"},
        Refused{"HistoryStrayField",
                [](Json& j) {
                  // An unknown key on the second entry of the first turn.
                  j["history"]["turns"][0]["entries"][1]["front"] = "Estonia";
                  return dumped(j);
                },
                "лишнее поле «history.turns[0].entries[1].front»"},
        Refused{"HistoryMonthTwelve",
                [](Json& j) { j["history"]["turns"][0]["month"] = 12; return dumped(j); },
                "вне календаря"},
        Refused{"HistoryUnknownWarning",
                [](Json& j) {
                  // Warnings are a list of known names, and one unknown name is enough for a
                  // refusal.
                  j["history"]["turns"][0]["warnings"].push_back("weather");
                  return dumped(j);
                },
                "«history.turns[0].warnings» содержит неизвестное имя"},
        Refused{"NestedTooDeep",
                [](Json&) {
                  // A hundred thousand brackets. The loader has to stop at its limit of 32 levels
                  // instead of descending that deep.
                  return "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') +
                         ", \"b\": 1}";
                },
                "вложены глубже 32 уровней"},
        Refused{"PointsGivenTwice",
                [](Json& j) {
                  // A JSON object cannot hold a key twice, so the duplicate is spliced into the
                  // text. The offset 10 is the length of "state": { (7 + 1 + 1 + 1 characters),
                  // which puts the insert right after the brace.
                  std::string text = dumped(j);
                  text.insert(text.find("\"state\": {") + 10, "\"points\": 5000, ");
                  return text;
                },
                "поле «state.points» встречается дважды"},
        Refused{"BytesAfterTheGame",
                [](Json& j) { return dumped(j) + std::string("\0{\"x\": 1}", 9); },
                "нулевой байт"},
        Refused{"PointsEditedByHand",
                [](Json& j) { j["state"]["points"] = 5000; return dumped(j); },
                "очки игры не сходятся с историей ходов"},
        Refused{"OppositionNearTheLimit",
                [](Json& j) { j["state"]["opposition"] = 999'999'999; return dumped(j); },
                "больше миллиона по модулю"},
        Refused{"WindowOrderOfTheLargestInt",
                [](Json& j) { j["windows"]["Help"]["order"] = 2147483647; return dumped(j); },
                "«windows.Help.order» вне допустимых пределов"},
        Refused{"NumberPastTheLargestInteger",
                [](Json& j) {
                  // 2^64 - 1, held as an unsigned number, lies past every signed 64-bit value. It
                  // is refused by range, not as a fraction.
                  j["state"]["points"] = 18446744073709551615ULL;
                  return dumped(j);
                },
                "«state.points» вне допустимых пределов"},
        Refused{"VersionAsFraction", [](Json& j) { j["version"] = 2.0; return dumped(j); },
                "номер версии формата должен быть целым числом"},
        Refused{"VersionAsText", [](Json& j) { j["version"] = "2"; return dumped(j); },
                "номер версии формата должен быть целым числом"},
        Refused{"VersionOfTwentyDigits", [](Json& j) { j["version"] = 1e20; return dumped(j); },
                "номер версии формата должен быть целым числом"},
        Refused{"NoVersion", [](Json& j) { j.erase("version"); return dumped(j); },
                "нет номера версии"},
        Refused{"ControlCharacterInName", [](Json& j) { return named(j, "Ан\x1bна"); },
                "в имени игрока есть управляющие символы"},
        Refused{"RightToLeftOverrideInName", [](Json& j) { return named(j, "\u202eАнна"); },
                "в имени игрока есть управляющие символы"},
        Refused{"NegativeArmiesInABattle",
                [](Json& j) {
                  // The battle window is open over Estonia with a negative army count. The reason
                  // limits this rule to an open battle.
                  j["windows"]["Estonia"]["shown"] = false;
                  j["windows"]["BattleEstonia"]["shown"] = true;
                  j["battles"]["Estonia"]["ourArmies"] = -5;
                  return dumped(j);
                },
                "в открытом бою у нас отрицательное число армий"},
        Refused{"HistoryOutOfCalendarOrder",
                [](Json& j) {
                  // The appended turn is a copy of turn 0 moved back to month 1, so it now follows
                  // a later turn. Its entries are emptied so it adds no point changes, and the
                  // calendar order is what the reason names.
                  Json earlier = j["history"]["turns"][0];
                  earlier["month"] = 1;
                  earlier["entries"] = Json::array();
                  j["history"]["turns"].push_back(earlier);
                  return dumped(j);
                },
                "ходы истории идут не по календарю"},
        Refused{"DateAheadOfTheHistory",
                [](Json& j) { j["state"]["month"] = 5; return dumped(j); },
                "дата игры не сходится с последним ходом истории"},
        Refused{"RewrittenPastHalfTheLargestFile",
                [](Json& j) {
                  // Quiet turns, eight thousand of them, written compactly: under 4 MB here,
                  // twice that written again.
                  Json& turns = j["history"]["turns"];
                  // The last turn serves as the template for every quiet turn. Its points become
                  // the start, the game's points and each turn's points, so a history with no
                  // entries still adds up.
                  const Json last = turns.back();
                  j["history"]["startPoints"] = last["points"];
                  // Pending entries are cleared for the same reason: nothing must change the
                  // points between the start and the game.
                  j["history"]["pending"] = Json::array();
                  j["state"]["points"] = last["points"];
                  turns = Json::array();
                  // Months wrap at 12 back to 1, an 11-month year. For example, month 11 of 2001
                  // becomes month 1 of 2002. 8000 turns therefore end about 727 years on, and
                  // every year stays at 2001 or later.
                  long long month = 2, year = 2001;
                  for (int i = 0; i < 8000; ++i) {
                    Json turn = last;
                    turn["month"] = month;
                    turn["year"] = year;
                    turn["entries"] = Json::array();
                    turns.push_back(turn);
                    if (++month == 12) month = 1, ++year;
                  }
                  // The game's date is set to the last turn's, because DateAheadOfTheHistory
                  // refuses any other date.
                  j["state"]["month"] = turns.back()["month"];
                  j["state"]["year"] = turns.back()["year"];
                  // Dumped compactly, so the text is under the 4 MB read limit. The comment above
                  // says the same game written again would take twice that, and the refusal is
                  // about that size.
                  return j.dump();
                },
                "игра в файле слишком велика"},
        // Every rule a game is held to, each with its reason.
        Refused{"ImprovementChoiceOfSix",
                [](Json& j) { j["improvement"]["improvementChoice"] = 6; return dumped(j); },
                "в окне улучшения отмечен несуществующий вариант"},
        Refused{"SummonsWithoutConquests",
                [](Json& j) { j["state"]["summonsAnswered"] = true; return dumped(j); },
                "вызов в ООН записан без трёх завоеваний"},
        Refused{"OldSummonsWithoutConquests",
                [](Json&) {
                  // Old files counted the answered summons as a fourth conquest. With Belarus's
                  // war button enabled, the conquests left no longer reach three, so the summons
                  // is refused.
                  return oldFile([](Json& j) {
                    j["state"]["warButtonEnabled"]["Belarus"] = true;
                    j["state"]["conquests"] = 4;
                  });
                },
                "вызов в ООН записан без трёх завоеваний"},
        Refused{"YearBeforeTheGame", [](Json& j) { j["state"]["year"] = 2000; return dumped(j); },
                "год раньше 2001-го"},
        Refused{"NameInTheTitleBeforeTheStart",
                [](Json& j) {
                  // Only the start window is up, as before the start, but the caption still
                  // carries the player's name.
                  j["windows"]["Main"]["shown"] = false;
                  j["windows"]["Start"]["shown"] = true;
                  j["windows"]["Estonia"]["shown"] = false;
                  return dumped(j);
                },
                "до начала игры заголовок — только название игры"},
        Refused{"CountryWindowBeforeTheStart",
                [](Json& j) {
                  // The caption is now the bare title, so Estonia's window, still shown, is the
                  // only thing left to refuse.
                  j["windows"]["Main"]["shown"] = false;
                  j["windows"]["Start"]["shown"] = true;
                  j["state"]["caption"] = "Valdara v2.0";
                  return dumped(j);
                },
                "до начала игры открыто только стартовое окно"},
        Refused{"ImproveButtonWithoutOptions",
                [](Json& j) {
                  // The improve button is on while the improvement window would offer no options.
                  j["government"]["improveEnabled"] = true;
                  j["improvement"]["optionsEnabled"] = false;
                  return dumped(j);
                },
                "кнопка улучшения открывает окно без вариантов"},
        Refused{"FormButtonsOffWithTheChoiceOpen",
                [](Json& j) { j["government"]["formButtonsEnabled"] = false; return dumped(j); },
                "кнопки правительств должны быть выключены ровно тогда, когда выбор закреплён"},
        Refused{"BattleDieOfSix",
                [](Json& j) { j["battles"]["Estonia"]["ourRoll"] = 6; return dumped(j); },
                "кубики боя показывают не от 1 до 5"},
        Refused{"EventDieOfEleven", [](Json& j) { j["state"]["eventRoll"] = 11; return dumped(j); },
                "кубики хода показывают невозможные числа"},
        Refused{"TwoWindowsOverTheMain",
                [](Json& j) { j["windows"]["Help"]["shown"] = true; return dumped(j); },
                "над главным окном открыто больше одного окна"},
        Refused{"MoodOfFour",
                [](Json& j) { j["countries"]["Estonia"]["mood"] = 4; return dumped(j); },
                "настроение страны вне кубика от 1 до 3"},
        Refused{"HelpWindowDisabled",
                [](Json& j) { j["windows"]["Help"]["enabled"] = false; return dumped(j); },
                "недоступным бывает только главное окно и окно правительства"},
        Refused{"UnknownAcceptCaption",
                [](Json&) {
                  // The accept button's caption is matched against known texts just as governments
                  // and replies are.
                  return oldFile([](Json& j) { j["government"]["acceptCaption"] = "Принять!"; });
                },
                "неизвестная надпись на кнопке принятия правительства «Принять!» в поле "
                "«government.acceptCaption»"},
        Refused{"NewsOfSeventyThousandBytes",
                [](Json& j) { j["state"]["newsLine"] = std::string(70000, 'x'); return dumped(j); },
                "один из текстов игры длиннее 65536 байт"},
        Refused{"HistoryApprovalOfTwoBillion",
                [](Json& j) {
                  // History numbers have the same bound of a billion either way that the game's
                  // points have.
                  j["history"]["turns"][0]["approval"] = 2'000'000'000;
                  return dumped(j);
                },
                "одно из чисел истории больше миллиарда по модулю"},
        Refused{"UnWindowWithoutConquests",
                [](Json& j) {
                  // The sound game has no conquests, so the UN window may not be up.
                  j["windows"]["Estonia"]["shown"] = false;
                  j["windows"]["Un"]["shown"] = true;
                  return dumped(j);
                },
                "окно ООН открыто не после третьего завоевания"},
        Refused{"ResignationOfAnotherPlayer",
                [](Json& j) {
                  // The resignation window has to carry the player's own name.
                  j["windows"]["Estonia"]["shown"] = false;
                  j["windows"]["Resignation"]["shown"] = true;
                  j["resignation"]["playerName"] = "Борис";
                  return dumped(j);
                },
                "окно отставки называет другого игрока"},
        Refused{"YearsHeldInWords",
                [](Json&) {
                  // yearsHeld in old files is a number or the half-year text, and a word such as
                  // this is refused.
                  return oldFile([](Json& j) { j["resignation"]["yearsHeld"] = "много"; });
                },
                "окно отставки называет срок в невозможной форме: «много» в поле "
                "«resignation.yearsHeld»"},
        Refused{"YearsWordUnknown",
                [](Json&) {
                  // yearsWord has to be one of the known plural forms, and an unknown form is
                  // refused with its path.
                  return oldFile([](Json& j) { j["resignation"]["yearsWord"] = "годы"; });
                },
                "окно отставки называет срок в невозможной форме: «годы» в поле "
                "«resignation.yearsWord»"},
        Refused{"HalfYearOfThreeYears",
                [](Json& j) {
                  // A half year and a count of three years cannot both hold for one term.
                  j["resignation"]["halfYear"] = true;
                  j["resignation"]["yearsHeld"] = 3;
                  return dumped(j);
                },
                "окно отставки называет срок в невозможной форме"},
        Refused{"VictoryOfAnotherPlayer",
                [](Json& j) {
                  // The victory window has to name the current player, like the resignation
                  // window.
                  j["windows"]["Estonia"]["shown"] = false;
                  j["windows"]["Victory"]["shown"] = true;
                  j["victory"]["playerName"] = "Борис";
                  return dumped(j);
                },
                "окно победы называет другого игрока"},
        Refused{"GovernmentDisabledWithoutImprovement",
                [](Json& j) { j["windows"]["Government"]["enabled"] = false; return dumped(j); },
                "окно правительства должно быть недоступно ровно тогда, когда открыто окно "
                "улучшения"},
        Refused{"ImprovementWithoutGovernment",
                [](Json& j) { j["windows"]["Improvement"]["shown"] = true; return dumped(j); },
                "окно улучшения открыто без окна правительства"},
        Refused{"ImprovementWithItsButtonOff",
                [](Json& j) {
                  // The government window is up and disabled under the improvement window, which
                  // GovernmentDisabledWithoutImprovement requires. That leaves only the improve
                  // button being off as the thing wrong.
                  j["windows"]["Estonia"]["shown"] = false;
                  j["windows"]["Government"]["shown"] = true;
                  j["windows"]["Government"]["enabled"] = false;
                  j["windows"]["Improvement"]["shown"] = true;
                  j["government"]["improveEnabled"] = false;
                  return dumped(j);
                },
                "окно улучшения открыто при выключенной кнопке улучшения"},
        Refused{"CeasefireOpen",
                [](Json& j) {
                  // Ceasefire boxes are always checked and disabled, so enabling one is refused.
                  j["countries"]["Estonia"]["boxes"]["ceasefire"]["enabled"] = true;
                  return dumped(j);
                },
                "прекращение огня и мирный договор всегда отмечены и закрыты"},
        Refused{"CountryWindowBesideAnEnding",
                [](Json& j) { j["windows"]["Resignation"]["shown"] = true; return dumped(j); },
                "рядом с окном конца игры может быть открыто только окно ООН"},
        Refused{"StartDialogDuringTheGame",
                [](Json& j) { j["windows"]["Start"]["shown"] = true; return dumped(j); },
                "стартовое окно должно быть открыто ровно до начала игры"},
        Refused{"ConquestsWithoutConqueredLands",
                [](Json& j) { j["state"]["conquests"] = 2; return dumped(j); },
                "число завоеваний не совпадает с завоёванными странами"},
        Refused{"CaptionOfAnotherPlayer",
                [](Json& j) { j["playerName"] = "Борис"; return dumped(j); },
                "заголовок главного окна"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGame, SoundFileIsAccepted) {
  ScriptedDice dice;
  // The base file of every refusal case loads cleanly, so each case differs from an accepted file
  // only by its own edit.
  const Loaded loaded = readGame(dumped(soundGameJson()));
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  EXPECT_TRUE(loaded.game->window(Window::Estonia).shown);
  EXPECT_EQ(loaded.game->playerName, "Анна");
}

// A game is what its journal makes of its start: a file edited by hand, or pieced together from
// two games, is refused, naming the first move at which the game and its journal part. The sound
// file's moves: 1 the name, 2 the start, 3 a quiet turn (dice 10: 5, 20: 2), 4 diplomacy, 5 a visit
// to Estonia (die 3: 2).
struct Parted {
  // name doubles as the test name, and refusal is compared in full.
  const char* name;
  std::function<void(Json&)> edit;
  const char* refusal;
};

// Without this, gtest would print the parameter's raw bytes, since std::function cannot be
// printed.
void PrintTo(const Parted& p, std::ostream* out) { *out << p.name; }

class JournalParts : public ::testing::TestWithParam<Parted> {};

// Unlike Refusals, these cases compare the whole refusal, which names the move number and the
// first field that differs.
TEST_P(JournalParts, FromAnEditedGameAtTheFirstMoveWhereTheyDiffer) {
  Json file = soundGameJson();
  GetParam().edit(file);
  const Loaded loaded = readGame(dumped(file));
  EXPECT_FALSE(loaded.game);
  EXPECT_EQ(loaded.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, JournalParts,
    ::testing::Values(
        Parted{"AFigureOfTheGame",
               [](Json& j) { j["countries"]["Poland"]["attitude"] = 75; },
               "игра расходится со своим журналом на ходе 5 (visitCountry(Estonia)): поле "
               "«countries.Poland.attitude»"},
        Parted{"ATurnOfTheHistoryAndTheScoreAlike",
               [](Json& j) {
                 // The turn's points, its first entry and the game's points move together, so the
                 // history's own sums hold. Only replaying the journal from its start exposes the
                 // edit, at the turn end (move 3).
                 j["history"]["turns"][0]["points"] = 191;
                 j["history"]["turns"][0]["entries"][0]["points"] = -19;
                 j["state"]["points"] = 191;
               },
               "игра расходится со своим журналом на ходе 3 (endTurn(Button)): в истории ходов"},
        Parted{"ADieOfTheTurn",
               [](Json& j) { j["journal"]["moves"][2]["dice"][0] = {10, 2}; },
               "игра расходится со своим журналом на ходе 3 (endTurn(Button)): в истории ходов"},
        Parted{"ADieTooFew",
               [](Json& j) { j["journal"]["moves"][2]["dice"].erase(1); },
               "ход 3 (endTurn(Button)) журнала в этой игре не сделать"},
        Parted{"ADieOfAnotherSize",
               [](Json& j) { j["journal"]["moves"][2]["dice"][0] = {6, 5}; },
               "ход 3 (endTurn(Button)) журнала в этой игре не сделать"},
        Parted{"ADieTooMany",
               [](Json& j) { j["journal"]["moves"][3]["dice"] = {{3, 1}}; },
               "ход 4 (openDiplomacy()) журнала в этой игре не сделать"},
        Parted{"AMoveThatCannotBeMade",
               [](Json& j) { j["journal"]["moves"].push_back({{"command", "closeHelp"}}); },
               "ход 6 (closeHelp()) журнала в этой игре не сделать"},
        Parted{"AMoveLeftOut",
               [](Json& j) { j["journal"]["moves"].erase(4); },
               "игра расходится со своим журналом на ходе 4 (openDiplomacy()): поле "
               "«countries.Estonia.mood»"},
        Parted{"TheStart",
               [](Json& j) { j["journal"]["start"]["countries"]["Estonia"]["attitude"] = 75; },
               "игра расходится со своим журналом на ходе 5 (visitCountry(Estonia)): поле "
               "«countries.Estonia.attitude»"},
        Parted{"NoMovesAtAll",
               [](Json& j) { j["journal"]["moves"] = Json::array(); },
               "игра расходится со своим журналом до первого хода: поле «playerName»"},
        Parted{"AnUnsoundStart",
               [](Json& j) { j["journal"]["start"]["state"]["month"] = 12; },
               "начало журнала — не игра: месяц должен быть от 1 до 11"},
        Parted{"AnUnknownCommand",
               [](Json& j) { j["journal"]["moves"][1]["command"] = "winGame"; },
               "поле «journal.moves[1].command» содержит неизвестное имя"},
        Parted{"ALanguageTheGameHasNot",
               [](Json& j) { j["language"] = "de"; },
               "игра в файле ведётся на языке «de», которого в этой игре нет"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sound file, played back: the very game, journal and all, and one more move plays on it.
TEST(SavedGame, AJournalPlaysBackToTheGameItWasWrittenWith) {
  // The loaded game keeps its journal, which Replay steps through one move at a time from the
  // journal's start.
  const Loaded loaded = readGame(dumped(soundGameJson()));
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  Replay replay(*loaded.game, sourceLanguageOnly());
  while (!replay.done()) ASSERT_TRUE(replay.step()) << describe(replay.nextMove());
  // Exactly the five recorded moves were replayed.
  EXPECT_EQ(replay.moves(), 5u);
  // Compared as Game, so only the game record has to match the loaded one.
  EXPECT_TRUE(static_cast<const Game&>(replay.game()) == *loaded.game);
  ScriptedDice dice;
  // The session continues from the loaded game. Leaving Estonia is valid because its window is up.
  Session onward(*loaded.game, dice);
  ASSERT_TRUE(apply(onward, {Command::LeaveCountry, index(Country::Estonia)}));
  // After one more move the file is written and read again. An empty refusal means the extended
  // journal still replays to the game.
  EXPECT_EQ(readGame(writeGame(onward)).refusal, "");
}

// A game of version 2, before journals were kept, loads as it stands, its journal beginning
// there; written again, it is a file of version 3 that loads too.
TEST(SavedGame, SecondVersionLoadsAndItsJournalBeginsWhereItStands) {
  // A version 2 file has no journal, so the loader makes one that starts from the game as loaded,
  // with no entries.
  const Loaded loaded = readGame(kVersion2Game);
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  EXPECT_EQ(loaded.game->language, "ru");
  EXPECT_TRUE(loaded.game->journal.entries.empty());
  // The journal's start is the game itself, minus the journal. Clearing it in the copy lets the
  // two be compared.
  Game start = *loaded.game;
  start.journal = Journal{};
  ASSERT_TRUE(loaded.game->journal.start);
  EXPECT_TRUE(*loaded.game->journal.start == start);
  // Written again, the file carries version 3 and a journal, and it loads.
  EXPECT_EQ(readGame(writeGame(*loaded.game)).refusal, "");
}

// A game saved before the history was kept still loads: its history starts where it stands.
TEST(SavedGame, FirstVersionLoadsWithAnEmptyHistory) {
  ScriptedDice dice;
  const Loaded loaded = readGame(kVersion1Game);
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  EXPECT_TRUE(loaded.game->history.turns.empty());
  EXPECT_TRUE(loaded.game->history.entries.empty());
  // The history starts with no turns, from the points the file stands at.
  EXPECT_EQ(loaded.game->history.startPoints, 25);
  EXPECT_FALSE(loaded.game->window(Window::History).shown);
  // Grafting a version 2 history onto a version 1 file is refused, because the loader holds each
  // version to its own fields.
  Json file = Json::parse(kVersion1Game);
  file["history"] = Json::parse(kVersion2Game)["history"];
  EXPECT_NE(readGame(dumped(file)).refusal.find("лишнее поле «history»"), std::string::npos)
      << "a version 1 file has no history";
}

// Versions 1 and 2 held the texts the windows showed; they load into the ids, the answered
// summons no longer a fourth conquest. Both files hold the same game but for the history.
TEST(SavedGame, OldVersionsLoadIntoTheSameIds) {
  ScriptedDice dice;
  std::vector<Game> games;
  for (const char* text : {kVersion1Game, kVersion2Game}) {
    const Loaded loaded = readGame(text);
    ASSERT_TRUE(loaded.game) << loaded.refusal;
    const Game& g = *loaded.game;
    // Old texts become ids: the displayed government and the selected government both map to
    // Monarchy.
    EXPECT_EQ(g.state.government, Government::Monarchy);
    EXPECT_EQ(g.government.selectedGovernment, Government::Monarchy);
    EXPECT_EQ(g.government.acceptButton, AcceptButton::ChoiceFixed);
    // Three conquests plus an answered summons, where the old file kept the summons as one more
    // conquest.
    EXPECT_EQ(g.state.conquests, 3);
    EXPECT_TRUE(g.state.summonsAnswered);
    EXPECT_EQ(g.country(Country::Belarus).reply, Reply::FriendshipRefused);
    EXPECT_EQ(g.country(Country::Usa).reply, Reply::FriendshipGranted);
    EXPECT_EQ(g.country(Country::Estonia).reply, Reply::NoneYet);
    // The resignation term reads as zero years, no half year, and the Design word form.
    EXPECT_EQ(g.resignation.yearsHeld, 0);
    EXPECT_FALSE(g.resignation.halfYear);
    EXPECT_EQ(g.resignation.yearsWord, YearsWord::Design);
    games.push_back(g);
  }
  // Both files loaded; the ASSERTs in the loop would have stopped the test otherwise.
  ASSERT_EQ(games.size(), 2u);
  // Each journal begins where its file stands, history and all.
  for (Game& g : games) g.journal = Journal{};
  games[0].history = games[1].history;
  EXPECT_TRUE(games[0] == games[1]);
}

// Each text an old file could hold for a value, and the id it becomes.
struct OldText {
  // change edits the version 2 file, and holds checks the ids the loaded game ends up with.
  const char* name;
  std::function<void(Json&)> change;
  std::function<bool(const Game&)> holds;
};

// Prints the case name instead of the raw parameter.
void PrintTo(const OldText& t, std::ostream* os) { *os << t.name; }

class OldTexts : public ::testing::TestWithParam<OldText> {};

TEST_P(OldTexts, BecomeTheirIds) {
  ScriptedDice dice;
  // The edited old file must load; its refusal is printed if it does not.
  const Loaded loaded = readGame(oldFile(GetParam().change));
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  EXPECT_TRUE(GetParam().holds(*loaded.game));
}

INSTANTIATE_TEST_SUITE_P(
    Conversion, OldTexts,
    ::testing::Values(
        OldText{"HalfYear",
                [](Json& j) {
                  // The half-year text with an empty word reads as a half year, zero years and no
                  // word form.
                  j["resignation"]["yearsHeld"] = "полгода";
                  j["resignation"]["yearsWord"] = "";
                  j["resignation"]["yearsWordOpaque"] = false;
                },
                [](const Game& g) {
                  return g.resignation.halfYear && g.resignation.yearsHeld == 0 &&
                         g.resignation.yearsWord == YearsWord::None;
                }},
        OldText{"ManyYears",
                [](Json& j) {
                  // A count given as text with its plural word reads as 7 years in the Many form.
                  j["resignation"]["yearsHeld"] = "7";
                  j["resignation"]["yearsWord"] = "лет";
                },
                [](const Game& g) {
                  return !g.resignation.halfYear && g.resignation.yearsHeld == 7 &&
                         g.resignation.yearsWord == YearsWord::Many;
                }},
        OldText{"ChoiceReopenedByAnarchy",
                [](Json& j) {
                  // Anarchy reopens the choice: its accept caption maps to ChoiceReopened. The
                  // form buttons are on to match, since FormButtonsOffWithTheChoiceOpen requires
                  // them off exactly when the choice is fixed.
                  j["state"]["governmentName"] = "Анархия";
                  j["government"]["selectedGovernment"] = "Анархия";
                  j["government"]["acceptCaption"] = "Принять новую форму правления";
                  j["government"]["formButtonsEnabled"] = true;
                },
                [](const Game& g) {
                  return g.state.government == Government::Anarchy &&
                         g.government.selectedGovernment == Government::Anarchy &&
                         g.government.acceptButton == AcceptButton::ChoiceReopened;
                }},
        OldText{"FirstChoiceUnderTheRepublic",
                [](Json& j) {
                  // A first choice under the republic, with the buttons on because the choice is
                  // still open.
                  j["government"]["selectedGovernment"] = "Республика";
                  j["government"]["acceptCaption"] = "Принять выбранную форму правления";
                  j["government"]["formButtonsEnabled"] = true;
                },
                [](const Game& g) {
                  return g.government.selectedGovernment == Government::Republic &&
                         g.government.acceptButton == AcceptButton::FirstChoice;
                }},
        OldText{"UnionRefusedShared",
                [](Json& j) {
                  // A union refusal text that several countries share; whichever country holds it
                  // gets the UnionRefused id.
                  j["countries"]["Poland"]["replyText"] =
                      "Извините, но сейчас мы не можем заключить союз с вами. Постарайтесь "
                      "улучшить отношение к вам нашего народа.";
                },
                [](const Game& g) { return g.country(Country::Poland).reply == Reply::UnionRefused; }},
        OldText{"UnificationGrantedOfRussia",
                [](Json& j) {
                  // A text that names Russia, in Russia's own field, reads as the unification id.
                  j["countries"]["Russia"]["replyText"] = "Россия объединилась с Латвией.";
                },
                [](const Game& g) {
                  return g.country(Country::Russia).reply == Reply::UnificationGranted;
                }},
        OldText{"SummonsNotYetDue",
                [](Json& j) { j["state"]["conquests"] = 3; },
                [](const Game& g) {
                  return g.state.conquests == 3 && !g.state.summonsAnswered;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A version 3 file holds ids by their names, and reads back into the same game.
TEST(SavedGame, ThirdVersionRoundTrip) {
  ScriptedDice dice;
  // A version 2 game as loaded. Writing it shows how version 3 spells each id.
  const Game game = *readGame(kVersion2Game).game;
  const std::string text = writeGame(game);
  const Json file = Json::parse(text);
  // The written file carries ids by their enum names, not the texts that old files held.
  EXPECT_EQ(file["version"], 3);
  EXPECT_EQ(file["state"]["government"], "Monarchy");
  EXPECT_EQ(file["state"]["summonsAnswered"], true);
  EXPECT_EQ(file["government"]["acceptButton"], "ChoiceFixed");
  EXPECT_EQ(file["countries"]["Belarus"]["reply"], "FriendshipRefused");
  EXPECT_EQ(file["resignation"]["yearsWord"], "Design");
  const Loaded again = readGame(text);
  ASSERT_TRUE(again.game) << again.refusal;
  EXPECT_TRUE(*again.game == game);
  // Writing the reloaded game gives byte-identical text, so the writer's output depends only on
  // the game.
  EXPECT_EQ(writeGame(*again.game), text);
}

// The last check, for what the others let through: some window that is up has a control that
// works. Quitting counts only from an ending window.
TEST(SavedGame, WayForwardIsAControlThatWorks) {
  ScriptedDice dice;
  Session game(dice);
  // A new session shows the start dialog, and its OK button counts as a way forward.
  EXPECT_TRUE(hasWayForward(game)) << "the start dialog's OK";
  game.window(Window::Start).enabled = false;
  EXPECT_FALSE(hasWayForward(game)) << "only the name and Cancel are left";
  // replaceRecord puts a fresh Game into the same session, so each scenario starts clean with the
  // same dice.
  game.replaceRecord(Game());
  startGame(game);
  EXPECT_TRUE(hasWayForward(game));
  // With the main window disabled and nothing over it, only the close box is left, which does not
  // count.
  game.window(Window::Main).enabled = false;
  EXPECT_FALSE(hasWayForward(game)) << "only the close box is left";
  // An ending window changes that: quitting from it counts as a way forward.
  game.window(Window::Resignation).shown = true;
  EXPECT_TRUE(hasWayForward(game)) << "the resignation window's button";
  game.replaceRecord(Game());
  startGame(game);
  openGovernment(game);
  // An improvement window over a disabled government window. Whether a way forward exists then
  // depends only on its options being enabled.
  game.window(Window::Improvement).shown = true;
  game.window(Window::Government).enabled = false;
  game.improvement.optionsEnabled = false;
  EXPECT_FALSE(hasWayForward(game)) << "an improvement window with no option and no OK";
  game.improvement.optionsEnabled = true;
  EXPECT_TRUE(hasWayForward(game));
  // A session that has quit needs no control at all.
  game.quit = true;
  EXPECT_TRUE(hasWayForward(game)) << "an ended program needs no way on";
}

// ---- Fuzz ----

// Whatever the loader accepts must be a game the rules can play on.
void expectPlayable(const Game& game, SeededDice& choices) {
  // ASSERT in a void helper returns only from the helper, so the fuzz loop goes on with the next
  // file.
  ASSERT_EQ(validateGame(game), std::nullopt);
  // The game's dice are always seeded 7. choices is shared across calls, so each accepted file is
  // played with different moves.
  SeededDice dice(7);
  Session copy(game, dice);
  Player player(choices);
  // Plays up to twenty moves, stopping early if the game quits. A rule that breaks on the loaded
  // state fails or crashes here.
  for (int i = 0; i < 20 && !copy.quit; ++i) apply(copy, player.next(copy));
}

// A value of the file, picked by the dice: the whole file, or deeper and deeper.
Json* pickValue(Json& file, SeededDice& d) {
  // Starts at the root. At each level there is one chance in six of stopping; the walk also stops
  // at scalars and empty containers.
  Json* at = &file;
  while (at->is_structured() && !at->empty() && !d.oneIn(6)) {
    // Steps to a child picked at random. For objects, the iterator yields the member's value.
    auto it = at->begin();
    std::advance(it, d.below(static_cast<int>(at->size())));
    at = &*it;
  }
  return at;
}

// A value of the file, picked by the dice, given another value of any kind.
void mutateLeaf(Json& file, SeededDice& d) {
  // Overwrites the picked value, which may be the whole file, with a value of any JSON type.
  Json* at = pickValue(file, d);
  // The values sit at rule edges seen in the refusals: months 11 and 12, year 2000, a billion plus
  // one, a fraction, old texts, version 3 ids and empty containers.
  const Json values[] = {nullptr, true, false, 0, 1, 2, 3, -1, 12, 11, 2000, 2010,
                         1'000'000'001LL, -9'000'000'000'000'000'000LL, 2.5, "", "Анархия",
                         "Закрыть", "полгода", "Anarchy", "ChoiceFixed", "FriendshipGranted",
                         "None", Json::array(), Json::object()};
  *at = values[d.below(static_cast<int>(std::size(values)))];
}

TEST(SavedGame, LoaderFuzzNeverCrashesNorAcceptsAnUnsoundGame) {
  // The sound game as text, the starting point of every mutation.
  const std::string sound = dumped(soundGameJson());
  // Fixed seeds make every run produce the same files.
  SeededDice d(2026);
  SeededDice choices(11);
  ScriptedDice dice;
  int accepted = 0;
  // Every file either loads or gets a reason, never both and never neither. What loads must pass
  // validateGame and survive play.
  const auto tryText = [&](const std::string& text) {
    const Loaded loaded = readGame(text);
    EXPECT_NE(loaded.game.has_value(), !loaded.refusal.empty());
    if (!loaded.game) return;
    ++accepted;
    expectPlayable(*loaded.game, choices);
  };
  // Every seventh prefix, starting from the empty string, tests cut-off files.
  for (std::size_t cut = 0; cut < sound.size(); cut += 7) tryText(sound.substr(0, cut));
  for (int i = 0; i < 3000; ++i) {
    std::string text = sound;
    // A rolled number of byte edits: overwrite one byte with any value, erase up to a rolled 20
    // bytes, or insert a slice of up to 12 bytes copied from elsewhere. substr clamps at the
    // text's end.
    for (int n = d.roll(4); n > 0; --n) {
      const auto at = static_cast<std::size_t>(d.below(static_cast<int>(text.size())));
      switch (d.below(3)) {
        case 0: text[at] = static_cast<char>(d.below(256)); break;
        case 1: text.erase(at, static_cast<std::size_t>(d.roll(20))); break;
        default: text.insert(at, text.substr(d.below(static_cast<int>(text.size())), 12));
      }
    }
    tryText(text);
  }
  // Structural mutations: the JSON stays well formed and only values change, so they test the rule
  // checks rather than the parser.
  for (int i = 0; i < 3000; ++i) {
    Json file = Json::parse(sound);
    for (int n = d.roll(3); n > 0; --n) mutateLeaf(file, d);
    tryText(file.dump());
  }
  // Files that no writer makes: each of these is refused, whatever else the file holds.
  const auto refused = [&](const std::string& text, const char* reason) {
    const Loaded loaded = readGame(text);
    EXPECT_FALSE(loaded.game) << reason;
    EXPECT_NE(loaded.refusal.find(reason), std::string::npos) << loaded.refusal;
  };
  for (int i = 0; i < 300; ++i) {
    Json file = Json::parse(sound);
    Json* at = pickValue(file, d);
    // The picked value is copied before it is replaced with the "@@" placeholder. The cases below
    // splice text in where the placeholder's quoted form appears.
    const Json original = *at;
    switch (d.below(4)) {
      case 0: {  // nested deeper than any game, around a value picked by the dice
        // At least 33 brackets, one past the 32 allowed, wrapped around the original value, which
        // may add depth of its own.
        const int depth = 33 + d.below(3000);
        *at = "@@";
        std::string text = file.dump();
        text.replace(text.find("\"@@\""), 4,
                     std::string(static_cast<std::size_t>(depth), '[') + original.dump() +
                         std::string(static_cast<std::size_t>(depth), ']'));
        refused(text, "вложены глубже");
        break;
      }
      case 1: {  // one field of an object given twice
        // Only a non-empty object has a field to repeat; any other pick leaves the file as it was.
        if (!at->is_object() || at->empty()) break;
        auto field = at->begin();
        std::advance(field, d.below(static_cast<int>(at->size())));
        const std::string key = field.key();
        *at = "@@";
        std::string text = file.dump();
        // The object's text is rebuilt as an opening brace, the key with a small number, then the
        // original without its own opening brace. For a field "a", {"a":1,"b":2} becomes
        // {"a":3,"a":1,"b":2}.
        const std::string twice = "{" + Json(key).dump() + ":" + Json(d.below(9)).dump() + "," +
                                  original.dump().substr(1);
        text.replace(text.find("\"@@\""), 4, twice);
        refused(text, "встречается дважды");
        break;
      }
      case 2: {  // bytes after a zero byte behind the game
        // A zero byte first, then up to 39 bytes of any value. The reason is the zero byte,
        // whatever follows it.
        std::string tail(1, '\0');
        for (int n = d.below(40); n > 0; --n) tail += static_cast<char>(d.below(256));
        refused(file.dump() + tail, "нулевой байт");
        break;
      }
      default: {  // a control character in the player's name, wherever it stands
        // The sound name is all Cyrillic, two bytes per letter in UTF-8. Masking the offset to an
        // even number puts the control character between letters, so the name stays valid UTF-8.
        std::string name = file["playerName"].get<std::string>();
        // C0 controls, DEL, the C1 next-line character, the line separator, and two bidirectional
        // controls (right-to-left override and right-to-left isolate).
        const char* controls[] = {"\x01", "\x1b", "\n", "\x7f", "\u0085", "\u2028", "\u202e",
                                  "\u2067"};
        name.insert(static_cast<std::size_t>(d.below(static_cast<int>(name.size()) + 1)) & ~1u,
                    controls[d.below(static_cast<int>(std::size(controls)))]);
        refused(named(file, name), "управляющие символы");
      }
    }
    // Whatever the case left in the file, a placeholder or a renamed player, still goes through
    // the general check.
    tryText(file.dump());
  }
  for (int i = 0; i < 300; ++i) {
    // Random bytes up to 399 long, which are almost never JSON.
    std::string noise(static_cast<std::size_t>(d.below(400)), '\0');
    for (char& c : noise) c = static_cast<char>(d.below(256));
    tryText(noise);
  }
  // Without at least one accepted file, the playability checks above would never have run.
  EXPECT_GT(accepted, 0) << "the fuzz never made a file the loader could accept";
}

// ---- Files ----

class SaveFiles : public ::testing::Test {
 protected:
  // A unique folder per test, removed with everything in it at teardown.
  std::filesystem::path folder;
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/valdara-save-XXXXXX";
    folder = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // What is in the folder besides the files named.
  std::vector<std::string> strangers(std::initializer_list<const char*> known) {
    // Lists every entry not named in known. An empty result means no temporary or backup was left
    // behind.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename();
      if (std::find(known.begin(), known.end(), name) == known.end()) found.push_back(name);
    }
    return found;
  }

  // Returns only the Game record of the session, after naming the player and starting the game.
  static Game startedGame(Dice& dice, const char* name) {
    Session g(dice);
    apply(g, {Command::SetName, 0, 0, name});
    apply(g, {Command::StartGame});
    return g;
  }
};

// The disk fills up halfway through the new file: the old one must still load, and no
// half-written file may be left behind.
TEST_F(SaveFiles, WriteThatFailsBeforeTheRenameLeavesTheOldFile) {
  ScriptedDice dice;
  const std::string path = (folder / "autosave.valdara").string();
  const Game old = startedGame(dice, "Старая");
  ASSERT_EQ(saveGameFile(old, path), std::nullopt);

  Game newer = startedGame(dice, "Новая");
  // 20000 bytes of news makes the new file larger than the 4096-byte limit below; the old file
  // fits under it.
  newer.state.newsLine = std::string(20000, 'x');
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails instead.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;  // bigger than the old file, smaller than the new one
  setrlimit(RLIMIT_FSIZE, &small);
  const std::optional<std::string> failure = saveGameFile(newer, path);
  // The limit and the handler are restored straight after the save, before any assertion can
  // return from the test.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(failure.has_value()) << "the write should have failed";
  // The failure message names the file it could not write.
  EXPECT_NE(failure->find(path), std::string::npos) << *failure;
  const Loaded loaded = loadGameFile(path);
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  EXPECT_EQ(loaded.game->playerName, "Старая");
  // The message is built only when the check fails, and then the list has at least one entry.
  EXPECT_TRUE(strangers({"autosave.valdara"}).empty()) << strangers({"autosave.valdara"})[0];
}

TEST_F(SaveFiles, AutosaverWritesTheNewestGameAndKeepsTheOneItReplaces) {
  ScriptedDice dice;
  const std::string path = (folder / "autosave.valdara").string();
  // Yesterday's game is already on disk when the autosaver starts.
  ASSERT_EQ(saveGameFile(startedGame(dice, "Вчерашняя"), path), std::nullopt);
  std::vector<std::string> failures;
  {
    // The callback gets each write's outcome; only failures are collected.
    Autosaver autosaver(path, [&](const std::optional<std::string>& failure) {
      if (failure) failures.push_back(*failure);
    });
    Session game(startedGame(dice, "Сегодняшняя"), dice);
    // Thirty quiet turns cost 300 points. Moving the history's start to the new points and
    // starting the journal here keeps the hand-set points consistent with both.
    game.state.points = 600;  // quiet turns cost 10 points each; the game must not end
    game.history.startPoints = game.state.points;
    beginJournalHere(game);
    // Each turn queues the same quiet dice and hands the game to the autosaver. Thirty turns are
    // two 11-month years and eight months, which the date checks below expect.
    for (int turn = 0; turn < 30; ++turn) {
      dice.push(10, 5);
      dice.push(20, 2);
      apply(game, {Command::EndTurn, index(TurnKind::Button)});
      autosaver.keep(game);
    }
    // Makes sure the newest kept game is on disk before the file is read.
    autosaver.flush();
    const Loaded now = loadGameFile(path);
    ASSERT_TRUE(now.game) << now.refusal;
    EXPECT_EQ(now.game->state.month, 9);
    EXPECT_EQ(now.game->state.year, 2003);
    // A game the loader would refuse is never written over a sound one.
    Game broken = game;
    broken.state.month = 0;
    autosaver.keep(broken);
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("месяц"), std::string::npos) << failures[0];
  EXPECT_EQ(loadGameFile(path).game->state.month, 9);
  // The run's first write moved yesterday's game aside into the first previous slot.
  const Loaded previous = loadGameFile((folder / "autosave-previous-1.valdara").string());
  ASSERT_TRUE(previous.game) << previous.refusal;
  EXPECT_EQ(previous.game->playerName, "Вчерашняя");
  EXPECT_TRUE(strangers({"autosave.valdara", "autosave-previous-1.valdara"}).empty());
}

// Runs of the game, one after another, each handing the autosaver its games: which unfinished
// games are kept beside the autosave afterwards, newest first.
struct Kept {
  // name is the test name; each run is one Autosaver's lifetime.
  const char* name;
  // Each run's games, by player name: "Анна" a started game, "Анна+" the same a turn later,
  // "Анна!" the same won, "=" the game the file holds (as --continue reads it).
  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> previous;  // the players of autosave-previous-1, -2, -3; "" for none
};

// The SaveFiles fixture with a Kept parameter: a fresh folder per case.
class KeptGames : public SaveFiles, public ::testing::WithParamInterface<Kept> {};

TEST_P(KeptGames, AreTheUnfinishedOnesReplaced) {
  ScriptedDice dice;
  const std::string path = (folder / "autosave.valdara").string();
  const auto gameOf = [&](const std::string& spec) {
    // "=" reloads whatever the autosave holds at that moment, as continuing a game would.
    if (spec == "=") return *loadGameFile(path).game;
    // "!" implies "+": a won game has played its one turn.
    const bool won = spec.ends_with("!"), later = spec.ends_with("+") || won;
    Session game(startedGame(dice, spec.substr(0, spec.size() - (later ? 1 : 0)).c_str()), dice);
    if (won) {
      // 1500 points make the next turn a victory, as OnlyStartedUnfinishedGamesContinue shows.
      // History and journal restart from those points so the game stays consistent.
      game.state.points = game.history.startPoints = 1500;
      beginJournalHere(game);
    }
    if (later) {
      dice.push(10, 5);
      dice.push(20, 2);
      apply(game, {Command::EndTurn, index(TurnKind::Button)});
    }
    // Returns the Game record only, the way startedGame does.
    return Game(game);
  };
  for (const auto& run : GetParam().runs) {
    // One autosaver per run; its destruction at the end of the run stands for the program exiting.
    Autosaver autosaver(path);
    for (const std::string& spec : run) autosaver.keep(gameOf(spec));
  }
  std::vector<std::string> previous;
  // A missing or unreadable previous file is recorded as "".
  for (int n = 1; n <= kPreviousGames; ++n) {
    const Loaded kept = loadGameFile(previousGamePath(path, n));
    previous.push_back(kept.game ? kept.game->playerName : "");
  }
  EXPECT_EQ(previous, GetParam().previous);
}

// For example, in ThreeNewestFirst five runs each start a new game, but only three previous slots
// exist: the first game falls out, and the newest game replaced comes first.
INSTANTIATE_TEST_SUITE_P(
    Autosave, KeptGames,
    ::testing::Values(
        Kept{"NewGameKeepsTheUnfinishedOne", {{"Анна+"}, {"Борис"}}, {"Анна", "", ""}},
        Kept{"ContinuingKeepsNothing", {{"Анна+"}, {"Борис"}, {"="}, {"="}}, {"Анна", "", ""}},
        Kept{"PlayingOnKeepsNothing", {{"Анна", "Анна+"}, {"=", "Анна+"}}, {"", "", ""}},
        Kept{"OpeningAnotherGameInTheRun", {{"Анна", "Анна+", "Борис", "Борис+"}},
             {"Анна", "", ""}},
        Kept{"ThreeNewestFirst", {{"Анна"}, {"Борис"}, {"Вера"}, {"Глеб"}, {"Дина"}},
             {"Глеб", "Вера", "Борис"}},
        Kept{"EndedGameIsNotKept", {{"Анна!"}, {"Борис"}}, {"", "", ""}},
        Kept{"SameNameNewGame", {{"Анна+"}, {"Анна"}}, {"Анна", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the game cannot read may be a later version's game: it is kept, byte for byte.
TEST_F(SaveFiles, UnreadableAutosaveIsKeptAsItWas) {
  ScriptedDice dice;
  const std::string path = (folder / "autosave.valdara").string();
  // A version newer than the loader knows, in the autosave's place.
  std::ofstream(path) << "{\"format\": \"valdara-save\", \"version\": 9}";
  {
    Autosaver autosaver(path);
    autosaver.keep(startedGame(dice, "Анна"));
  }
  // The first write moved the unreadable file into the first previous slot without rewriting it.
  std::ifstream kept(previousGamePath(path, 1));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
            "{\"format\": \"valdara-save\", \"version\": 9}");
}

// A write cut off by a kill leaves a hidden file; the next run's first write takes away those
// older than a minute, and nothing else.
TEST_F(SaveFiles, StaleTemporariesGoAtTheFirstWrite) {
  // Four hidden files: two old ones of the autosave's, one fresh, and one old file belonging to
  // another save.
  ScriptedDice dice;
  for (const char* name : {".autosave.valdara.Ab12Cd", ".autosave.valdara.Fresh1",
                           ".autosave.valdara.TooLong1", ".other.valdara.Ab12Cd"})
    std::ofstream(folder / name) << "{";
  // Two minutes, past the one-minute age at which temporaries count as stale.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const char* name : {".autosave.valdara.Ab12Cd", ".autosave.valdara.TooLong1",
                           ".other.valdara.Ab12Cd"})
    std::filesystem::last_write_time(folder / name, old);
  {
    Autosaver autosaver((folder / "autosave.valdara").string());
    autosaver.keep(startedGame(dice, "Анна"));
  }
  auto left = strangers({"autosave.valdara"});
  std::sort(left.begin(), left.end());
  // Only the old six-character temporary goes. The fresh one is too young, TooLong1 has seven
  // characters after the name instead of six, and the other file's name belongs to another save.
  EXPECT_EQ(left, (std::vector<std::string>{".autosave.valdara.Fresh1",
                                            ".autosave.valdara.TooLong1",
                                            ".other.valdara.Ab12Cd"}));
}

// Saving over a file keeps who may read it; saving to a link writes where it points and keeps
// the link, as editors do.
TEST_F(SaveFiles, SavingOverAFileKeepsItsModeAndItsLink) {
  ScriptedDice dice;
  const std::filesystem::path real = folder / "real.valdara", link = folder / "link.valdara";
  ASSERT_EQ(saveGameFile(startedGame(dice, "Анна"), real.string()), std::nullopt);
  // The mode is set by hand, so keeping it means the save carried it over rather than using a
  // default.
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  // A relative link, resolved inside the folder.
  std::filesystem::create_symlink("real.valdara", link);
  ASSERT_EQ(saveGameFile(startedGame(dice, "Борис"), link.string()), std::nullopt);
  // The link is still a link, the target kept its mode, and the target now holds the second game.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(loadGameFile(real.string()).game->playerName, "Борис");
}

// A game whose file would pass what the loader reads is not written: the old file stays.
TEST_F(SaveFiles, AGameLargerThanAFileIsNotWritten) {
  ScriptedDice dice;
  const std::string path = (folder / "long.valdara").string();
  Game game = startedGame(dice, "Анна");
  // Months wrap 11 to 1 and the year rises at each wrap, the same calendar as the loader's. Every
  // turn keeps the game's points, so the history adds up however long it grows.
  for (int turn = 0; turn < 20000; ++turn) {
    game.state.month = game.state.month % 11 + 1;
    game.state.year += game.state.month == 1;
    game.history.turns.push_back({.month = game.state.month,
                                  .year = game.state.year,
                                  .points = game.state.points});
  }
  // The game is sound by the rules; only its size stops the save.
  ASSERT_EQ(validateGame(game), std::nullopt);
  const std::optional<std::string> failure = saveGameFile(game, path);
  ASSERT_TRUE(failure);
  // The message names the file and the 4 MB limit the loader would apply.
  EXPECT_EQ(*failure, "игру нельзя записать в «" + path +
                          "»: она больше 4 МБ, такой файл игра не прочтёт");
  // Nothing was created, not even an empty file.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SaveFiles, MissingOrHugeFilesAreRefusedWithoutBeingRead) {
  ScriptedDice dice;
  EXPECT_EQ(loadGameFile((folder / "none.valdara").string()).refusal, "такого файла нет");
  // A directory is refused as not a regular file.
  EXPECT_EQ(loadGameFile(folder.string()).refusal, "это не обычный файл");
  const std::string huge = (folder / "huge.valdara").string();
  // 5 MB of spaces, over the 4 MB limit. The refusal concerns size, not content.
  std::ofstream(huge) << std::string(5 << 20, ' ');
  EXPECT_EQ(loadGameFile(huge).refusal, "файл слишком велик для сохранённой игры");
  EXPECT_TRUE(std::filesystem::exists(huge)) << "a refused file is never removed";
}

TEST(SavePlaces, FollowTheXdgFoldersAndTheirDefaults) {
  // A null value unsets the variable, so the original environment can be restored exactly.
  const auto set = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1); else unsetenv(name);
  };
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const char* oldData = std::getenv("XDG_DATA_HOME");
  // The values are copied, since the pointers getenv returned may not outlive a later setenv.
  const std::string keptState = oldState ? oldState : "", keptData = oldData ? oldData : "";
  set("XDG_STATE_HOME", "/st");
  set("XDG_DATA_HOME", "/da");
  // Absolute XDG paths are used as they stand, with the game's folder added under them.
  EXPECT_EQ(autosavePath(), "/st/valdara/autosave.valdara");
  EXPECT_EQ(savesFolder(), "/da/valdara/saves");
  set("XDG_STATE_HOME", nullptr);
  set("XDG_DATA_HOME", "relative/is/ignored");
  // An unset or relative XDG variable falls back to the defaults under HOME, as the XDG base
  // directory specification requires.
  EXPECT_EQ(autosavePath(), home + "/.local/state/valdara/autosave.valdara");
  EXPECT_EQ(savesFolder(), home + "/.local/share/valdara/saves");
  set("XDG_STATE_HOME", oldState ? keptState.c_str() : nullptr);
  set("XDG_DATA_HOME", oldData ? keptData.c_str() : nullptr);
}

TEST(SavePolicy, OnlyStartedUnfinishedGamesContinue) {
  ScriptedDice dice;
  Session game(dice);
  // A game still at the start dialog is not saved.
  EXPECT_FALSE(isWorthKeeping(game)) << "the start dialog is not a game yet";
  startGame(game);
  EXPECT_TRUE(isWorthKeeping(game));
  EXPECT_TRUE(canContinue(game));
  // 1500 points and one quiet turn reach victory.
  game.state.points = 1500;
  dice.push(10, 5);
  dice.push(20, 2);
  endTurn(game, TurnKind::Button);
  ASSERT_TRUE(game.window(Window::Victory).shown);
  // A won game is still kept, but cannot be continued.
  EXPECT_TRUE(isWorthKeeping(game));
  EXPECT_FALSE(canContinue(game)) << "an ended game is not one to continue";
  game.quit = true;
  // Once the program has quit, the game is no longer worth keeping.
  EXPECT_FALSE(isWorthKeeping(game));
}

}  // namespace
}  // namespace valdara::test
