/*
 * Turns a player's move into a call of one game rule and keeps the journal of moves that took. The
 * table below gives each command its name, its argument kind, the window it sits on and its rule;
 * commandInfo finds a row by indexing with the enum value, so the table must stay in enum order.
 * apply checks the argument with fits, trims the move, routes the game's dice through a recorder
 * while the rule runs, then journals the move or drops its dice throws. allowed asks the same rule
 * on a trial session with fixed dice, movesOn lists candidate moves for a window, and describe
 * prints a move for journals and reports.
 */
#include "play/commands.h"

#include <array>
#include <utility>

#include "core/endings.h"
#include "core/ids.h"
#include "core/shell.h"
#include "core/windows.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "turn/turn.h"
#include "war/war.h"

namespace valdara {

namespace {

// The cast is unchecked: callers run fits first, so arg is already a valid country or front here.
Country countryOf(const Move& m) { return static_cast<Country>(m.arg); }
Front frontOf(const Move& m) { return static_cast<Front>(m.arg); }

// The table. A control is one row: its rule, where it sits, what it takes.
constexpr CommandInfo kCommands[] = {
    {Command::SetName, "setPlayerName", Argument::Name, Window::Start, false,
     [](Session& g, const Move& m) { return setPlayerName(g, m.text); }},
    {Command::StartGame, "startGame", Argument::None, Window::Start, false,
     [](Session& g, const Move&) { return startGame(g); }},
    {Command::CancelStart, "cancelStart", Argument::None, Window::Start, true,
     [](Session& g, const Move&) { return cancelStart(g); }},
    {Command::EndTurn, "endTurn", Argument::Kind, Window::Main, false,
     [](Session& g, const Move& m) { return endTurn(g, static_cast<TurnKind>(m.arg)); }},
    {Command::OpenGovernment, "openGovernment", Argument::None, Window::Main, false,
     [](Session& g, const Move&) { return openGovernment(g); }},
    {Command::OpenDiplomacy, "openDiplomacy", Argument::None, Window::Main, false,
     [](Session& g, const Move&) { return openDiplomacy(g); }},
    {Command::OpenHelp, "openHelp", Argument::None, Window::Main, false,
     [](Session& g, const Move&) { return openHelp(g); }},
    {Command::OpenAbout, "openAbout", Argument::None, Window::Main, false,
     [](Session& g, const Move&) { return openAbout(g); }},
    {Command::OpenBattle, "openBattle", Argument::Front, Window::Main, false,
     [](Session& g, const Move& m) { return openBattle(g, frontOf(m)); }},
    {Command::ExitGame, "exitGame", Argument::None, Window::Main, true,
     [](Session& g, const Move&) { return exitGame(g); }},
    {Command::CloseMainWindow, "closeMainWindow", Argument::None, Window::Main, true,
     [](Session& g, const Move&) { return closeMainWindow(g); }},
    {Command::ChangeLanguage, "changeLanguage", Argument::Language, Window::Main, false,
     [](Session& g, const Move& m) { return changeLanguage(g, m.text); }},
    {Command::CloseHelp, "closeHelp", Argument::None, Window::Help, false,
     [](Session& g, const Move&) { return closeHelp(g); }},
    {Command::CloseAbout, "closeAbout", Argument::None, Window::About, false,
     [](Session& g, const Move&) { return closeAbout(g); }},
    {Command::OpenHistory, "openHistory", Argument::None, Window::Main, false,
     [](Session& g, const Move&) { return openHistory(g); }},
    {Command::CloseHistory, "closeHistory", Argument::None, Window::History, false,
     [](Session& g, const Move&) { return closeHistory(g); }},
    {Command::PickGovernment, "pickGovernment", Argument::Form, Window::Government, false,
     [](Session& g, const Move& m) { return pickGovernment(g, static_cast<Form>(m.arg)); }},
    {Command::AcceptGovernment, "acceptGovernment", Argument::None, Window::Government, false,
     [](Session& g, const Move&) { return acceptGovernment(g); }},
    {Command::CloseGovernment, "closeGovernment", Argument::None, Window::Government, false,
     [](Session& g, const Move&) { return closeGovernment(g); }},
    {Command::OpenImprovement, "openImprovement", Argument::None, Window::Government, false,
     [](Session& g, const Move&) { return openImprovement(g); }},
    {Command::ChooseImprovement, "chooseImprovement", Argument::Option, Window::Improvement,
     false, [](Session& g, const Move& m) { return chooseImprovement(g, m.arg); }},
    {Command::ConfirmImprovement, "confirmImprovement", Argument::None, Window::Improvement,
     false, [](Session& g, const Move&) { return confirmImprovement(g); }},
    {Command::CloseChooser, "closeChooser", Argument::None, Window::Chooser, false,
     [](Session& g, const Move&) { return closeChooser(g); }},
    {Command::VisitCountry, "visitCountry", Argument::Country, Window::Chooser, false,
     [](Session& g, const Move& m) { return visitCountry(g, countryOf(m)); }},
    {Command::ClickTreatyBox, "clickTreatyBox", Argument::CountryRung, std::nullopt, false,
     [](Session& g, const Move& m) {
       return clickTreatyBox(g, countryOf(m), static_cast<Rung>(m.rung));
     }},
    {Command::LeaveCountry, "leaveCountry", Argument::Country, std::nullopt, false,
     [](Session& g, const Move& m) { return leaveCountry(g, countryOf(m)); }},
    {Command::BattleStep, "battleStep", Argument::Front, std::nullopt, false,
     [](Session& g, const Move& m) { return battleStep(g, frontOf(m)); }},
    {Command::AcceptSummons, "acceptSummons", Argument::None, Window::Un, false,
     [](Session& g, const Move&) { return acceptSummons(g); }},
    {Command::QuitFromEnding, "quitFromEnding", Argument::Ending, std::nullopt, true,
     [](Session& g, const Move& m) { return quitFromEnding(g, static_cast<Window>(m.arg)); }},
};
// Every Command value must have exactly one row.
static_assert(std::size(kCommands) == kCommandCount);

// commandInfo indexes kCommands by the enum value, so a row out of place would silently run
// another command's rule.
constexpr bool inOrder() {
  for (int i = 0; i < kCommandCount; ++i)
    if (static_cast<int>(kCommands[i].command) != i) return false;
  return true;
}
static_assert(inOrder(), "the table lists the commands in the order of Command");

// Only these two windows are endings; windowOf uses this to reject any other window number given
// to quitFromEnding.
constexpr bool isEnding(int form) {
  return form == index(Window::Victory) || form == index(Window::Resignation);
}

// Whether the argument is one the command's rule can be asked about at all. Option numbers and
// ending windows are the rules' own to refuse: players can name ones that are not there.
bool fits(Argument argument, const Move& m) {
  // Half-open range check: below(v, 3) accepts 0, 1 and 2 and rejects -1 and 3.
  const auto below = [](int value, int end) { return value >= 0 && value < end; };
  switch (argument) {
    // Two kinds of turn, numbered 0 and 1.
    case Argument::Kind: return below(m.arg, 2);
    case Argument::Form: return below(m.arg, kFormCount);
    case Argument::Country: return below(m.arg, kCountryCount);
    case Argument::CountryRung: return below(m.arg, kCountryCount) && below(m.rung, kRungCount);
    case Argument::Front: return below(m.arg, kFrontCount);
    case Argument::Ending: return below(m.arg, kWindowCount);
    case Argument::None:
    case Argument::Name:
    case Argument::Option:
    case Argument::Language: return true;
  }
  return false;
}

// The game's own dice, each throw written into the journal.
class RecordingDice final : public Dice {
 public:
  // Wraps the session's real dice; each throw is passed through unchanged and logged as a (faces,
  // face) pair in the order thrown.
  RecordingDice(Dice& dice, std::vector<Roll>& rolls) : dice_(dice), rolls_(rolls) {}
  int roll(int faces) override {
    const int face = dice_.roll(faces);
    rolls_.push_back({static_cast<std::uint8_t>(faces), static_cast<std::uint8_t>(face)});
    return face;
  }

