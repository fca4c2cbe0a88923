#include "save/format.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/endings.h"
#include "core/ids.h"
#include "core/windows.h"
#include "diplomacy/countries.h"
#include "government/government.h"
#include "play/commands.h"
#include "play/replay.h"
#include "save/validation.h"

namespace valdara {

namespace {

// Keys keep the order we write them in, so the file reads top down like the game.
using Json = nlohmann::ordered_json;

// Names in the file are the names the code uses, so a person can find each value in it.
const std::span<const char* const> kWindowNames = idNames(Window{});
const std::span<const char* const> kCountryNames = idNames(Country{});
const std::span<const char* const> kRungNames = idNames(Rung{});
const std::span<const char* const> kFrontNames = idNames(Front{});
const std::span<const char* const> kFormNames = idNames(Form{});
const std::span<const char* const> kGovernmentNames = idNames(Government{});
constexpr std::array<const char*, kCauseCount> kCauseNames = {
    "Base", "Ratings", "Opposition", "SpyCaught", "Riots", "UnPraise", "Purge",
    "VisitToBelarus", "Anarchy", "Income", "GovernmentAccepted", "Improvement",
    "TreatyGranted", "TreatyRefused", "Conquest", "BattleLost", "UnSummons"};
constexpr std::array<const char*, 5> kRatingNames = {"diplomacy", "military", "happiness",
                                                     "education", "wealth"};
constexpr std::array<const char*, 4> kEndingNames = {"victory", "resignation", "unSummons",
                                                     "lastYear"};
constexpr std::array<const char*, 3> kAcceptButtonNames = {"FirstChoice", "ChoiceFixed",
                                                           "ChoiceReopened"};
constexpr std::array<const char*, kReplyCount> kReplyNames = {
    "NoneYet", "FriendshipGranted", "FriendshipRefused", "UnionGranted", "UnionRefused",
    "UnificationGranted", "UnificationRefused"};
constexpr std::array<const char*, 3> kYearsWordNames = {"Design", "Many", "None"};
// Version 1 was written before the game kept its history, version 2 before its journal.
constexpr int kVersionWithoutHistory = 1;
constexpr int kVersionWithJournal = 3;

// ---- Writing ----

Json written(const TreatyBox& box) {
  return {{"value", static_cast<int>(box.value)}, {"enabled", box.enabled}};
}

// A set of bits as the names of the bits that are set, in order.
template <std::size_t N>
Json bitNames(unsigned bits, const std::array<const char*, N>& names) {
  Json list = Json::array();
  for (std::size_t i = 0; i < N; ++i)
    if (bits & (1u << i)) list.push_back(names[i]);
  return list;
}

Json written(const HistoryEntry& e) {
  Json entry = {{"cause", kCauseNames[static_cast<int>(e.cause)]}, {"points", e.points}};
  switch (subjectOf(e.cause)) {
    case Subject::None: break;
    case Subject::Front: entry["front"] = kFrontNames[e.subject]; break;
    case Subject::Country:
      entry["country"] = kCountryNames[e.subject];
      entry["rung"] = kRungNames[e.rung];
      break;
    case Subject::Government: entry["government"] = kGovernmentNames[e.subject]; break;
    case Subject::Rating: entry["rating"] = kRatingNames[e.subject]; break;
  }
  // Written only where true: files of games before deeds were folded have no parts.
  if (e.part) entry["part"] = true;
  return entry;
}

Json written(std::span<const HistoryEntry> entries) {
  Json list = Json::array();
  for (const HistoryEntry& e : entries) list.push_back(written(e));
  return list;
}

Json written(const History& h) {
  Json turns = Json::array();
  for (std::size_t i = 0; i < h.turns.size(); ++i) {
    const TurnRecord& t = h.turns[i];
    turns.push_back({{"month", t.month},
                     {"year", t.year},
                     {"points", t.points},
                     {"opposition", t.opposition},
                     {"approval", t.approval},
                     {"troops", t.troops},
                     {"stability", t.stability},
                     {"menuTurn", t.menuTurn},
                     {"government", kGovernmentNames[static_cast<int>(t.government)]},
                     {"warnings", bitNames(t.warnings, kRatingNames)},
                     {"endings", bitNames(t.endings, kEndingNames)},
                     {"entries", written(entriesOf(h, i))}});
  }
  return {{"startPoints", h.startPoints},
          {"turns", turns},
          {"pending", written(pendingEntries(h))}};
}

// Every value of the game but its journal, which holds games itself.
Json record(const Game& g) {
  const GameState& s = g.state;
  Json wars = Json::object();
  for (Front f : kFronts) wars[kFrontNames[index(f)]] = s.warButtonEnabled[index(f)];
  Json state = {{"month", s.month},
                {"year", s.year},
                {"points", s.points},
                {"opposition", s.opposition},
                {"approval", s.approval},
                {"troops", s.troops},
                {"government", kGovernmentNames[static_cast<int>(s.government)]},
                {"stability", s.stability},
                {"eventRoll", s.eventRoll},
                {"anarchyRoll", s.anarchyRoll},
                {"conquests", s.conquests},
                {"summonsAnswered", s.summonsAnswered},
                {"newsLine", s.newsLine},
                {"caption", s.caption},
                {"warButtonEnabled", wars},
                {"logo", s.logo ? Json(kFormNames[index(*s.logo)]) : Json(nullptr)}};
  const GovernmentProfile& gv = g.government;
  Json government = {{"selectedGovernment", kGovernmentNames[static_cast<int>(gv.selectedGovernment)]},
                     {"pointsPerTurn", gv.pointsPerTurn},
                     {"diplomacyRating", gv.diplomacyRating},
                     {"militaryRating", gv.militaryRating},
                     {"happinessRating", gv.happinessRating},
                     {"educationRating", gv.educationRating},
                     {"wealthRating", gv.wealthRating},
                     {"formButtonsEnabled", gv.formButtonsEnabled},
                     {"acceptButton", kAcceptButtonNames[static_cast<int>(gv.acceptButton)]},
                     {"improveEnabled", gv.improveEnabled}};
  const ImprovementState& im = g.improvement;
  Json improvement = {{"improvementChoice", im.improvementChoice},
                      {"markedOption", im.markedOption},
                      {"optionsEnabled", im.optionsEnabled},
                      {"okEnabled", im.okEnabled}};
  Json countries = Json::object();
  for (Country c : kCountries) {
    const CountryState& cs = g.country(c);
    Json boxes = Json::object();
    for (int r = 0; r < kRungCount; ++r) boxes[kRungNames[r]] = written(cs.boxes[r]);
    countries[kCountryNames[index(c)]] = {{"attitude", cs.attitude},
                                          {"mood", cs.mood},
                                          {"reply", kReplyNames[static_cast<int>(cs.reply)]},
                                          {"flagEnabled", g.flagEnabled[index(c)]},
                                          {"boxes", boxes}};
  }
  Json battles = Json::object();
  for (Front f : kFronts) {
    const BattleState& b = g.battle(f);
    battles[kFrontNames[index(f)]] = {{"ourArmies", b.ourArmies},
                                      {"enemyArmies", b.enemyArmies},
                                      {"ourRoll", b.ourRoll},
                                      {"enemyRoll", b.enemyRoll}};
  }
  const ResignationState& r = g.resignation;
  Json windows = Json::object();
  for (Window w : kWindows)
    windows[kWindowNames[index(w)]] = {{"shown", g.window(w).shown},
                                       {"enabled", g.window(w).enabled},
                                       {"order", g.window(w).order}};
  return {{"playerName", g.playerName},
          {"state", state},
          {"government", government},
          {"improvement", improvement},
          {"countries", countries},
          {"battles", battles},
          {"victory", {{"playerName", g.victory.playerName}}},
          {"resignation",
           {{"playerName", r.playerName},
            {"yearsHeld", r.yearsHeld},
            {"halfYear", r.halfYear},
            {"yearsWord", kYearsWordNames[static_cast<int>(r.yearsWord)]},
            {"yearsWordOpaque", r.yearsWordOpaque}}},
          {"windows", windows},
          {"history", written(g.history)},
          {"language", g.language}};
}

Json written(const Move& m) {
  const CommandInfo& c = commandInfo(m.command);
  Json move = {{"command", c.name}};
  switch (c.argument) {
    case Argument::None: break;
    case Argument::Name:
    case Argument::Language: move["text"] = m.text; break;
    case Argument::Kind: move["kind"] = idOf(static_cast<TurnKind>(m.arg)); break;
    case Argument::Form: move["form"] = kFormNames[m.arg]; break;
    case Argument::Option: move["option"] = m.arg; break;
    case Argument::Country: move["country"] = kCountryNames[m.arg]; break;
    case Argument::CountryRung:
      move["country"] = kCountryNames[m.arg];
      move["rung"] = kRungNames[m.rung];
      break;
    case Argument::Front: move["front"] = kFrontNames[m.arg]; break;
    case Argument::Ending: move["window"] = kWindowNames[m.arg]; break;
  }
  return move;
}

Json written(const Journal& j) {
  Json moves = Json::array();
  std::uint32_t rollsBefore = 0;
  for (const JournalEntry& e : j.entries) {
    Json move = written(e.move);
    if (e.rollsEnd > rollsBefore) {
      Json dice = Json::array();
      for (std::uint32_t i = rollsBefore; i < e.rollsEnd; ++i)
        dice.push_back({j.rolls[i].faces, j.rolls[i].face});
      move["dice"] = dice;
    }
    rollsBefore = e.rollsEnd;
    moves.push_back(move);
  }
  return {{"start", j.start ? record(*j.start) : Json(nullptr)}, {"moves", moves}};
}

Json written(const Game& g) {
  Json file = {{"format", kSaveFormat}, {"version", kSaveVersion}};
  file.update(record(g));
  file["journal"] = written(g.journal);
  return file;
}

// ---- Reading ----

// The first fault found; reading stops there. The reason is a source text, filled in with its
// values once it is put into the player's language.
struct Refusal : std::runtime_error {
  Refusal(const char* pattern, std::vector<std::string> filling)
      : std::runtime_error(pattern), values(std::move(filling)) {}
  std::vector<std::string> values;
};
[[noreturn]] void refuse(const char* pattern, std::vector<std::string> values = {}) {
  throw Refusal(pattern, std::move(values));
}

// Deeper than any saved game nests (a history entry is six levels down), and far shallower than
// the depth at which the library's copies of nested values would run out of stack.
constexpr int kDeepestNesting = 32;

// Reads along with the parser, before a value is built: refuses nesting too deep to handle and a
// field given twice, which the library would settle silently by keeping the last.
class ParseGuard {
 public:
  void open(bool object) {
    if (open_.size() >= kDeepestNesting)
      refuse("файл повреждён: значения вложены глубже %1 уровней",
             {std::to_string(kDeepestNesting)});
    open_.push_back({object, nextPath(), {}, {}, 0});
  }
  void key(const std::string& key) {
    Open& object = open_.back();
    object.lastKey = key;
    if (!object.keys.insert(key).second) refuse("поле «%1» встречается дважды", {nextPath()});
  }
  void value() {
    if (!open_.empty() && !open_.back().object) ++open_.back().items;
  }
  void close() { open_.pop_back(); }

