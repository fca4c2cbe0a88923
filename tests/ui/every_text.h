#pragma once

#include <QString>

#include "core/endings.h"
#include "diplomacy/countries.h"
#include "government/government.h"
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
  for (Window w : kWindows) g.window(w).shown = true;
  p.controller->refresh();
  look();
  constexpr AcceptButton kAcceptStates[] = {AcceptButton::FirstChoice, AcceptButton::ChoiceFixed,
                                            AcceptButton::ChoiceReopened};
  for (int i = 0; i < kGovernmentCount; ++i) {
    g.state.government = g.government.selectedGovernment = static_cast<Government>(i);
    g.government.acceptButton = kAcceptStates[i % std::size(kAcceptStates)];
    p.controller->refresh();
    look();
  }
  for (Country c : kCountries) {
    for (int r = 0; r < kReplyCount; ++r) {
      if (!canReply(c, static_cast<Reply>(r))) continue;
      g.country(c).reply = static_cast<Reply>(r);
      p.controller->refresh();
      look();
    }
  }
  g.state.warButtonEnabled = {false, false, false};  // the neighbours conquered
  p.controller->refresh();
  look();
  const struct {
    long long held;
    bool halfYear;
    YearsWord word;
  } terms[] = {
      {0, true, YearsWord::None}, {3, false, YearsWord::Design}, {8, false, YearsWord::Many}};
  for (const auto& term : terms) {
    g.resignation.yearsHeld = term.held;
    g.resignation.halfYear = term.halfYear;
    g.resignation.yearsWord = term.word;
    p.controller->refresh();
    look();
  }
}

}  // namespace valdara::test
