#pragma once
// The facade over the player's two stores. With isShare false the active scene's name is put
// directly in front of the key; every call in the game passes true. Writes reach the database
// at once (each is committed), so a crash loses no progress.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerStore.h"

class DataStorage {
 public:
  DataStorage() = delete;

  static int GetInt(const std::string& name, int startValue, bool isShare);
  static void SaveInt(const std::string& name, int value, bool isShare);
  static float GetFloat(const std::string& name, float startValue, bool isShare);
  static void SaveFloat(const std::string& name, float value, bool isShare);
  static std::string GetString(const std::string& name, const std::string& startValue, bool isShare);
  static void SaveString(const std::string& name, const std::string& value, bool isShare);
  static bool HasData(const std::string& name);
  static void DeleteData(const std::string& name, bool isShare);
  // Shows the object when the int under preName + its name is 1 (then runs action), else hides it.
  static void SetActive(engine::GameObject* obj, const std::string& preName,
                        const std::function<void()>& action = nullptr);

  template <class T>
  static T GetData_File(const std::string& key, const T& defaultValue, bool isShare) {
    return engine::PlayerStore::Current().saveFile().Load<T>(Key(key, isShare), defaultValue);
  }
  template <class T>
  static void SaveData_File(const std::string& key, const T& value, bool isShare) {
    engine::PlayerStore::Current().saveFile().Save<T>(Key(key, isShare), value);
  }
  static bool HasData_File(const std::string& key);
  static void DeleteData_File(const std::string& key, bool isShare);

  // The key rule.
  static std::string Key(const std::string& name, bool isShare);
};