 private:
  struct Open {
    bool object;
    std::string path;
    std::set<std::string> keys;
    std::string lastKey;
    std::size_t items;
  };
  // The name of the value that begins now, as the refusals name fields; counts array items.
  // Built only for objects and lists, which are few beside the values in them.
  std::string nextPath() {
    if (open_.empty()) return {};
    Open& in = open_.back();
    if (in.object) return in.path.empty() ? in.lastKey : in.path + "." + in.lastKey;
    return in.path + "[" + std::to_string(in.items++) + "]";
  }

  std::vector<Open> open_;
};

// The library's own builder of values, with the guard reading along.
class GuardedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  explicit GuardedBuilder(Json& root) : Builder(root) {}
  bool null() { return guard_.value(), Builder::null(); }
  bool boolean(bool v) { return guard_.value(), Builder::boolean(v); }
  bool number_integer(Json::number_integer_t v) { return guard_.value(), Builder::number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) {
    return guard_.value(), Builder::number_unsigned(v);
  }
  bool number_float(Json::number_float_t v, const Json::string_t& text) {
    return guard_.value(), Builder::number_float(v, text);
  }
  bool string(Json::string_t& v) { return guard_.value(), Builder::string(v); }
  bool binary(Json::binary_t& v) { return guard_.value(), Builder::binary(v); }
  bool start_object(std::size_t n) { return guard_.open(true), Builder::start_object(n); }
  bool key(Json::string_t& k) { return guard_.key(k), Builder::key(k); }
  bool end_object() { return guard_.close(), Builder::end_object(); }
  bool start_array(std::size_t n) { return guard_.open(false), Builder::start_array(n); }
  bool end_array() { return guard_.close(), Builder::end_array(); }