 private:
  Dice& dice_;
  std::vector<Roll>& rolls_;
};

// Dice for trying a move on a copy: any face does, only whether the move takes counts.
struct TrialDice final : Dice {
  // Always face 1, so a trial never draws from the game's real dice.
  int roll(int) override { return 1; }
};

void record(Journal& journal, const Move& move) {
  // Taken after the rule ran, so it marks where this move's throws end; a move's throws lie
  // between the previous entry's mark and its own.
  const auto rollsEnd = static_cast<std::uint32_t>(journal.rolls.size());
  // Typing a name is one move a keystroke, each giving the whole name: only the last counts.
  if (move.command == Command::SetName && !journal.entries.empty() &&
      journal.entries.back().move.command == Command::SetName) {
    // Only the text is replaced; the merged entry keeps its earlier roll mark.
    journal.entries.back().move.text = move.text;
    return;
  }
  journal.entries.push_back({move, rollsEnd});
}

// Prints text between double quotes, escaping control bytes, bytes from 0x7F up, quote and
// backslash as \x with two hex digits; a quote comes out as \x22.
std::string quoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Counted in bytes, so a Cyrillic letter, being two bytes in UTF-8, takes two of the 40 and
  // shows as two escapes.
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
  // A 50-byte text shows its first 40 bytes and then ...(50 bytes).
  if (text.size() > kShown) out += "...(" + std::to_string(text.size()) + " bytes)";
  return out;
}

// A number that names an id when it is one, the number itself otherwise.
template <class Id>
std::string named(int value, int count) {
  // Out of range the raw number is printed, so named<TurnKind>(3, 2) gives "3".
  return value >= 0 && value < count ? std::string(idOf(static_cast<Id>(value)))
                                     : std::to_string(value);
}

}  // namespace

