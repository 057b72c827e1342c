/*
 * Passes typed preference calls on to one KeyValueTable, giving each value type its own tag. A
 * nullopt from the table becomes the caller's default here, while a StoreError passes through to
 * the caller.
 */
#include "engine/store/PrefStore.h"

namespace engine {

PrefStore::PrefStore(Database& db) : table_(db, "prefs") {}

int PrefStore::GetInt(std::string_view key, int defaultValue) {
  return table_.ReadInt(key).value_or(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) {
  table_.WriteInteger(key, ValueType::Int, value);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) {
  return table_.ReadFloat(key).value_or(defaultValue);
}

// Widening a float to double is exact, so GetFloat returns the same value that was set.
void PrefStore::SetFloat(std::string_view key, float value) {
  table_.WriteReal(key, ValueType::Float, value);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) {
  auto stored = table_.ReadText(key, ValueType::String);
  return stored ? std::move(*stored) : std::string(defaultValue);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  table_.WriteText(key, ValueType::String, value);
}

// True for a key of whichever type, so a typed Get may still return its default.
bool PrefStore::HasKey(std::string_view key) {
  return table_.Has(key);
}

void PrefStore::DeleteKey(std::string_view key) {
  table_.Delete(key);
}

void PrefStore::DeleteAll() {
  table_.DeleteAll();
}

}  // namespace engine