 private:
  ParseGuard guard_;
};

// One object of the file: every field it must have, of the right kind, and no other.
class Fields {
 public:
  Fields(const Json& json, std::string where) : json_(json), where_(std::move(where)) {
    if (!json_.is_object()) refuse("«%1» должно быть объектом", {where_});
  }
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;
  // Refuses fields that no version of the game writes: a typing slip should not pass unseen.
  ~Fields() noexcept(false) {
    if (std::uncaught_exceptions() == 0 && used_ != json_.size())
      for (const auto& item : json_.items())
        if (!taken(item.key())) refuse("лишнее поле «%1»", {path(item.key().c_str())});
  }

  const Json& take(const char* key) {
    const auto it = json_.find(key);
    if (it == json_.end()) refuse("нет поля «%1»", {path(key)});
    ++used_;
    names_.push_back(key);
    return *it;
  }
  long long number(const char* key) {
    const Json& v = take(key);
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<long long>();
    if (v.is_number_unsigned()) {
      if (v.get<unsigned long long>() >
          static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        refuse("поле «%1» вне допустимых пределов", {path(key)});
      return v.get<long long>();
    }
    refuse("поле «%1» должно быть целым числом", {path(key)});
  }
  bool flag(const char* key) {
    const Json& v = take(key);
    if (!v.is_boolean()) refuse("поле «%1» должно быть true или false", {path(key)});
    return v.get<bool>();
  }
  std::string text(const char* key) {
    const Json& v = take(key);
    if (!v.is_string()) refuse("поле «%1» должно быть строкой", {path(key)});
    return v.get<std::string>();
  }
  Fields object(const char* key) { return Fields(take(key), path(key)); }
  // A name that must be one of the given ones: the index of the one it is.
  int oneOf(const char* key, std::span<const char* const> names) {
    const std::string name = text(key);
    for (std::size_t i = 0; i < names.size(); ++i)
      if (name == names[i]) return static_cast<int>(i);
    refuse("поле «%1» содержит неизвестное имя", {path(key)});
  }
  const Json& json() const { return json_; }
  std::string path(const char* key) const { return where_.empty() ? key : where_ + "." + key; }

 private:
  bool taken(const std::string& key) const {
    for (const char* n : names_)
      if (key == n) return true;
    return false;
  }

  const Json& json_;
  std::string where_;
  std::size_t used_ = 0;
  std::vector<const char*> names_;
};

TreatyBox readBox(Fields box) {
  const long long value = box.number("value");
  if (value < 0 || value > 2) refuse("поле «%1» должно быть 0, 1 или 2", {box.path("value")});
  return {static_cast<BoxValue>(value), box.flag("enabled")};
}

void readState(Fields s, GameState& state) {
  state.month = s.number("month");
  state.year = s.number("year");
  state.points = s.number("points");
  state.opposition = s.number("opposition");
  state.approval = s.number("approval");
  state.troops = s.number("troops");
  state.government = static_cast<Government>(s.oneOf("government", kGovernmentNames));
  state.stability = s.number("stability");
  state.eventRoll = s.number("eventRoll");
  state.anarchyRoll = s.number("anarchyRoll");
  state.conquests = s.number("conquests");
  state.summonsAnswered = s.flag("summonsAnswered");
  state.newsLine = s.text("newsLine");
  state.caption = s.text("caption");
  Fields wars = s.object("warButtonEnabled");
  for (Front f : kFronts) state.warButtonEnabled[index(f)] = wars.flag(kFrontNames[index(f)]);
  if (s.json().contains("logo") && s.json()["logo"].is_null()) {
    s.take("logo");
    state.logo.reset();
  } else {
    state.logo = static_cast<Form>(s.oneOf("logo", kFormNames));
  }
}

void readGovernment(Fields g, GovernmentProfile& gv) {
  gv.selectedGovernment = static_cast<Government>(g.oneOf("selectedGovernment", kGovernmentNames));
  gv.pointsPerTurn = g.number("pointsPerTurn");
  gv.diplomacyRating = g.number("diplomacyRating");
  gv.militaryRating = g.number("militaryRating");
  gv.happinessRating = g.number("happinessRating");
  gv.educationRating = g.number("educationRating");
  gv.wealthRating = g.number("wealthRating");
  gv.formButtonsEnabled = g.flag("formButtonsEnabled");
  gv.acceptButton = static_cast<AcceptButton>(g.oneOf("acceptButton", kAcceptButtonNames));
  gv.improveEnabled = g.flag("improveEnabled");
}

void readImprovement(Fields i, ImprovementState& im) {
  im.improvementChoice = i.number("improvementChoice");
  const long long marked = i.number("markedOption");
  if (marked < 1 || marked > 5) refuse("поле «%1» должно быть от 1 до 5", {i.path("markedOption")});
  im.markedOption = static_cast<int>(marked);
  im.optionsEnabled = i.flag("optionsEnabled");
  im.okEnabled = i.flag("okEnabled");
}

void readCountries(Fields countries, Game& g) {
  for (Country c : kCountries) {
    Fields country = countries.object(kCountryNames[index(c)]);
    CountryState& cs = g.country(c);
    cs.attitude = country.number("attitude");
    cs.mood = country.number("mood");
    cs.reply = static_cast<Reply>(country.oneOf("reply", kReplyNames));
    g.flagEnabled[index(c)] = country.flag("flagEnabled");
    Fields boxes = country.object("boxes");
    for (int r = 0; r < kRungCount; ++r) cs.boxes[r] = readBox(boxes.object(kRungNames[r]));
  }
}

void readBattles(Fields battles, Game& g) {
  for (Front f : kFronts) {
    Fields battle = battles.object(kFrontNames[index(f)]);
    BattleState& b = g.battle(f);
    b.ourArmies = battle.number("ourArmies");
    b.enemyArmies = battle.number("enemyArmies");
    b.ourRoll = battle.number("ourRoll");
    b.enemyRoll = battle.number("enemyRoll");
  }
}

void readEndings(Fields& file, Game& g) {
  g.victory.playerName = file.object("victory").text("playerName");
  Fields r = file.object("resignation");
  g.resignation.playerName = r.text("playerName");
  g.resignation.yearsHeld = r.number("yearsHeld");
  g.resignation.halfYear = r.flag("halfYear");
  g.resignation.yearsWord = static_cast<YearsWord>(r.oneOf("yearsWord", kYearsWordNames));
  g.resignation.yearsWordOpaque = r.flag("yearsWordOpaque");
}

int readOrder(Fields& window) {
  const long long order = window.number("order");
  if (order < 0 || order > kHighestOrder)
    refuse("поле «%1» вне допустимых пределов", {window.path("order")});
  return static_cast<int>(order);
}

void readWindows(Fields windows, Game& g) {
  for (Window w : kWindows) {
    Fields window = windows.object(kWindowNames[index(w)]);
    g.window(w).shown = window.flag("shown");
    g.window(w).enabled = window.flag("enabled");
    // Files of the first games kept no stacking order: their windows stack by number.
    if (window.json().contains("order")) g.window(w).order = readOrder(window);
  }
}

template <std::size_t N>
std::uint8_t readBits(Fields& fields, const char* key, const std::array<const char*, N>& names) {
  const Json& list = fields.take(key);
  if (!list.is_array()) refuse("поле «%1» должно быть списком", {fields.path(key)});
  std::uint8_t bits = 0;
  for (const Json& name : list) {
    std::size_t i = 0;
    while (i < N && !(name.is_string() && name.get<std::string>() == names[i])) ++i;
    if (i == N) refuse("поле «%1» содержит неизвестное имя", {fields.path(key)});
    bits |= static_cast<std::uint8_t>(1u << i);
  }
  return bits;
}

void readEntries(const Json& list, const std::string& where, std::vector<HistoryEntry>& out) {
  if (!list.is_array()) refuse("«%1» должно быть списком", {where});
  for (std::size_t i = 0; i < list.size(); ++i) {
    Fields e(list[i], where + "[" + std::to_string(i) + "]");
    HistoryEntry entry;
    entry.cause = static_cast<Cause>(e.oneOf("cause", kCauseNames));
    entry.points = e.number("points");
    int subject = 0;
    switch (subjectOf(entry.cause)) {
      case Subject::None: break;
      case Subject::Front: subject = e.oneOf("front", kFrontNames); break;
      case Subject::Country:
        subject = e.oneOf("country", kCountryNames);
        entry.rung = static_cast<std::uint8_t>(e.oneOf("rung", kRungNames));
        break;
      case Subject::Government: subject = e.oneOf("government", kGovernmentNames); break;
      case Subject::Rating: subject = e.oneOf("rating", kRatingNames); break;
    }
    entry.subject = static_cast<std::uint8_t>(subject);
    if (e.json().contains("part")) entry.part = e.flag("part");
    out.push_back(entry);
  }
}

void readHistory(Fields h, History& history) {
  history.startPoints = h.number("startPoints");
  const Json& turns = h.take("turns");
  if (!turns.is_array()) refuse("«%1» должно быть списком", {"history.turns"});
  history.turns.clear();
  history.entries.clear();
  for (std::size_t i = 0; i < turns.size(); ++i) {
    Fields t(turns[i], "history.turns[" + std::to_string(i) + "]");
    TurnRecord turn;
    turn.month = t.number("month");
    turn.year = t.number("year");
    turn.points = t.number("points");
    turn.opposition = t.number("opposition");
    turn.approval = t.number("approval");
    turn.troops = t.number("troops");
    turn.stability = t.number("stability");
    turn.menuTurn = t.flag("menuTurn");
    turn.government = static_cast<Government>(t.oneOf("government", kGovernmentNames));
    turn.warnings = readBits(t, "warnings", kRatingNames);
    turn.endings = readBits(t, "endings", kEndingNames);
    readEntries(t.take("entries"), t.path("entries"), history.entries);
    turn.entriesEnd = static_cast<std::uint32_t>(history.entries.size());
    history.turns.push_back(turn);
  }
  readEntries(h.take("pending"), "history.pending", history.entries);
}

// The tag and the version come first, so that a file of another kind or of a later version is
// named as such rather than as a broken game.
int readHeader(const Json& file) {
  if (!file.is_object() || !file.contains("format") || file["format"] != kSaveFormat)
    refuse("это не сохранённая игра (нет метки формата «%1»)", {kSaveFormat});
  if (!file.contains("version")) refuse("у файла нет номера версии формата");
  const Json& version = file["version"];
  if (!version.is_number_integer()) refuse("номер версии формата должен быть целым числом");
  if (version.is_number_unsigned() &&
      version.get<unsigned long long>() > static_cast<unsigned long long>(kSaveVersion))
    refuse("файл записан более новой версией игры (формат версии %1), эта версия читает версии "
           "не новее %2",
           {std::to_string(version.get<unsigned long long>()), std::to_string(kSaveVersion)});
  const long long number = version.get<long long>();
  if (number < kVersionWithoutHistory || number > kSaveVersion)
    refuse("неизвестная версия формата файла");
  return static_cast<int>(number);
}

// The fields of a record, as every version has them.
void readRecord(Fields& top, Game& game) {
  game.playerName = top.text("playerName");
  readState(top.object("state"), game.state);
  readGovernment(top.object("government"), game.government);
  readImprovement(top.object("improvement"), game.improvement);
  readCountries(top.object("countries"), game);
  readBattles(top.object("battles"), game);
  readEndings(top, game);
  readWindows(top.object("windows"), game);
  readHistory(top.object("history"), game.history);
  game.language = top.text("language");
}

template <class Id>
int readId(Fields& fields, const char* key) {
  const std::optional<Id> id = idNamed<Id>(fields.text(key));
  if (!id) refuse("поле «%1» содержит неизвестное имя", {fields.path(key)});
  return static_cast<int>(*id);
}

Move readMove(Fields& m) {
  const std::optional<Command> command = commandNamed(m.text("command"));
  if (!command) refuse("поле «%1» содержит неизвестное имя", {m.path("command")});
  Move move{*command, 0, 0, {}};
  switch (commandInfo(*command).argument) {
    case Argument::None: break;
    case Argument::Name:
    case Argument::Language: move.text = m.text("text"); break;
    case Argument::Kind: move.arg = readId<TurnKind>(m, "kind"); break;
    case Argument::Form: move.arg = m.oneOf("form", kFormNames); break;
    case Argument::Option: {
      const long long option = m.number("option");
      if (option < 1 || option > 5) refuse("поле «%1» должно быть от 1 до 5", {m.path("option")});
      move.arg = static_cast<int>(option);
      break;
    }
    case Argument::Country: move.arg = m.oneOf("country", kCountryNames); break;
    case Argument::CountryRung:
      move.arg = m.oneOf("country", kCountryNames);
      move.rung = m.oneOf("rung", kRungNames);
      break;
    case Argument::Front: move.arg = m.oneOf("front", kFrontNames); break;
    case Argument::Ending: move.arg = m.oneOf("window", kWindowNames); break;
  }
  return move;
}

void readDice(const Json& list, const std::string& where, std::vector<Roll>& rolls) {
  if (!list.is_array()) refuse("«%1» должно быть списком", {where});
  for (const Json& roll : list) {
    // A die has at most twenty faces in this game; more is not a roll it threw.
    if (!roll.is_array() || roll.size() != 2 || !roll[0].is_number_unsigned() ||
        !roll[1].is_number_unsigned() || roll[0].get<unsigned>() > 20 ||
        roll[1].get<unsigned>() < 1 || roll[1].get<unsigned>() > roll[0].get<unsigned>())
      refuse("в «%1» бросок не из граней кубика", {where});
    rolls.push_back({roll[0].get<std::uint8_t>(), roll[1].get<std::uint8_t>()});
  }
}

void readJournal(Fields journal, Game& game) {
  Fields startFields = journal.object("start");
  Game start;
  readRecord(startFields, start);
  start.journal = Journal{};
  Journal& j = game.journal;
  j = Journal{std::make_shared<const Game>(std::move(start)), {}, {}};
  const Json& moves = journal.take("moves");
  if (!moves.is_array()) refuse("«%1» должно быть списком", {journal.path("moves")});
  j.entries.reserve(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    Fields m(moves[i], journal.path("moves") + "[" + std::to_string(i) + "]");
    const Move move = readMove(m);
    if (m.json().contains("dice")) readDice(m.take("dice"), m.path("dice"), j.rolls);
    j.entries.push_back({move, static_cast<std::uint32_t>(j.rolls.size())});
  }
}

// The first field, by its path, whose value differs between the two.
std::string firstDifference(const Json& a, const Json& b, const std::string& path) {
  if (a.is_object() && b.is_object()) {
    for (const auto& item : a.items()) {
      const std::string inner = path.empty() ? item.key() : path + "." + item.key();
      if (!b.contains(item.key())) return inner;
      std::string differs = firstDifference(item.value(), b[item.key()], inner);
      if (!differs.empty()) return differs;
    }
    return a.size() == b.size() ? std::string() : path;
  }
  if (a.is_array() && b.is_array()) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      std::string differs = firstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]");
      if (!differs.empty()) return differs;
    }
    return a.size() == b.size() ? std::string() : path;
  }
  return a == b ? std::string() : path;
}