std::span<const CommandInfo> commands() { return kCommands; }

// Precondition: command is below kCommandCount; every caller here checks that first.
const CommandInfo& commandInfo(Command command) { return kCommands[static_cast<int>(command)]; }

// Linear search by exact name; an unknown name gives no command.
std::optional<Command> commandNamed(std::string_view name) {
  for (const CommandInfo& c : kCommands)
    if (name == c.name) return c.command;
  return std::nullopt;
}

Move trimmed(const Move& move) {
  // Starts from nothing but the command, so fields the command does not take are zero or empty in
  // the journal.
  Move kept{move.command, 0, 0, {}};
  // An out-of-range command number is kept as it stands with nothing else.
  if (static_cast<int>(move.command) >= kCommandCount) return kept;
  switch (commandInfo(move.command).argument) {
    case Argument::None: break;
    // A name as the game keeps it, which a saved game can hold and which plays alike again.
    case Argument::Name: kept.text = fitName(move.text); break;
    case Argument::Language: kept.text = move.text; break;
    // A treaty box needs both the rung and the country, so it falls through to keep arg too.
    case Argument::CountryRung: kept.rung = move.rung; [[fallthrough]];
    default: kept.arg = move.arg; break;
  }
  return kept;
}

std::optional<Window> windowOf(const Move& move) {
  const CommandInfo& c = commandInfo(move.command);
  // A fixed home wins; only commands without one take their window from the argument.
  if (c.home) return c.home;
  switch (c.argument) {
    case Argument::Country:
    case Argument::CountryRung:
      // Only the country is checked, since the window depends on the country alone, not the rung.
      if (!fits(Argument::Country, move)) return std::nullopt;
      return countryWindow(static_cast<Country>(move.arg));
    case Argument::Front:
      if (!fits(Argument::Front, move)) return std::nullopt;
      return battleWindow(static_cast<Front>(move.arg));
    case Argument::Ending:
      if (!isEnding(move.arg)) return std::nullopt;
      return static_cast<Window>(move.arg);
    default: return std::nullopt;
  }
}

// Fails without touching anything for an unknown command or an argument outside its range.
bool apply(Session& game, const Move& move) {
  if (static_cast<int>(move.command) >= kCommandCount) return false;
  const CommandInfo& c = commandInfo(move.command);
  if (!fits(c.argument, move)) return false;
  // The rule plays the move as the journal keeps it, so what is written is what was played.
  const Move kept = trimmed(move);
  Journal& journal = game.journal;
  // Remembered so the throws of a move that does not take can be cut off again.
  const std::size_t rollsBefore = journal.rolls.size();
  RecordingDice recording(*game.dice, journal.rolls);
  // Swapped in for the rule's run only, so any roll the rule makes lands in the journal.
  Dice* own = std::exchange(game.dice, &recording);
  const bool took = c.rule(game, kept);
  // Restored before the result is looked at, on either outcome.
  game.dice = own;
  if (!took) {
    journal.rolls.resize(rollsBefore);
    return false;
  }
  // Written after the rule so the roll mark covers this move's throws.
  record(journal, kept);
  return true;
}

