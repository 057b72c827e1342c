/*
 * Keeps one process-wide map from an enum's type name to its list of names and values, which
 * documents use in both directions. Lookups scan the list in order, so the first match wins.
 */
#include "engine/assets/EnumNames.h"

#include <unordered_map>

#include "engine/core/SetupError.h"

namespace engine {
namespace {

// The map is built on first use, so registrations made during static initialisation find it ready.
std::unordered_map<std::string, EnumNames::Table>& Tables() {
  static std::unordered_map<std::string, EnumNames::Table> tables;
  return tables;
}

}  // namespace

void EnumNames::Register(const std::string& enumType, Table table) {
  auto [it, added] = Tables().emplace(enumType, table);
  // Tables are compared with their order, so the same names in another order count as different.
  if (!added && it->second != table)
    throw SetupError("enum names for " + enumType + " are registered twice with different tables");
}

const EnumNames::Table* EnumNames::Find(const std::string& enumType) {
  auto it = Tables().find(enumType);
  return it == Tables().end() ? nullptr : &it->second;
}

std::optional<int> EnumNames::ValueOf(const std::string& enumType, const std::string& name) {
  if (const Table* t = Find(enumType))
    for (const auto& [n, v] : *t)
      if (n == name) return v;
  return std::nullopt;
}

// The pointer leads into the registered table, which is not removed or replaced. Null means no
// table or no such value.
const std::string* EnumNames::NameOf(const std::string& enumType, int value) {
  if (const Table* t = Find(enumType))
    for (const auto& [n, v] : *t)
      if (v == value) return &n;
  return nullptr;
}

std::string EnumNames::List(const Table& table) {
  std::string out;
  for (const auto& [n, v] : table) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace engine