void requireLanguage(const Languages& languages, const std::string& language) {
  if (!languages.find(language))
    refuse("игра в файле ведётся на языке «%1», которого в этой игре нет", {language});
}

// The game a journal starts from is held to every rule a loaded game is: its moves are played on
// it.
void checkStart(const Game& start, const Languages& languages) {
  if (std::optional<std::string> flaw = validateGame(start))
    refuse("начало журнала — не игра: %1", {*flaw});
  if (std::optional<std::string> flaw = roomToPlay(start))
    refuse("начало журнала — не игра: %1", {*flaw});
  requireLanguage(languages, start.language);
}

// A game is what its journal makes: its start, every move played with the dice it threw. A file
// edited by hand, or cut from another game, parts from it at a move, which the refusal names.
void checkAgainstJournal(const Game& game, const Languages& languages) {
  checkStart(*game.journal.start, languages);
  Replay replay(game, languages);
  const auto named = [](std::size_t move, const Move& m) {
    return std::to_string(move + 1) + " (" + describe(m) + ")";
  };
  const History& told = game.history;
  std::size_t turnsSeen = 0;
  std::size_t entriesSeen = 0;
  while (!replay.done()) {
    const std::size_t n = replay.next();
    const Move& move = replay.nextMove();
    if (!replay.step()) refuse("ход %1 журнала в этой игре не сделать", {named(n, move)});
    // The history is where the game and its journal part most often: compared as it grows.
    // Entries stand once written; the last turn is amended by the answer to the UN, so it is
    // compared with the whole game at the end.
    const History& made = replay.game().history;
    bool same =
        made.turns.size() <= told.turns.size() && made.entries.size() <= told.entries.size();
    for (; same && turnsSeen + 1 < made.turns.size(); ++turnsSeen)
      same = made.turns[turnsSeen] == told.turns[turnsSeen];
    for (; same && entriesSeen < made.entries.size(); ++entriesSeen)
      same = made.entries[entriesSeen] == told.entries[entriesSeen];
    if (!same)
      refuse("игра расходится со своим журналом на ходе %1: в истории ходов", {named(n, move)});
  }
  if (replay.cameToTheRecord()) return;
  const std::string field = firstDifference(record(replay.game()), record(game), "");
  if (replay.moves() == 0)
    refuse("игра расходится со своим журналом до первого хода: поле «%1»", {field});
  const std::size_t last = replay.moves() - 1;
  refuse("игра расходится со своим журналом на ходе %1: поле «%2»",
         {named(last, game.journal.entries[last].move), field});
}