// Runs the rule on a trial session built from game, which stays const; the move is given
// untrimmed.
bool allowed(const Game& game, const Move& move) {
  if (static_cast<int>(move.command) >= kCommandCount) return false;
  const CommandInfo& c = commandInfo(move.command);
  if (!fits(c.argument, move)) return false;
  TrialDice dice;
  // A trial's summary is thrown away: it need not be in the game's language.
  Session trial(game, dice, sourceLanguageOnly());
  // The rule's answer alone counts; whatever it changed in the trial is not kept.
  return c.rule(trial, move);
}

// Candidates, not guaranteed moves: each is to be tried with allowed or apply, and option numbers
// and names are samples.
std::vector<Move> movesOn(Window window) {
  std::vector<Move> moves;
  // Adds one move per arg from first up to end minus one; with end 1 it adds a single move with
  // arg 0.
  const auto each = [&moves](Command command, int end, int first = 0) {
    for (int arg = first; arg < end; ++arg) moves.push_back({command, arg, 0, {}});
  };
  for (const CommandInfo& c : kCommands) {
    if (c.home && *c.home != window) continue;
    switch (c.argument) {
      case Argument::None: each(c.command, 1); break;
      case Argument::Name: moves.push_back({c.command, 0, 0, "Anna"}); break;
      case Argument::Language: moves.push_back({c.command, 0, 0, kSourceLanguage}); break;
      case Argument::Kind: each(c.command, 2); break;
      case Argument::Form: each(c.command, kFormCount); break;
      // Options 1 to 5, matching chooseImprovement's accepted range.
      case Argument::Option: each(c.command, 6, 1); break;
      case Argument::Country:
      case Argument::CountryRung:
      case Argument::Front:
      case Argument::Ending:
        // A command on a fixed window but taking a country or front, such as visitCountry, lists
        // every value of that argument.
        if (c.home) {
          each(c.command, c.argument == Argument::Front ? kFrontCount : kCountryCount);
          break;
        }
        // Without a home, every window number is tried as the argument and kept only when windowOf
        // maps it to the window asked for.
        for (int arg = 0; arg < kWindowCount; ++arg) {
          Move move{c.command, arg, 0, {}};
          if (!fits(c.argument, move) || windowOf(move) != window) continue;
          // Treaty boxes get one move per rung; other arguments get a single move with rung 0.
          for (int rung = 0; rung < (c.argument == Argument::CountryRung ? kRungCount : 1); ++rung)
            moves.push_back({c.command, arg, rung, {}});
        }
        break;
    }
  }
  return moves;
}

// Invalid numbers are still printed, as raw numbers, so a journal holding a bad move can be read.
std::string describe(const Move& m) {
  // An unknown command number prints as, for example, command42().
  if (static_cast<int>(m.command) >= kCommandCount)
    return "command" + std::to_string(static_cast<int>(m.command)) + "()";
  const CommandInfo& c = commandInfo(m.command);
  const std::string name = c.name;
  switch (c.argument) {
    case Argument::None: return name + "()";
    case Argument::Name:
    case Argument::Language: return name + "(" + quoted(m.text) + ")";
    case Argument::Kind: return name + "(" + named<TurnKind>(m.arg, 2) + ")";
    case Argument::Form: return name + "(" + named<Form>(m.arg, kFormCount) + ")";
    case Argument::Option: return name + "(" + std::to_string(m.arg) + ")";
    case Argument::Country: return name + "(" + named<Country>(m.arg, kCountryCount) + ")";
    case Argument::CountryRung:
      return name + "(" + named<Country>(m.arg, kCountryCount) + ", " +
             named<Rung>(m.rung, kRungCount) + ")";
    case Argument::Front: return name + "(" + named<Front>(m.arg, kFrontCount) + ")";
    case Argument::Ending: return name + "(" + named<Window>(m.arg, kWindowCount) + ")";
  }
  // Reached only when argument holds a value outside the enum.
  return name;
}

}  // namespace valdara
