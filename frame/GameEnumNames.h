#pragma once
// Names of the game's enumerations, so documents may write "Red" in place of 0 and messages
// can say which value is meant.
#include <string>
#include <typeinfo>

#include "engine/assets/EnumNames.h"

class GameEnumNames {
 public:
  // Registers every table on the first call. The records that carry these enumerations call it
  // from their Reflect, so a document reads the same before and after the game's start-up.
  static void Register();

  // A stray number in a document reads into an enumeration unchecked; this tells it apart.
  template <class E>
  static bool IsNamed(E value) {
    Register();
    return engine::EnumNames::NameOf(typeid(E).name(), static_cast<int>(value)) != nullptr;
  }
  // The value's name, or its number when it has none.
  template <class E>
  static std::string NameOf(E value) {
    Register();
    const std::string* name = engine::EnumNames::NameOf(typeid(E).name(), static_cast<int>(value));
    return name ? *name : std::to_string(static_cast<int>(value));
  }
};