// ---- Files of earlier versions ----

// Versions 1 and 2 wrote what the windows showed where version 3 writes ids: the Russian name of
// a government, the accept button's caption, a country's reply, the years held as text; and they
// wrote the answered UN summons as a fourth conquest. Version 1 kept no history. One conversion
// turns an old file's fields into version 3's, so that the reader knows one version only; a
// text that no version of the game showed is refused, named.

// An object of the old file; none where it is missing or of another kind, which the reader names.
Json* oldObject(Json& in, const char* key) {
  const auto it = in.find(key);
  return it != in.end() && it->is_object() ? &*it : nullptr;
}

std::string takeOldText(Json& object, const char* key, const std::string& path) {
  const auto it = object.find(key);
  if (it == object.end()) refuse("нет поля «%1»", {path});
  if (!it->is_string()) refuse("поле «%1» должно быть строкой", {path});
  std::string text = it->get<std::string>();
  object.erase(it);
  return text;
}

// A field that only version 3 writes: an old file that has it is not one the game wrote.
void putNew(Json& object, const char* key, Json value, const std::string& path) {
  if (object.contains(key)) refuse("лишнее поле «%1»", {path});
  object[key] = std::move(value);
}

// An old text, taken out of its object: the name of the id that shows it, or a refusal that names
// the text and the field.
template <class TextOf>
const char* idOfOldText(Json& object, const char* key, const std::string& path,
                        std::span<const char* const> ids, const TextOf& textOf,
                        const char* refusal) {
  const std::string text = takeOldText(object, key, path);
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (const char* shown = textOf(static_cast<int>(i)); shown && text == shown) return ids[i];
  refuse(refusal, {text, path});
}

