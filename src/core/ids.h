#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/game.h"

namespace valdara {

// The name of every id as saved games and journals write it and as a person reads it there, and
// as tests print it: one table an id, in the order of its enum.
std::span<const char* const> idNames(Country);
std::span<const char* const> idNames(Rung);
std::span<const char* const> idNames(Front);
std::span<const char* const> idNames(Form);
std::span<const char* const> idNames(TurnKind);
std::span<const char* const> idNames(Window);
std::span<const char* const> idNames(Government);

template <class Id>
std::string_view idOf(Id id) {
  return idNames(Id{})[static_cast<std::size_t>(id)];
}

// The id a name stands for; nothing for a name no id has.
template <class Id>
std::optional<Id> idNamed(std::string_view name) {
  const std::span<const char* const> names = idNames(Id{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<Id>(i);
  return std::nullopt;
}

}  // namespace valdara
