#include "soak_play.h"

#include <array>
#include <vector>

namespace valdara::test {

namespace {

// How often a player uses each command, against the other controls of its window; a command
// not named here is used as often as a window's lesser controls.
constexpr std::array<int, kCommandCount> kWeights = [] {
  std::array<int, kCommandCount> w{};
  w.fill(25);
  const auto set = [&w](Command c, int weight) { w[static_cast<int>(c)] = weight; };
  set(Command::SetName, 30);
  set(Command::StartGame, 70);
  set(Command::CancelStart, 1);
  set(Command::EndTurn, 4000);
  set(Command::OpenGovernment, 800);
  set(Command::OpenDiplomacy, 2500);
  set(Command::OpenHelp, 300);
  set(Command::OpenAbout, 300);
  set(Command::OpenBattle, 120);
  set(Command::ExitGame, 1);
  set(Command::CloseMainWindow, 1);
  set(Command::ChangeLanguage, 20);
  set(Command::CloseHelp, 1);
  set(Command::CloseAbout, 1);
  set(Command::OpenHistory, 200);
  set(Command::CloseHistory, 1);
  set(Command::PickGovernment, 30);
  set(Command::AcceptGovernment, 20);
  set(Command::CloseGovernment, 25);
  set(Command::OpenImprovement, 25);
  set(Command::ChooseImprovement, 60);
  set(Command::ConfirmImprovement, 40);
  set(Command::CloseChooser, 15);
  set(Command::VisitCountry, 85);
  set(Command::ClickTreatyBox, 75);
  set(Command::LeaveCountry, 25);
  set(Command::BattleStep, 1);
  set(Command::AcceptSummons, 1);
  set(Command::QuitFromEnding, 1);
  return w;
}();

// How many values a random try gives the argument: improvement options run past both ends of
// Option1..5, windows over every form number.
int choicesOf(Argument argument) {
  switch (argument) {
    case Argument::Kind: return 2;
    case Argument::Form: return kFormCount;
    case Argument::Option: return 7;
    case Argument::Country:
    case Argument::CountryRung: return kCountryCount;
    case Argument::Front: return kFrontCount;
    case Argument::Ending: return kWindowCount;
    case Argument::None:
    case Argument::Name:
    case Argument::Language: break;
  }
  return 1;
}

// Languages a player may pick, one the game does not have among them.
constexpr const char* kLanguageCodes[] = {"ru", "en", "lv", "xx"};

// A player with a strong army goes to war far more often.
int weightIn(Command command, const Game& game) {
  constexpr long long kStrongArmy = 5;
  const int weight = kWeights[static_cast<int>(command)];
  return command == Command::OpenBattle && game.state.troops >= kStrongArmy ? weight * 20 : weight;
}

}  // namespace

Move Player::next(const Game& game) {
  return choices_.oneIn(4) ? anything() : played(game);
}

Move Player::anything() {
  const auto table = commands();
  const auto draw = [&] { return &table[choices_.below(static_cast<int>(table.size()))]; };
  const CommandInfo* c = draw();
  while (c->leaves && !choices_.oneIn(50)) c = draw();
  Move move{c->command, choices_.below(choicesOf(c->argument)), choices_.below(kRungCount), {}};
  if (c->argument == Argument::Name) move.text = name();
  if (c->argument == Argument::Language)
    move.text = kLanguageCodes[choices_.below(static_cast<int>(std::size(kLanguageCodes)))];
  return move;
}

Move Player::played(const Game& game) {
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
  // A command of the window by how often it is used, then one of its arguments there.
  const std::vector<Move> moves = movesOn(window);
  std::vector<Command> offered;
  for (const Move& m : moves)
    if (offered.empty() || offered.back() != m.command) offered.push_back(m.command);
  int total = 0;
  for (Command c : offered) total += weightIn(c, game);
  if (total == 0) return anything();
  int pick = choices_.below(total);
  for (Command c : offered) {
    if ((pick -= weightIn(c, game)) >= 0) continue;
    std::vector<Move> ofCommand;
    for (const Move& m : moves)
      if (m.command == c) ofCommand.push_back(m);
    Move move = ofCommand[choices_.below(static_cast<int>(ofCommand.size()))];
    const Argument argument = commandInfo(c).argument;
    if (argument == Argument::Name) move.text = name();
    if (argument == Argument::Language)
      move.text = kLanguageCodes[choices_.below(static_cast<int>(std::size(kLanguageCodes)))];
    return move;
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
