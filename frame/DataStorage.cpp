#include "frame/DataStorage.h"

#include "engine/core/Runtime.h"

namespace {
engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }
}  // namespace

std::string DataStorage::Key(const std::string& name, bool isShare) {
  if (isShare) return name;
  engine::Scene* scene = engine::Runtime::Current().activeScene();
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
bool DataStorage::HasData(const std::string& name) { return Prefs().HasKey(name); }
void DataStorage::DeleteData(const std::string& name, bool isShare) { Prefs().DeleteKey(Key(name, isShare)); }

void DataStorage::SetActive(engine::GameObject* obj, const std::string& preName,
                            const std::function<void()>& action) {
  if (!obj) return;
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
