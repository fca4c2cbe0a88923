#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/move.h"
#include "core/text.h"

namespace valdara {

// The eight partners, in the order in which every turn handles them.
enum class Country { Estonia, Lithuania, Belarus, Usa, GreatBritain, Russia, Ukraine, Poland };
inline constexpr int kCountryCount = 8;
inline constexpr std::array<Country, kCountryCount> kCountries = {
    Country::Estonia, Country::Lithuania, Country::Belarus, Country::Usa,
    Country::GreatBritain, Country::Russia, Country::Ukraine, Country::Poland};

// The treaty ladder of a country window, bottom rung first (boxes Check1 to Check5).
enum class Rung { Ceasefire, Peace, Friendship, Union, Unification };
inline constexpr int kRungCount = 5;

// The three neighbours that can be invaded, in the order of their battle windows.
enum class Front { Estonia, Lithuania, Belarus };
inline constexpr int kFrontCount = 3;
inline constexpr std::array<Front, kFrontCount> kFronts = {Front::Estonia, Front::Lithuania,
                                                           Front::Belarus};

// The four forms of government the player can choose (government buttons Command1 to
// Command4, logos Image1 to Image4 on the map).
enum class Form { Communism, NeoNazism, Monarchy, Democracy };
inline constexpr int kFormCount = 4;

enum class TurnKind { Button, Menu };

// Every window of the game, in the order of the form numbers of their object names ("Form3" is
// the government window, see formNumber). Saved games name windows by these names
// (save/format.cpp), and tests and accessibility tools find a window by its object name, so a
// window is never renamed, removed or moved: a new one is added at the end.
enum class Window {
  Start, Main, Government, Chooser,
  Estonia, Lithuania, Belarus, Usa, GreatBritain, Russia,
  Victory, Resignation, About, Improvement, Ukraine, Poland,
  BattleEstonia, BattleLithuania, BattleBelarus, Un, Help,
  History  // the turn history, opened from the menu
};
inline constexpr int kWindowCount = 22;
inline constexpr std::array<Window, kWindowCount> kWindows = {
    Window::Start, Window::Main, Window::Government, Window::Chooser,
    Window::Estonia, Window::Lithuania, Window::Belarus, Window::Usa, Window::GreatBritain,
    Window::Russia, Window::Victory, Window::Resignation, Window::About, Window::Improvement,
    Window::Ukraine, Window::Poland, Window::BattleEstonia, Window::BattleLithuania,
    Window::BattleBelarus, Window::Un, Window::Help, Window::History};
inline constexpr int index(Window w) { return static_cast<int>(w); }
// The number of the window's object name: 3 for "Form3".
inline constexpr int formNumber(Window w) { return index(w) + 1; }
inline constexpr int index(Country c) { return static_cast<int>(c); }
inline constexpr int index(Rung r) { return static_cast<int>(r); }
inline constexpr int index(Front f) { return static_cast<int>(f); }
inline constexpr int index(Form f) { return static_cast<int>(f); }
inline constexpr int index(TurnKind k) { return static_cast<int>(k); }

Window countryWindow(Country country);
Window battleWindow(Front front);

// A treaty box has three values: the grey third state is shown by a few boxes at start.
enum class BoxValue { Unticked = 0, Ticked = 1, Grey = 2 };

struct TreatyBox {
  BoxValue value = BoxValue::Unticked;
  bool enabled = false;

  bool operator==(const TreatyBox&) const = default;
};

// What the main window shows. Values are whole numbers; texts are UTF-8.
struct GameState {
  long long month = 1;
  long long year = 2001;
  long long points = 200;
  long long opposition = -2;
  long long approval = 100;
  long long troops = 2;
  Government government = Government::Republic;
  long long stability = 0;
  long long eventRoll = 0;
  long long anarchyRoll = 0;
  long long conquests = 0;
  // The UN summons after the third conquest has been answered; it comes once a game.
  bool summonsAnswered = false;
  std::string newsLine;
  std::string caption = "Valdara v2.0";
  // A war button is disabled for good once its neighbour is conquered.
  std::array<bool, kFrontCount> warButtonEnabled = {true, true, true};
  // The logo of the chosen form on the map; none while the Republic stands.
  std::optional<Form> logo;

  bool operator==(const GameState&) const = default;
};

// The government window's accept button: the design's caption while a first choice is open,
// "Закрыть" once the choice is fixed, and another caption when anarchy opens it again. The
// window shows the caption of the state (government/government.h); the rules read the state.
enum class AcceptButton : std::uint8_t { FirstChoice, ChoiceFixed, ChoiceReopened };

// What the government window holds: the profile every turn reads, and the choice state.
struct GovernmentProfile {
  Government selectedGovernment = Government::Republic;
  long long pointsPerTurn = 0;
  long long diplomacyRating = 2;
  long long militaryRating = 2;
  long long happinessRating = 3;
  long long educationRating = 2;
  long long wealthRating = 3;
  bool formButtonsEnabled = true;
  AcceptButton acceptButton = AcceptButton::FirstChoice;
  bool improveEnabled = false;

