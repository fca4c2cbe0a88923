/*
 * Holds one table of names for each id enum and hands them out by overload: the argument's type
 * picks the table and its value is ignored, which is how idOf and idNamed call them with a
 * default-made id. A name's position is the id's number, so each table must stay in the order of
 * its enum, or idOf and idNamed would pair names with the wrong ids.
 */
#include "core/ids.h"

#include <array>

namespace valdara {

namespace {

// Indexed by the country's number, in the same order as the rows of the country table in
// diplomacy.
constexpr std::array<const char*, kCountryCount> kCountryNames = {
    "Estonia", "Lithuania", "Belarus", "Usa", "GreatBritain", "Russia", "Ukraine", "Poland"};
constexpr std::array<const char*, kRungCount> kRungNames = {"ceasefire", "peace", "friendship",
                                                            "union", "unification"};
constexpr std::array<const char*, kFrontCount> kFrontNames = {"Estonia", "Lithuania", "Belarus"};
constexpr std::array<const char*, kFormCount> kFormNames = {"Communism", "NeoNazism", "Monarchy",
                                                            "Democracy"};
constexpr std::array<const char*, 2> kTurnKindNames = {"Button", "Menu"};
constexpr std::array<const char*, kWindowCount> kWindowNames = {
    "Start",   "Main",         "Government",  "Chooser", "Estonia",
    "Lithuania", "Belarus", "Usa",        "GreatBritain", "Russia", "Victory",
    "Resignation", "About", "Improvement", "Ukraine",    "Poland",  "BattleEstonia",
    "BattleLithuania", "BattleBelarus", "Un", "Help", "History"};
constexpr std::array<const char*, kGovernmentCount> kGovernmentNames = {
    "Republic", "Communism", "NeoNazism", "Monarchy", "Democracy", "Anarchy"};

}  // namespace

// Returns a view over static storage, so a caller may keep it for the whole run.
std::span<const char* const> idNames(Country) { return kCountryNames; }
std::span<const char* const> idNames(Rung) { return kRungNames; }
std::span<const char* const> idNames(Front) { return kFrontNames; }
std::span<const char* const> idNames(Form) { return kFormNames; }
std::span<const char* const> idNames(TurnKind) { return kTurnKindNames; }
std::span<const char* const> idNames(Window) { return kWindowNames; }
std::span<const char* const> idNames(Government) { return kGovernmentNames; }

}  // namespace valdara
