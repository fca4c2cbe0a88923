#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/move.h"
#include "core/session.h"

namespace valdara {

// What a command is done to.
enum class Argument : std::uint8_t {
  None,
  Name,         // the text typed
  Kind,         // the kind of turn
  Form,         // a form of government
  Option,       // an improvement option, 1 to 5
  Country,      // a partner, on its own window
  CountryRung,  // a treaty box of a partner's window
  Front,        // a battle, on its own window
  Ending,       // the window of an ending
  Language,     // a language's code
};

// One row of the command table: everything the game knows about a command.
struct CommandInfo {
  Command command;
  const char* name;  // as journals and reports write it
  Argument argument;
  // The window whose control it is; none when its argument names the window (a country, a front,
  // an ending).
  std::optional<Window> home;
  // Whether it ends the program.
  bool leaves;
  // Runs the command's rule for the move; false when its control could not be used.
  bool (*rule)(Session&, const Move&);
};

// Every command, in the order of Command.
std::span<const CommandInfo> commands();
const CommandInfo& commandInfo(Command command);
std::optional<Command> commandNamed(std::string_view name);

// The window a move's control sits on; none for an argument that names no window.
std::optional<Window> windowOf(const Move& move);

// The move with only what its command takes, as the journal keeps it.
Move trimmed(const Move& move);

// Plays the move: the one way anything changes the game. A move that takes is written into the
// game's journal with the dice it threw; one that does not changes nothing at all.
bool apply(Session& game, const Move& move);
// Whether the move would take, with any dice.
bool allowed(const Game& game, const Move& move);

// Every move a player can make on a window, each argument spelled out.
std::vector<Move> movesOn(Window window);

// "clickTreatyBox(Usa, union)": enough to read a journal or a failing game back.
std::string describe(const Move& move);

}  // namespace valdara
