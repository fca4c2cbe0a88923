/*
 * Holds one fixed row of diplomacy data per country, in the order of Country, and answers the
 * questions the diplomacy rules ask of it: the caption of each treaty box, the reply text for an
 * outcome, whether a reply can be shown, and whether a rung has a rule of its own. Each lookup
 * goes through countryInfo. Captions and replies that every country shares come from constants
 * outside this table, and the rest come from the country's row. All texts are Russian source
 * texts, read through the session's translator.
 */
#include "diplomacy/countries.h"

namespace valdara {

namespace {

// The refusals and replies that most countries share.
constexpr const char* kUnionRefusal =
    "Извините, но сейчас мы не можем заключить союз с вами. Постарайтесь улучшить отношение к "
    "вам нашего народа.";
// Shared by the five rows that refuse unification in the common wording: Estonia, Lithuania,
// Belarus, Ukraine and Poland.
constexpr const char* kUnificationRefusal =
    "Извините, но народ не хочет присоединяться к Латвии сейчас.";
// Used by Estonia, Lithuania, Belarus, Ukraine and Poland; the USA and Russia answer with
// kBlocGranted, and Great Britain with its own text.
constexpr const char* kUnionGranted = "Очень хорошо! Заключаем союз немедленно!";
constexpr const char* kBlocGranted = "Очень хорошо! Мы вас берём!";
// The friendship reply of Belarus, the USA, Great Britain and Russia; Ukraine and Poland have
// their own, and Estonia and Lithuania have no friendship terms at all.
constexpr const char* kJustFriends = "Да! Давайте жить дружно!";
// Union caption of the five countries without one of their own; kMerge is the unification caption
// of all but the USA and Great Britain.
constexpr const char* kUnion = "Союз";
constexpr const char* kMerge = "Объединить гос-тва";

// One row a country, in the order of Country.
constexpr CountryInfo kCountryInfo[kCountryCount] = {
    {.name = "Эстония",
     .government = "Республика",
     .replyHeading = "Статус этонцев:",
     .flagName = "Picture1",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Эстонией",
     .friendship = std::nullopt,
     .unionCaption = kUnion,
     .unificationCaption = kMerge,
     .unionLevel = {80, 80, 25, " Латвия заключила союз с Эстонией!", kUnionGranted,
                    kUnionRefusal},
     .unification = {100, 30, " Эстония присоединилась к Латвии!",
                     "Эстония присоединилась к Латвии из-за результатов народного референдума!",
                     kUnificationRefusal},
     .otherBloc = std::nullopt},
    {.name = "Литва",
     .government = "Демократия",
     .replyHeading = "Статус литовцев:",
     .flagName = "Picture2",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Литвой",
     .friendship = std::nullopt,
     .unionCaption = kUnion,
     .unificationCaption = kMerge,
     .unionLevel = {80, 74, 28, " Латвия заключила союз с Литвой!", kUnionGranted,
                    kUnionRefusal},
     .unification = {100, 34, " Литва присоединилась к Латвии!",
                     "Литва присоединилась к Латвии из-за результатов народного референдума!",
                     kUnificationRefusal},
     .otherBloc = std::nullopt},
    {.name = "Беларусь",
     .government = "Коммунизм",
     .replyHeading = "Статус Беларусии:",
     .flagName = "Picture9",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Беларусью",
     .friendship = FriendshipTerms{55, 10, 10, kJustFriends},
     .unionCaption = kUnion,
     .unificationCaption = kMerge,
     .unionLevel = {89, 89, 20, " Латвия заключила союз с Беларуссией!", kUnionGranted,
                    kUnionRefusal},
     .unification = {100, 25, " Беларусь присоединилась к Латвии!",
                     "Беларусь присоединилась к Латвии из-за результатов народного референдума!",
                     kUnificationRefusal},
     .otherBloc = std::nullopt},
    {.name = "США",
     .government = "Демократия",
     .replyHeading = "Статус американцев:",
     .flagName = "Picture7",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с США",
     // Granted from the start, but with a rule: only the UN summons can clear it.
     .friendship = FriendshipTerms{58, 10, 10, kJustFriends},
     .unionCaption = "Вступить в НАТО",
     .unificationCaption = "Войти в США",
     .unionLevel = {100, 100, 30, " Латвия вступила в НАТО!", kBlocGranted,
                    "Извините, но такие вы нам не нужны"},
     .unification = {200, 32, " Невероятное событие! Латвия вошла в состав США!",
                     "Латвия вошла в США из-за результатов народного референдума!",
                     "Вы что, с ума сошли?"},
     .otherBloc = Country::Russia},
    {.name = "Великобритания",
     .government = "Монархия",
     .replyHeading = "Статус британцев:",
     .flagName = "Picture8",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Великобританией",
     .friendship = FriendshipTerms{60, 10, 10, kJustFriends},
     .unionCaption = "Вступить в ЕС",
     .unificationCaption = "Войти в Великобританию",
     .unionLevel = {90, 90, 28, " Латвия вошла в ЕС!", "Мы вам очень рады!",
                    "Извините, но сейчас мы не можем взять вас в ЕС сейчас!"},
     .unification = {100, 30, " Великобритания присоединилась к Латвии!",
                     "Латвия присоединилась к Великобритании в результате народного референдума!",
                     "Нет, мы вас пока не берём"},
     .otherBloc = std::nullopt},
    {.name = "Россия",
     .government = "Демократия",
     .replyHeading = "Статус русских:",
     .flagName = "Picture3",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Россией",
     .friendship = FriendshipTerms{60, 10, 10, kJustFriends},
     .unionCaption = "Войти в СНГ",
     .unificationCaption = kMerge,
     .unionLevel = {100, 100, 39, " Латвия вступила в СНГ!", kBlocGranted,
                    "Извините, но пока мы не можем заключить с вами этого сообщения"},
     .unification = {200, 40, " Невероятное событие! Россия объединилась с Латвией!",
                     "Россия объединилась с Латвией.", "Мы пока ещё не готовы к этому."},
     .otherBloc = Country::Usa},
    {.name = "Украина",
     .government = "Социализм",
     .replyHeading = "Статус Украины",
     .flagName = "Picture4",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Украиной",
     .friendship = FriendshipTerms{57, 15, 15, "Договорились!"},
     .unionCaption = kUnion,
     .unificationCaption = kMerge,
     .unionLevel = {89, 89, 27, " Латвия заключила союз с Украиной!", kUnionGranted,
                    kUnionRefusal},
     .unification = {100, 37, " Украина присоединилась к Латвии!", "Украина объединилась с Латвией!",
                     kUnificationRefusal},
     .otherBloc = std::nullopt},
    {.name = "Польша",
     .government = "Республика",
     .replyHeading = "Статус Польши:",
     .flagName = "Picture5",
     .flagToolTip = "Нажмите сюда, чтобы установить дипломатию с Польшей",
     .friendship =
         FriendshipTerms{57, 15, 15, "Ладно, давайте улучшим отношения между нашими гос-ми."},
     .unionCaption = kUnion,
     .unificationCaption = kMerge,
     .unionLevel = {92, 92, 25, " Латвия заключила союз с Польшей!", kUnionGranted,
                    kUnionRefusal},
     .unification = {107, 40, " Польша присоединилась к Латвии!", "Польша объединилась с Латвией!",
                     kUnificationRefusal},
     .otherBloc = std::nullopt},
};

}  // namespace

// The country must be one of the eight enumerators, whose number picks the row.
const CountryInfo& countryInfo(Country country) { return kCountryInfo[index(country)]; }

// Ceasefire, peace and friendship boxes read the same for every country; union and unification
// boxes take the country's own captions, so the USA, Great Britain and Russia show their bloc
// names there.
const char* boxCaption(Country country, Rung rung) {
  switch (rung) {
    case Rung::Ceasefire: return kCeasefireCaption;
    case Rung::Peace: return kPeaceCaption;
    case Rung::Friendship: return kFriendshipCaption;
    case Rung::Union: return countryInfo(country).unionCaption;
    case Rung::Unification: return countryInfo(country).unificationCaption;
  }
  // Reached only for a rung value that no case names, for instance one cast from a number; the box
  // then has no caption.
  return "";
}

// Shared texts answer the no-proposal and friendship-refused outcomes; every other reply comes
// from the country's row.
const char* replyText(Country country, Reply reply) {
  const CountryInfo& info = countryInfo(country);
  switch (reply) {
    case Reply::NoneYet: return kNoProposalsYet;
    // Estonia and Lithuania have no friendship terms, so this gives an empty text for them;
    // canReply says such a reply is not to be shown.
    case Reply::FriendshipGranted: return info.friendship ? info.friendship->grantedReply : "";
    case Reply::FriendshipRefused: return kFriendshipRefusal;
    case Reply::UnionGranted: return info.unionLevel.grantedReply;
    case Reply::UnionRefused: return info.unionLevel.refusal;
    case Reply::UnificationGranted: return info.unification.grantedReply;
    case Reply::UnificationRefused: return info.unification.refusal;
  }
  return "";
}

// Only the two friendship replies depend on the country. They are allowed just where a friendship
// rule exists, so for Estonia every reply but FriendshipGranted and FriendshipRefused is allowed.
bool canReply(Country country, Reply reply) {
  const bool friendship = reply == Reply::FriendshipGranted || reply == Reply::FriendshipRefused;
  return !friendship || hasRule(country, Rung::Friendship);
}

// Ceasefire and peace have no per-country rule here. Friendship has one exactly where the row
// holds terms, which is six of the eight countries. Union and unification have one for every
// country, since every row fills both.
bool hasRule(Country country, Rung rung) {
  switch (rung) {
    case Rung::Ceasefire:
    case Rung::Peace: return false;
    case Rung::Friendship: return countryInfo(country).friendship.has_value();
    case Rung::Union:
    case Rung::Unification: return true;
  }
  return false;
}

}  // namespace valdara
