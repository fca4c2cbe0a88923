#pragma once

#include <QString>

#include <initializer_list>

#include "core/endings.h"
#include "diplomacy/countries.h"
#include "government/government.h"
#include "turn/events.h"
#include "ui/language.h"
#include "ui_test_support.h"

namespace valdara::test {

// A row of a test's data for each language of the game, by its code.
inline void everyLanguage() {
  QTest::addColumn<QString>("code");
  for (ui::Language language : ui::kLanguages) {
    const QString code = ui::languageCode(language);
    QTest::newRow(qPrintable(code)) << code;
  }
}

// The language of a row of everyLanguage(); back to Russian when the test is done with it.
class RowLanguage {
 public:
  explicit RowLanguage(const QString& code) { ui::useLanguage(*ui::languageFromCode(code)); }
  ~RowLanguage() { ui::useLanguage(ui::Language::Russian); }
  RowLanguage(const RowLanguage&) = delete;
  RowLanguage& operator=(const RowLanguage&) = delete;
};

// Every window up at once, then one after another the states whose texts the windows show in
// place of their first ones: each form of government with each caption of the accept button,
// each reply of each country, the war buttons of conquered land, and each way the resignation
// window tells the years. `look` is
// called in each state; the game is a toy here, its rules are never asked.
template <class Look>
void inEveryTextState(Program& p, Look look) {
  Game& g = p.game();
  for (int i = 1; i <= kWindowCount; ++i) g.windows[i].shown = true;
  p.controller->refresh();
  look();
  const char* governments[] = {"Республика", "Коммунизм", "Неонацизм",
                               "Монархия",   "Демократия", anarchyProfile().name};
  const char* captions[] = {"Принять выбранную форму правления", kChoiceFixedCaption,
                            kChoiceReopenedCaption};
  for (std::size_t i = 0; i < std::size(governments); ++i) {
    g.state.governmentName = g.government.selectedGovernment = governments[i];
    g.government.acceptCaption = captions[i % std::size(captions)];
    p.controller->refresh();
    look();
  }
  for (Country c : kCountries) {
    const CountryInfo& info = countryInfo(c);
    const std::initializer_list<const char*> replies = {
        info.friendship ? info.friendship->grantedReply : kFriendshipRefusal,
        kFriendshipRefusal,
        info.unionLevel.grantedReply,
        info.unionLevel.refusal,
        info.unification.grantedReply,
        info.unification.refusal};
    for (const char* reply : replies) {
      g.country(c).replyText = reply;
      p.controller->refresh();
      look();
    }
  }
  g.state.warButtonEnabled = {false, false, false};  // the neighbours conquered
  p.controller->refresh();
  look();
  const struct {
    const char* held;
    const char* word;
  } terms[] = {{kHalfYear, ""}, {"3", "год(а)"}, {"8", kManyYearsWord}};
  for (const auto& term : terms) {
    g.resignation.yearsHeld = term.held;
    g.resignation.yearsWord = term.word;
    p.controller->refresh();
    look();
  }
}

}  // namespace valdara::test
