#pragma once

#include <optional>

#include "core/game.h"

namespace valdara {

// Texts that every country window and every friendship rule share.
inline constexpr const char* kCeasefireCaption = "Прекращение огня";
inline constexpr const char* kPeaceCaption = "Мирный договор";
inline constexpr const char* kFriendshipCaption = "Дружба";
inline constexpr const char* kFriendshipMessage = " Да здравствует республика!";
inline constexpr const char* kFriendshipRefusal = "Мы вас не любим!";
inline constexpr const char* kNoProposalsYet = "Предложений пока не поступало.";

// The friendship rule of a country: granted from the threshold on.
struct FriendshipTerms {
  long long threshold;
  long long points;
  long long attitudeGain;
  const char* grantedReply;
};

// The union-level rule (union, NATO, EU or CIS). The chooser enables the box from
// enabledFrom; the rule itself grants from threshold (they differ for Lithuania only).
struct UnionTerms {
  long long enabledFrom;
  long long threshold;
  long long points;
  const char* message;  // appended plain; begins with a blank
  const char* grantedReply;
  const char* refusal;
};

// The unification rule. The chooser enables the box from the same threshold the rule uses.
struct UnificationTerms {
  long long threshold;
  long long points;
  const char* message;  // appended plain; begins with a blank
  const char* grantedReply;
  const char* refusal;
};

// Everything in which the eight countries differ: names, thresholds, points and texts.
// The country's window is countryWindow(country) (core/game.h).
struct CountryInfo {
  const char* name;          // Label2 of the country window
  const char* government;    // Label4
  const char* replyHeading;  // Label8
  const char* flagName;      // object name of the flag, in the chooser and in the country window
  const char* flagToolTip;   // tool tip of the flag in the chooser
  // A country without friendship terms has no rule on its friendship box Check3.
  std::optional<FriendshipTerms> friendship;
  const char* unionCaption;        // Check4
  const char* unificationCaption;  // Check5
  UnionTerms unionLevel;
  UnificationTerms unification;
  // Granting this country's union-level treaty disables the other bloc's union-level box.
  std::optional<Country> otherBloc;
};

const CountryInfo& countryInfo(Country country);

// The caption of a treaty box of a country window.
const char* boxCaption(Country country, Rung rung);

// The words of a country's reply, as its window shows them (in Russian); a friendship reply
// of a country without friendship terms has none.
const char* replyText(Country country, Reply reply);
// Whether the country's rules can ever give the reply.
bool canReply(Country country, Reply reply);

// Whether a treaty box has a rule: ceasefire and peace never do, friendship where the
// country has friendship terms, union-level and unification always.
bool hasRule(Country country, Rung rung);

}  // namespace valdara
