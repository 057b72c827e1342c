/*
 * Reads and writes named values in the current player's preference store and save file, and hands
 * transactions and undo actions to the player's database. Key turns a name and its share flag into
 * the stored key, and the accessors that take the flag go through it. The ranged reads can also
 * write, because a value outside its bounds is logged, clamped and stored again. No state is kept
 * here: the stores are looked up through PlayerStore on each call.
 */
#include "frame/DataStorage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/StoreTransaction.h"

namespace {
engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }
engine::Database& Db() { return engine::PlayerStore::Current().database(); }

// Floats come out with the stream's default six significant digits, so 0.1234567 is logged as
// 0.123457.
template <class T>
std::string Text(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

template <class T>
void ReportPutRight(const char* store, const std::string& key, T found, T min, T max, T used) {
  engine::Log::Warning("the stored " + std::string(store) + " value \"" + key + "\" is " + Text(found) +
                       ", outside " + Text(min) + ".." + Text(max) + "; it is put right to " + Text(used));
}
}  // namespace

std::string DataStorage::Key(const std::string& name, bool isShare) {
  if (isShare) return name;
  engine::Scene* scene = engine::Runtime::Current().activeScene();
  // The two parts are joined without a separator: scene "Main" and name "gold" give "Maingold".
  // With no active scene the prefix is empty and the result equals the shared key.
  return (scene ? scene->name() : std::string()) + name;
}

int DataStorage::GetInt(const std::string& name, int startValue, bool isShare) {
  return Prefs().GetInt(Key(name, isShare), startValue);
}
void DataStorage::SaveInt(const std::string& name, int value, bool isShare) {
  Prefs().SetInt(Key(name, isShare), value);
}
float DataStorage::GetFloat(const std::string& name, float startValue, bool isShare) {
  return Prefs().GetFloat(Key(name, isShare), startValue);
}
void DataStorage::SaveFloat(const std::string& name, float value, bool isShare) {
  Prefs().SetFloat(Key(name, isShare), value);
}
std::string DataStorage::GetString(const std::string& name, const std::string& startValue, bool isShare) {
  return Prefs().GetString(Key(name, isShare), startValue);
}
void DataStorage::SaveString(const std::string& name, const std::string& value, bool isShare) {
  Prefs().SetString(Key(name, isShare), value);
}
// The name is looked up exactly as given, without going through Key.
bool DataStorage::HasData(const std::string& name) { return Prefs().HasKey(name); }
void DataStorage::DeleteData(const std::string& name, bool isShare) { Prefs().DeleteKey(Key(name, isShare)); }

void DataStorage::SetActive(engine::GameObject* obj, const std::string& preName,
                            const std::function<void()>& action) {
  if (!obj) return;
  // A missing flag reads as 0, so an object with no saved entry is hidden. The key is shared
  // between scenes: prefix "Show" and object "Door" read "ShowDoor".
  if (GetInt(preName + obj->name(), 0, true) == 1) {
    obj->SetActive(true);
    if (action) action();
  } else {
    obj->SetActive(false);
  }
}

bool DataStorage::HasData_File(const std::string& key) {
  return engine::PlayerStore::Current().saveFile().KeyExists(key);
}
void DataStorage::DeleteData_File(const std::string& key, bool isShare) {
  engine::PlayerStore::Current().saveFile().DeleteKey(Key(key, isShare));
}

// With bounds 0..100, a stored 150 is logged, written back as 100 and returned as 100, so the next
// read finds it in range. A value already in range returns at once and nothing is written.
int DataStorage::GetIntInRange(const std::string& name, int startValue, int min, int max, bool isShare) {
  const std::string key = Key(name, isShare);
  const int stored = Prefs().GetInt(key, startValue);
  if (stored >= min && stored <= max) return stored;
  // std::clamp requires that min is not greater than max.
  const int used = std::clamp(stored, min, max);
  ReportPutRight("preference", key, stored, min, max, used);
  Prefs().SetInt(key, used);
  return used;
}

float DataStorage::GetFloatInRange(const std::string& name, float startValue, float min, float max,
                                   bool isShare) {
  const std::string key = Key(name, isShare);
  const float stored = Prefs().GetFloat(key, startValue);
  if (stored >= min && stored <= max) return stored;
  // NaN cannot be stored, so what is not in range lies beyond one of the bounds.
  const float used = stored < min ? min : max;
  ReportPutRight("preference", key, stored, min, max, used);
  Prefs().SetFloat(key, used);
  return used;
}

int DataStorage::GetData_FileInRange(const std::string& key, int defaultValue, int min, int max, bool isShare) {
  const std::string k = Key(key, isShare);
  engine::SaveFile& file = engine::PlayerStore::Current().saveFile();
  const int stored = file.LoadInt(k, defaultValue);
  if (stored >= min && stored <= max) return stored;
  const int used = std::clamp(stored, min, max);
  ReportPutRight("save-file", k, stored, min, max, used);
  file.SaveInt(k, used);
  return used;
}

void DataStorage::Transaction(const std::function<void()>& body) { engine::StoreTransaction::Run(Db(), body); }

// The Try lookup lets this be asked before a runtime or a store exists; both cases answer false.
bool DataStorage::InTransaction() {
  engine::Runtime* rt = engine::Runtime::TryCurrent();
  engine::PlayerStore* store = rt ? rt->FindSystem<engine::PlayerStore>() : nullptr;
  return store && store->database().transactionDepth() > 0;
}

// With no runtime or no store, undo is dropped without being run.
void DataStorage::OnRollback(std::function<void()> undo) {
  engine::Runtime* rt = engine::Runtime::TryCurrent();
  if (engine::PlayerStore* store = rt ? rt->FindSystem<engine::PlayerStore>() : nullptr)
    store->database().OnRollback(std::move(undo));
}
