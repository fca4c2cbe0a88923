#include "diplomacy/diplomacy.h"

#include "core/history.h"
#include "core/values.h"
#include "core/windows.h"
#include "diplomacy/countries.h"

namespace valdara {

namespace {

// Friendship rule. Its last step sets its own box, so a change
// that the rule reverses runs it once more, nested.
void friendshipRule(Session& game, Country country) {
  const FriendshipTerms& terms = *countryInfo(country).friendship;
  CountryState& c = game.country(country);
  if (c.attitude >= terms.threshold) {
    addPoints(game, Cause::TreatyGranted, terms.points, index(country), index(Rung::Friendship));
    appendNewsPlain(game, kFriendshipMessage);
    c.attitude += terms.attitudeGain;
    c.reply = Reply::FriendshipGranted;
    game.box(country, Rung::Friendship).enabled = false;
    setTreatyBox(game, country, Rung::Friendship, BoxValue::Ticked);
  } else {
    recordHappening(game, Cause::TreatyRefused, index(country), index(Rung::Friendship));
    c.reply = Reply::FriendshipRefused;
    game.box(country, Rung::Friendship).enabled = true;
    setTreatyBox(game, country, Rung::Friendship, BoxValue::Unticked);
  }
}

// Union-level rule: granted on mood 1. Its first step sets its own box.
void unionRule(Session& game, Country country) {
  const CountryInfo& info = countryInfo(country);
  const UnionTerms& terms = info.unionLevel;
  CountryState& c = game.country(country);
  // Below the threshold the box keeps whatever state the change gave it.
  if (c.attitude < terms.threshold) return;
  if (c.mood == 1) {
    setTreatyBox(game, country, Rung::Union, BoxValue::Ticked);
    addPoints(game, Cause::TreatyGranted, terms.points, index(country), index(Rung::Union));
    appendNewsPlain(game, terms.message);
    game.box(country, Rung::Union).enabled = false;
    c.reply = Reply::UnionGranted;
    if (info.otherBloc) game.box(*info.otherBloc, Rung::Union).enabled = false;
    game.state.opposition += 2;
  } else {
    setTreatyBox(game, country, Rung::Union, BoxValue::Unticked);
    recordHappening(game, Cause::TreatyRefused, index(country), index(Rung::Union));
    c.reply = Reply::UnionRefused;
    game.state.opposition -= 1;
  }
}

// Unification rule: granted on mood 2. Ticking the union-level box may run
// the union-level rule, which with mood 2 refuses; that is the game's own outcome.
void unificationRule(Session& game, Country country) {
  const UnificationTerms& terms = countryInfo(country).unification;
  CountryState& c = game.country(country);
  if (c.attitude < terms.threshold) return;
  if (c.mood == 2) {
    setTreatyBox(game, country, Rung::Unification, BoxValue::Ticked);
    addPoints(game, Cause::TreatyGranted, terms.points, index(country),
              index(Rung::Unification));
    appendNewsPlain(game, terms.message);
    game.box(country, Rung::Union).enabled = false;
    c.reply = Reply::UnificationGranted;
    game.flagEnabled[index(country)] = false;
    setTreatyBox(game, country, Rung::Union, BoxValue::Ticked);
    game.state.opposition += 2;
  } else {
    setTreatyBox(game, country, Rung::Unification, BoxValue::Unticked);
    recordHappening(game, Cause::TreatyRefused, index(country), index(Rung::Unification));
    c.reply = Reply::UnificationRefused;
    game.state.opposition -= 1;
  }
}

void runRule(Session& game, Country country, Rung rung) {
  if (!hasRule(country, rung)) return;
  switch (rung) {
    case Rung::Friendship: friendshipRule(game, country); break;
    case Rung::Union: unionRule(game, country); break;
    case Rung::Unification: unificationRule(game, country); break;
    case Rung::Ceasefire:
    case Rung::Peace: break;
  }
}

}  // namespace

bool openDiplomacy(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  openChild(game, Window::Chooser);
  return true;
}

bool closeChooser(Game& game) {
  if (!isUsable(game, Window::Chooser)) return false;
  closeChild(game, Window::Chooser);
  return true;
}

// A visit only draws the mood and enables boxes; the main window stays disabled.
bool visitCountry(Session& game, Country country) {
  if (!isUsable(game, Window::Chooser) || !game.flagEnabled[index(country)]) return false;
  const CountryInfo& info = countryInfo(country);
  CountryState& c = game.country(country);
  showWindow(game, countryWindow(country));
  game.window(Window::Chooser).shown = false;
  c.mood = rollDie(game, 3);
  if (c.attitude >= info.unionLevel.enabledFrom) game.box(country, Rung::Union).enabled = true;
  if (c.attitude >= info.unification.threshold) {
    game.box(country, Rung::Union).enabled = true;
    game.box(country, Rung::Unification).enabled = true;
  }
  return true;
}

// A click switches unticked and ticked; a grey box clicked by the player becomes ticked, as a
// request, and its rule then runs as for any unticked box that was ticked.
bool clickTreatyBox(Session& game, Country country, Rung rung) {
  if (!isUsable(game, countryWindow(country))) return false;
  const TreatyBox& box = game.box(country, rung);
  if (!box.enabled || !hasRule(country, rung)) return false;
  const BoxValue next = box.value == BoxValue::Ticked ? BoxValue::Unticked : BoxValue::Ticked;
  const std::size_t deed = game.history.entries.size();
  setTreatyBox(game, country, rung, next);
  foldDeed(game, deed);
  return true;
}

bool leaveCountry(Session& game, Country country) {
  const Window window = countryWindow(country);
  if (!isUsable(game, window)) return false;
  closeChild(game, window);
  return true;
}

void setTreatyBox(Session& game, Country country, Rung rung, BoxValue value) {
  TreatyBox& box = game.box(country, rung);
  if (box.value == value) return;
  box.value = value;
  runRule(game, country, rung);
}

}  // namespace valdara