  bool operator==(const GovernmentProfile&) const = default;
};

// The improvement window: which option is marked, the hidden code of the choice.
struct ImprovementState {
  long long improvementChoice = 1;
  int markedOption = 1;  // 1 to 5
  bool optionsEnabled = true;
  bool okEnabled = false;

  bool operator==(const ImprovementState&) const = default;
};

// What a country window's status says: nothing proposed yet, or the country's answer to the
// last treaty the rules asked it for. The words are the country's own (diplomacy/countries.h).
enum class Reply : std::uint8_t {
  NoneYet, FriendshipGranted, FriendshipRefused, UnionGranted, UnionRefused,
  UnificationGranted, UnificationRefused
};
inline constexpr int kReplyCount = 7;

struct CountryState {
  long long attitude = 0;
  long long mood = 0;
  Reply reply = Reply::NoneYet;
  std::array<TreatyBox, kRungCount> boxes{};

  bool operator==(const CountryState&) const = default;
};

struct BattleState {
  long long ourArmies = 0;
  long long enemyArmies = 0;
  long long ourRoll = 0;
  long long enemyRoll = 0;

  bool operator==(const BattleState&) const = default;
};

struct VictoryState {
  std::string playerName;

  bool operator==(const VictoryState&) const = default;
};

// The word after the years in the resignation window: the design's "год(а)", "лет" for more
// than five years, or none after "полгода" (core/endings.h has the texts).
enum class YearsWord : std::uint8_t { Design, Many, None };

struct ResignationState {
  std::string playerName = "Киллер";
  long long yearsHeld = 0;
  bool halfYear = false;  // the first year reads "полгода" in place of the number
  YearsWord yearsWord = YearsWord::Design;
  bool yearsWordOpaque = true;

  bool operator==(const ResignationState&) const = default;
};

struct WindowState {
  bool shown = false;
  bool enabled = true;
  // Where the window lies among the others: the one shown last has the highest and lies on top;
  // 0 for a window never shown.
  int order = 0;

  bool operator==(const WindowState&) const = default;
};

struct Game;

// Every move the game took since it began, with the dice each threw, and the game as it stood
// before the first of them: replaying the moves on that start with those dice makes the game
// again, to the last value.
struct Journal {
  std::shared_ptr<const Game> start;
  std::vector<JournalEntry> entries;
  std::vector<Roll> rolls;

  // The starts compare by value.
  bool operator==(const Journal& other) const;
};

// Every value of one game, and nothing else: plain data that copies and compares field by field.
// Texts that the rules write into it for the player (the summary, the proposed player's name)
// are in the game's language; every other text is the Russian source text, which the windows
// translate as they show it.
struct Game {
  // A new game, its proposals written by the translator, which gives the game its language.
  explicit Game(const Translator& translator = sourceTexts());

  // The language the rules write the summary in.
  std::string language = kSourceLanguage;
  std::string playerName = "Игрок1";
  GameState state;
  GovernmentProfile government;
  ImprovementState improvement;
  std::array<CountryState, kCountryCount> countries;
  std::array<bool, kCountryCount> flagEnabled = {true, true, true, true, true, true, true, true};
  std::array<BattleState, kFrontCount> battles;
  VictoryState victory;
  ResignationState resignation;
  std::array<WindowState, kWindowCount> windows{};  // in the order of kWindows
  bool quit = false;
  // Every turn so far and why the score moved; the main window's points tell the last one.
  History history;
  Journal journal;

  WindowState& window(Window w) { return windows[index(w)]; }
  const WindowState& window(Window w) const { return windows[index(w)]; }
  CountryState& country(Country c) { return countries[index(c)]; }
  const CountryState& country(Country c) const { return countries[index(c)]; }
  TreatyBox& box(Country c, Rung r) { return countries[index(c)].boxes[index(r)]; }
  const TreatyBox& box(Country c, Rung r) const { return countries[index(c)].boxes[index(r)]; }
  BattleState& battle(Front f) { return battles[index(f)]; }
  const BattleState& battle(Front f) const { return battles[index(f)]; }

  bool operator==(const Game&) const = default;
};

// The game's journal begins with the game as it stands, its moves before unknown: a game read
// from a file of a version that kept no journal, or one set up by hand.
void beginJournalHere(Game& game);

extern const char* const kOpeningSummary;

// The records of a country window and a battle window as a new game shows them.
CountryState initialCountryState(Country country);
BattleState initialBattleState(Front front);

}  // namespace valdara
