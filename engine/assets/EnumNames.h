#pragma once
// Names for enumerations in documents. Visit passes an enum's typeid name with its value; a
// table registered under that name lets documents write "Overlay" in place of 0.
#include <initializer_list>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class EnumNames {
 public:
  using Table = std::vector<std::pair<std::string, int>>;

  // Registering the same table again is harmless; a different table for a registered type is
  // a SetupError.
  static void Register(const std::string& enumType, Table table);
  template <class E>
  static void Register(std::initializer_list<std::pair<const char*, E>> names) {
    Table table;
    for (const auto& [name, value] : names) table.emplace_back(name, static_cast<int>(value));
    Register(typeid(E).name(), std::move(table));
  }

  static const Table* Find(const std::string& enumType);
  static std::optional<int> ValueOf(const std::string& enumType, const std::string& name);
  static const std::string* NameOf(const std::string& enumType, int value);
  // "A, B, C": for error messages.
  static std::string List(const Table& table);
};

}  // namespace engine