const char* governmentText(int i) { return nameOf(static_cast<Government>(i)); }
constexpr const char* kUnknownGovernment = "неизвестная форма правления «%1» в поле «%2»";
constexpr const char* kUnknownTerm =
    "окно отставки называет срок в невозможной форме: «%1» в поле «%2»";

// Years held were a number of up to ten digits, or "полгода".
std::optional<long long> oldYearsHeld(std::string_view text) {
  if (text == kHalfYear) return 0;
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(std::string(text));
}

void upgradeState(Json& s) {
  putNew(s, "government",
         idOfOldText(s, "governmentName", "state.governmentName", kGovernmentNames,
                     governmentText, kUnknownGovernment),
         "state.government");
  const bool answered = s.contains("conquests") && s["conquests"] == 4;
  if (answered) s["conquests"] = 3;
  putNew(s, "summonsAnswered", answered, "state.summonsAnswered");
}

void upgradeGovernment(Json& g) {
  g["selectedGovernment"] =
      idOfOldText(g, "selectedGovernment", "government.selectedGovernment", kGovernmentNames,
                  governmentText, kUnknownGovernment);
  putNew(g, "acceptButton",
         idOfOldText(g, "acceptCaption", "government.acceptCaption", kAcceptButtonNames,
                     [](int i) { return captionOf(static_cast<AcceptButton>(i)); },
                     "неизвестная надпись на кнопке принятия правительства «%1» в поле «%2»"),
         "government.acceptButton");
}

