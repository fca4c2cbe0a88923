#include "core/game.h"

#include "core/session.h"
#include "core/windows.h"

namespace valdara {

const char* const kOpeningSummary =
    "Сводка: Вы и ваши миротворческие силы пришли к власти. Как только очков у вас становиться "
    "меньше 0, вы проигрываете, а если больше 1000, то выигрываете и становитесь лучшим "
    "правителем Латвии. Если к 2010 году вы не наберёте нужных для победы очков, то это будет "
    "считаться как поражение. Задача: Набрать как можно больше очков за время которое вам "
    "отделено для власти.";

Window countryWindow(Country country) {
  static constexpr std::array<Window, kCountryCount> kWindows = {
      Window::Estonia, Window::Lithuania,    Window::Belarus, Window::Usa,
      Window::GreatBritain, Window::Russia, Window::Ukraine, Window::Poland};
  return kWindows[index(country)];
}

Window battleWindow(Front front) {
  static constexpr std::array<Window, kFrontCount> kWindows = {
      Window::BattleEstonia, Window::BattleLithuania, Window::BattleBelarus};
  return kWindows[index(front)];
}

namespace {

constexpr TreatyBox kInForce{BoxValue::Ticked, false};
constexpr TreatyBox kOpen{BoxValue::Unticked, true};
constexpr TreatyBox kClosed{BoxValue::Unticked, false};
constexpr TreatyBox kGreyClosed{BoxValue::Grey, false};

// Where each partner stands when the game begins, in the order of Country: its people's
// attitude, and whether friendship is already in force (Estonia, Lithuania and the USA).
// Great Britain and Russia show their unification box grey.
struct CountryStart {
  long long attitude;
  TreatyBox friendship;
  TreatyBox unification;
};
constexpr CountryStart kCountryStart[kCountryCount] = {
    {70, kInForce, kClosed}, {69, kInForce, kClosed}, {50, kOpen, kClosed},
    {72, kInForce, kClosed}, {59, kOpen, kGreyClosed}, {40, kOpen, kGreyClosed},
    {47, kOpen, kClosed},    {71, kOpen, kClosed}};

// The enemy's armies in each battle window before the first invasion.
constexpr long long kEnemyArmiesAtStart[kFrontCount] = {2, 3, 5};

}  // namespace

CountryState initialCountryState(Country country) {
  const CountryStart& start = kCountryStart[index(country)];
  CountryState state;  // mood 0 and no reply yet come with the record
  state.attitude = start.attitude;
  // Ceasefire and peace are in force from the start and never change.
  state.boxes[index(Rung::Ceasefire)] = kInForce;
  state.boxes[index(Rung::Peace)] = kInForce;
  state.boxes[index(Rung::Friendship)] = start.friendship;
  state.boxes[index(Rung::Union)] = kClosed;
  state.boxes[index(Rung::Unification)] = start.unification;
  return state;
}

BattleState initialBattleState(Front front) {
  BattleState battle;
  battle.enemyArmies = kEnemyArmiesAtStart[index(front)];
  return battle;
}

bool Journal::operator==(const Journal& other) const {
  const bool sameStart = start == other.start || (start && other.start && *start == *other.start);
  return sameStart && entries == other.entries && rolls == other.rolls;
}

void beginJournalHere(Game& game) {
  game.journal = Journal{};
  game.journal.start = std::make_shared<const Game>(game);
}

Game::Game(const Translator& translator) : language(translator.language()) {
  // The name the start dialog proposes is the player's to keep, in the language it was
  // proposed in; so is the summary.
  playerName = translator.text(playerName);
  resignation.playerName = translator.text(resignation.playerName);
  state.newsLine = translator.text(kOpeningSummary);
  for (Country c : kCountries) countries[index(c)] = initialCountryState(c);
  for (Front f : kFronts) battles[index(f)] = initialBattleState(f);
  showWindow(*this, Window::Start);
  history.startPoints = state.points;
  // Room for a whole game's turns, so a turn of an ordinary game never waits for memory.
  history.turns.reserve(kTurnsOfAGame);
  history.entries.reserve(kTurnsOfAGame * 4);
  beginJournalHere(*this);
}

Session::Session(Dice& gameDice, const Translator& gameTranslator, const Languages* gameLanguages)
    : Game(gameTranslator), dice(&gameDice), translator(&gameTranslator), languages(gameLanguages) {}

Session::Session(const Game& record, Dice& gameDice, const Languages& gameLanguages)
    : Game(record), dice(&gameDice), translator(gameLanguages.find(record.language)),
      languages(&gameLanguages) {
  if (!translator) {
    translator = &sourceTexts();
    language = kSourceLanguage;
  }
}

void Session::replaceRecord(const Game& record) {
  const Translator* own = languages ? languages->find(record.language) : nullptr;
  static_cast<Game&>(*this) = record;
  if (own) {
    translator = own;
  } else {
    language = std::string(translator->language());
  }
}

}  // namespace valdara
