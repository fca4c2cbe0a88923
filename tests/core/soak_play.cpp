#include "soak_play.h"

#include <iterator>
#include <optional>

#include "core/endings.h"
#include "core/shell.h"
#include "turn/turn.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "war/war.h"

namespace valdara::test {

namespace {

enum class Arg { None, Name, Kind, Form, Code, Country, CountryRung, Front, Window };

struct ActInfo {
  Act act;
  const char* name;
  Arg arg;
  // The window whose control it is; none when its argument names the window (a country, a
  // battle front, an ending).
  std::optional<Window> home;
  // How often a player uses it, against the other controls of its window.
  int weight;
};

constexpr ActInfo kActs[] = {
    {Act::SetName, "setPlayerName", Arg::Name, Window::Start, 30},
    {Act::StartGame, "startGame", Arg::None, Window::Start, 70},
    {Act::CancelStart, "cancelStart", Arg::None, Window::Start, 1},
    {Act::EndTurn, "endTurn", Arg::Kind, Window::Main, 4000},
    {Act::OpenGovernment, "openGovernment", Arg::None, Window::Main, 800},
    {Act::OpenDiplomacy, "openDiplomacy", Arg::None, Window::Main, 2500},
    {Act::OpenHelp, "openHelp", Arg::None, Window::Main, 300},
    {Act::OpenAbout, "openAbout", Arg::None, Window::Main, 300},
    {Act::OpenBattle, "openBattle", Arg::Front, Window::Main, 120},
    {Act::ExitGame, "exitGame", Arg::None, Window::Main, 1},
    {Act::CloseMainWindow, "closeMainWindow", Arg::None, Window::Main, 1},
    {Act::CloseHelp, "closeHelp", Arg::None, Window::Help, 1},
    {Act::CloseAbout, "closeAbout", Arg::None, Window::About, 1},
    {Act::OpenHistory, "openHistory", Arg::None, Window::Main, 200},
    {Act::CloseHistory, "closeHistory", Arg::None, Window::History, 1},
    {Act::PickGovernment, "pickGovernment", Arg::Form, Window::Government, 30},
    {Act::AcceptGovernment, "acceptGovernment", Arg::None, Window::Government, 20},
    {Act::CloseGovernment, "closeGovernment", Arg::None, Window::Government, 25},
    {Act::OpenImprovement, "openImprovement", Arg::None, Window::Government, 25},
    {Act::ChooseImprovement, "chooseImprovement", Arg::Code, Window::Improvement, 60},
    {Act::ConfirmImprovement, "confirmImprovement", Arg::None, Window::Improvement, 40},
    {Act::CloseChooser, "closeChooser", Arg::None, Window::Chooser, 15},
    {Act::VisitCountry, "visitCountry", Arg::Country, Window::Chooser, 85},
    {Act::ClickTreatyBox, "clickTreatyBox", Arg::CountryRung, std::nullopt, 75},
    {Act::LeaveCountry, "leaveCountry", Arg::Country, std::nullopt, 25},
    {Act::BattleStep, "battleStep", Arg::Front, std::nullopt, 1},
    {Act::AcceptSummons, "acceptSummons", Arg::None, Window::Un, 1},
    {Act::QuitFromEnding, "quitFromEnding", Arg::Window, std::nullopt, 1},
};

const ActInfo& info(Act act) {
  for (const ActInfo& a : kActs)
    if (a.act == act) return a;
  return kActs[0];
}

// How many values the argument takes; improvement codes run past both ends of Option1..5.
int choicesOf(Arg arg) {
  switch (arg) {
    case Arg::Kind: return 2;
    case Arg::Form: return kFormCount;
    case Arg::Code: return 7;
    case Arg::Country: return kCountryCount;
    case Arg::CountryRung: return kCountryCount;
    case Arg::Front: return kFrontCount;
    case Arg::Window: return kWindowCount;
    case Arg::None:
    case Arg::Name: break;
  }
  return 1;
}

constexpr const char* kCountryNames[] = {"Estonia",      "Lithuania", "Belarus", "Usa",
                                         "GreatBritain", "Russia",    "Ukraine", "Poland"};
constexpr const char* kRungNames[] = {"Ceasefire", "Peace", "Friendship", "Union", "Unification"};
constexpr const char* kFrontNames[] = {"Estonia", "Lithuania", "Belarus"};
constexpr const char* kFormNames[] = {"Communism", "NeoNazism", "Monarchy", "Democracy"};

// The window an argument-homed act sits on, or none when the act cannot be on that window.
std::optional<int> argumentFor(const ActInfo& a, Window window) {
  switch (a.arg) {
    case Arg::Country:
    case Arg::CountryRung:
      for (Country c : kCountries)
        if (countryWindow(c) == window) return index(c);
      return std::nullopt;
    case Arg::Front:
      for (Front f : kFronts)
        if (battleWindow(f) == window) return index(f);
      return std::nullopt;
    case Arg::Window:
      if (window == Window::Victory || window == Window::Resignation) return index(window);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// A player with a strong army goes to war far more often.
int weightIn(const ActInfo& a, const Game& game) {
  constexpr long long kStrongArmy = 5;
  return a.act == Act::OpenBattle && game.state.troops >= kStrongArmy ? a.weight * 20 : a.weight;
}

bool isOn(const ActInfo& a, Window window) {
  return a.home ? *a.home == window : argumentFor(a, window).has_value();
}

std::string quoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (text.size() > kShown) out += "...(" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace

bool perform(Game& game, const Action& a) {
  switch (a.act) {
    case Act::SetName: return setPlayerName(game, a.name);
    case Act::StartGame: return startGame(game);
    case Act::CancelStart: return cancelStart(game);
    case Act::EndTurn: return endTurn(game, a.arg == 0 ? TurnKind::Button : TurnKind::Menu);
    case Act::OpenGovernment: return openGovernment(game);
    case Act::OpenDiplomacy: return openDiplomacy(game);
    case Act::OpenHelp: return openHelp(game);
    case Act::OpenAbout: return openAbout(game);
    case Act::OpenBattle: return openBattle(game, static_cast<Front>(a.arg));
    case Act::ExitGame: return exitGame(game);
    case Act::CloseMainWindow: return closeMainWindow(game);
    case Act::CloseHelp: return closeHelp(game);
    case Act::CloseAbout: return closeAbout(game);
    case Act::OpenHistory: return openHistory(game);
    case Act::CloseHistory: return closeHistory(game);
    case Act::PickGovernment: return pickGovernment(game, static_cast<Form>(a.arg));
    case Act::AcceptGovernment: return acceptGovernment(game);
    case Act::CloseGovernment: return closeGovernment(game);
    case Act::OpenImprovement: return openImprovement(game);
    case Act::ChooseImprovement: return chooseImprovement(game, a.arg);
    case Act::ConfirmImprovement: return confirmImprovement(game);
    case Act::CloseChooser: return closeChooser(game);
    case Act::VisitCountry: return visitCountry(game, static_cast<Country>(a.arg));
    case Act::ClickTreatyBox:
      return clickTreatyBox(game, static_cast<Country>(a.arg), static_cast<Rung>(a.rung));
    case Act::LeaveCountry: return leaveCountry(game, static_cast<Country>(a.arg));
    case Act::BattleStep: return battleStep(game, static_cast<Front>(a.arg));
    case Act::AcceptSummons: return acceptSummons(game);
    case Act::QuitFromEnding: return quitFromEnding(game, static_cast<Window>(a.arg));
  }
  return false;
}

std::string describe(const Action& a) {
  const ActInfo& act = info(a.act);
  std::string out = act.name;
  switch (act.arg) {
    case Arg::None: return out + "()";
    case Arg::Name: return out + "(" + quoted(a.name) + ")";
    case Arg::Kind: return out + (a.arg == 0 ? "(Button)" : "(Menu)");
    case Arg::Form: return out + "(" + kFormNames[a.arg] + ")";
    case Arg::Code: return out + "(" + std::to_string(a.arg) + ")";
    case Arg::Country: return out + "(" + kCountryNames[a.arg] + ")";
    case Arg::CountryRung:
      return out + "(" + kCountryNames[a.arg] + ", " + kRungNames[a.rung] + ")";
    case Arg::Front: return out + "(" + kFrontNames[a.arg] + ")";
    case Arg::Window: return out + "(Form" + std::to_string(a.arg) + ")";
  }
  return out;
}

bool leaves(Act act) {
  return act == Act::CancelStart || act == Act::ExitGame || act == Act::CloseMainWindow ||
         act == Act::QuitFromEnding;
}

std::vector<Action> controlsOn(Window window) {
  std::vector<Action> controls;
  for (const ActInfo& a : kActs) {
    if (!isOn(a, window)) continue;
    if (!a.home) {
      const int own = *argumentFor(a, window);
      for (int rung = 0; rung < (a.arg == Arg::CountryRung ? kRungCount : 1); ++rung)
        controls.push_back({a.act, own, rung, {}});
      continue;
    }
    for (int arg = 0; arg < choicesOf(a.arg); ++arg)
      controls.push_back({a.act, arg, 0, a.arg == Arg::Name ? "Игрок" : ""});
  }
  return controls;
}

Action Player::next(const Game& game) {
  return choices_.oneIn(4) ? anything() : played(game);
}

Action Player::anything() {
  constexpr int kActCount = static_cast<int>(std::size(kActs));
  const ActInfo* a = &kActs[choices_.below(kActCount)];
  while (leaves(a->act) && !choices_.oneIn(50)) a = &kActs[choices_.below(kActCount)];
  Action action{a->act, choices_.below(choicesOf(a->arg)), choices_.below(kRungCount), {}};
  if (a->arg == Arg::Name) action.name = name();
  return action;
}

Action Player::played(const Game& game) {
  // The window that responds draws the eye: it is three times as likely as one that does not.
  std::vector<Window> up;
  for (Window w : kWindows) {
    const WindowState& state = game.window(w);
    if (!state.shown) continue;
    for (int copies = state.enabled ? 3 : 1; copies > 0; --copies)
      up.push_back(w);
  }
  if (up.empty()) return anything();
  const Window window = up[choices_.below(static_cast<int>(up.size()))];

  int total = 0;
  for (const ActInfo& a : kActs)
    if (isOn(a, window)) total += weightIn(a, game);
  if (total == 0) return anything();
  int pick = choices_.below(total);
  for (const ActInfo& a : kActs) {
    if (!isOn(a, window)) continue;
    if ((pick -= weightIn(a, game)) >= 0) continue;
    Action action{a.act, a.home ? choices_.below(choicesOf(a.arg)) : *argumentFor(a, window),
                  choices_.below(kRungCount), {}};
    if (a.arg == Arg::Name) action.name = name();
    return action;
  }
  return anything();
}

// Names of every kind: empty, Cyrillic, markup, control bytes with NUL, bytes that are not
// UTF-8 at all, and now and then a very long one.
std::string Player::name() {
  static constexpr const char* kPieces[] = {"Игрок", "<b>x</b>", "<img src=x>", "[*]", "&amp;",
                                            "\n",    "\t",       " - ",         "%s",
                                            "\xF0\x9F\x98\x80"};
  std::string text;
  if (choices_.oneIn(10)) return text;
  if (choices_.oneIn(40)) return std::string(1000 + choices_.below(20000), 'W');
  for (int n = choices_.roll(8); n > 0; --n) {
    if (choices_.oneIn(2))
      text += kPieces[choices_.below(static_cast<int>(std::size(kPieces)))];
    else
      text += static_cast<char>(choices_.below(256));
  }
  return text;
}

}  // namespace valdara::test