void upgradeCountry(Json& country, Country c) {
  const std::string where = std::string("countries.") + kCountryNames[index(c)];
  const auto textOfReply = [c](int i) {
    const auto r = static_cast<Reply>(i);
    return canReply(c, r) ? replyText(c, r) : nullptr;
  };
  putNew(country, "reply",
         idOfOldText(country, "replyText", where + ".replyText", kReplyNames, textOfReply,
                     "неизвестный ответ страны «%1» в поле «%2»"),
         where + ".reply");
}

void upgradeResignation(Json& r) {
  const std::string held = takeOldText(r, "yearsHeld", "resignation.yearsHeld");
  const std::optional<long long> years = oldYearsHeld(held);
  if (!years) refuse(kUnknownTerm, {held, "resignation.yearsHeld"});
  r["yearsHeld"] = *years;
  putNew(r, "halfYear", held == kHalfYear, "resignation.halfYear");
  r["yearsWord"] =
      idOfOldText(r, "yearsWord", "resignation.yearsWord", kYearsWordNames,
                  [](int i) { return textOf(static_cast<YearsWord>(i)); }, kUnknownTerm);
}

// A game saved before the history was kept starts its history where it stands, and its
// history window, which did not exist, stays hidden.
void addHistory(Json& file) {
  const Json* s = oldObject(file, "state");
  Json history = {{"startPoints", s && s->contains("points") ? (*s)["points"] : Json(0)},
                  {"turns", Json::array()},
                  {"pending", Json::array()}};
  putNew(file, "history", std::move(history), "history");
  if (Json* windows = oldObject(file, "windows"))
    putNew(*windows, "History", {{"shown", false}, {"enabled", true}}, "windows.History");
}

