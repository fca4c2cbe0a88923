#include "core/game.h"

#include "diplomacy/countries.h"
#include "war/fronts.h"

namespace valdara {

const char* const kOpeningSummary =
    "Сводка: Вы и ваши миротворческие силы пришли к власти. Как только очков у вас становиться "
    "меньше 0, вы проигрываете, а если больше 1000, то выигрываете и становитесь лучшим "
    "правителем Латвии. Если к 2010 году вы не наберёте нужных для победы очков, то это будет "
    "считаться как поражение. Задача: Набрать как можно больше очков за время которое вам "
    "отделено для власти.";

Window countryWindow(Country country) {
  static constexpr std::array<Window, kCountryCount> kWindows = {
      Window::Estonia, Window::Lithuania,    Window::Belarus, Window::Usa,
      Window::GreatBritain, Window::Russia, Window::Ukraine, Window::Poland};
  return kWindows[index(country)];
}

Window battleWindow(Front front) {
  static constexpr std::array<Window, kFrontCount> kWindows = {
      Window::BattleEstonia, Window::BattleLithuania, Window::BattleBelarus};
  return kWindows[index(front)];
}

Game::Game(Dice& gameDice) : dice(&gameDice) {
  state.newsLine = kOpeningSummary;
  for (Country c : kCountries) countries[index(c)] = initialCountryState(c);
  for (Front f : kFronts) battles[index(f)] = initialBattleState(f);
  window(Window::Start).shown = true;
}

}  // namespace valdara