void upgrade(Json& file, int version) {
  if (Json* s = oldObject(file, "state")) upgradeState(*s);
  if (Json* g = oldObject(file, "government")) upgradeGovernment(*g);
  if (Json* countries = oldObject(file, "countries"))
    for (Country c : kCountries)
      if (Json* country = oldObject(*countries, kCountryNames[index(c)])) upgradeCountry(*country, c);
  if (Json* r = oldObject(file, "resignation")) upgradeResignation(*r);
  if (version == kVersionWithoutHistory) addHistory(file);
  // An older game kept no language: the windows give it theirs with a move of its own. Its
  // journal begins where it stands.
  putNew(file, "language", kSourceLanguage, "language");
  Json start = file;
  start.erase("format");
  start.erase("version");
  putNew(file, "journal", {{"start", std::move(start)}, {"moves", Json::array()}}, "journal");
}

std::string lineOf(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return std::to_string(line);
}

// Every field of a file, read as version 3 writes them, the journal too.
Game readFields(Json& file) {
  if (const int version = readHeader(file); version < kSaveVersion) upgrade(file, version);
  Fields top(file, "");
  top.take("format");
  top.take("version");
  Game game;
  readRecord(top, game);
  readJournal(top.object("journal"), game);
  return game;
}

// The text as JSON; or why it is none, as a clause in the wording's language.
std::optional<std::string> parseFile(std::string_view text, const Translator& wording, Json& file) {
  if (text.empty()) return wording.text("файл пуст: в нём нет сохранённой игры");
  // The parser takes a zero byte for the end of the text and would let what follows it pass.
  if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
    return fillText(wording.text("файл повреждён: в нём нулевой байт (строка %1)"),
                    {lineOf(text, zero)});
  try {
    GuardedBuilder builder(file);
    Json::sax_parse(text, &builder);
  } catch (const Refusal& r) {
    return fillText(wording.text(r.what()), r.values);
  } catch (const Json::parse_error& e) {
    if (e.byte >= text.size())
      return wording.text("файл обрывается на середине: он повреждён или записан не до конца");
    return fillText(wording.text("файл повреждён: это не JSON (ошибка в строке %1)"),
                    {lineOf(text, e.byte)});
  }
  return std::nullopt;
}

}  // namespace

std::string writeGame(const Game& game) {
  // A move a line: a journal of a few thousand moves stays short, and reads like a list of them.
  constexpr const char* kMovesHere = "\u0001moves\u0001";
  Json file = written(game);
  Json& moves = file["journal"]["moves"];
  std::string lines = "[";
  for (std::size_t i = 0; i < moves.size(); ++i)
    lines += (i ? ",\n      " : "\n      ") +
             moves[i].dump(-1, ' ', false, Json::error_handler_t::replace);
  lines += moves.empty() ? "]" : "\n    ]";
  moves = kMovesHere;
  std::string text = file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  const std::string placeholder = Json(kMovesHere).dump();
  text.replace(text.find(placeholder), placeholder.size(), lines);
  return text;
}


Loaded readJournalOf(std::string_view text, const Translator& wording,
                     const Languages& languages) {
  Json file;
  if (std::optional<std::string> refusal = parseFile(text, wording, file))
    return {std::nullopt, *refusal};
  std::optional<Game> game;
  try {
    if (readHeader(file) < kVersionWithJournal)
      refuse("игра записана без журнала ходов: её не повторить");
    game = readFields(file);
    checkStart(*game->journal.start, languages);
  } catch (const Refusal& r) {
    return {std::nullopt, fillText(wording.text(r.what()), r.values)};
  }
  return {std::move(game), {}};
}

Loaded readGame(std::string_view text, const Translator& wording, const Languages& languages) {
  const auto refused = [&wording](const Refusal& r) {
    return Loaded{std::nullopt, fillText(wording.text(r.what()), r.values)};
  };
  Json file;
  if (std::optional<std::string> refusal = parseFile(text, wording, file))
    return {std::nullopt, *refusal};
  Game game;
  try {
    game = readFields(file);
    requireLanguage(languages, game.language);
  } catch (const Refusal& r) {
    return refused(r);
  }
  if (std::optional<std::string> flaw = validateGame(game, wording)) return {std::nullopt, *flaw};
  if (std::optional<std::string> flaw = roomToPlay(game, wording)) return {std::nullopt, *flaw};
  // Written again, indented, a file grows at most eightfold: only a large one can pass the bound.
  constexpr std::size_t kLargestGrowth = 8;
  if (text.size() > kLargestSaveFile / 2 / kLargestGrowth &&
      writeGame(game).size() > kLargestSaveFile / 2)
    return {std::nullopt, wording.text("игра в файле слишком велика: записанная заново, она "
                                       "не оставит места для следующих ходов")};
  try {
    checkAgainstJournal(game, languages);
  } catch (const Refusal& r) {
    return refused(r);
  }
  return {std::move(game), {}};
}

}  // namespace valdara
