#pragma once
// The facade over the player's two stores. With isShare false the active scene's name is put
// directly in front of the key; every call in the game passes true. A write reaches the
// database at once (it is committed), so a crash loses no progress; values that must agree are
// written inside one Transaction, which commits them together.
#include <functional>
#include <memory>
#include <string>

#include "engine/arch/Bindable.h"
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

  // Reads that check what they find: a stored value outside min..max (an edited or damaged
  // save) is logged, put right to the nearest bound and written back. An absent key gives
  // startValue as it is. Floats that are not finite count as beyond their bound.
  static int GetIntInRange(const std::string& name, int startValue, int min, int max, bool isShare);
  static float GetFloatInRange(const std::string& name, float startValue, float min, float max,
                               bool isShare);
  static int GetData_FileInRange(const std::string& key, int defaultValue, int min, int max,
                                 bool isShare);

  // Runs body in one transaction of the player's store: every write made inside (by body and
  // whatever it calls, change handlers included) reaches the save together with the others, or
  // none does. When body throws or a write inside fails, all of it is rolled back, the memory
  // registered with OnRollback is put back, and the exception (a StoreError for a failed write)
  // goes on to the caller. Reads inside see its writes. Transactions nest; an inner one that
  // fails undoes only its own writes.
  static void Transaction(const std::function<void()>& body);
  // Whether a Transaction is open.
  static bool InTransaction();
  // For a value kept in memory beside its store: run next to its write, `undo` puts the old
  // value back if the transaction around the write rolls back. Outside a transaction, nothing.
  static void OnRollback(std::function<void()> undo);

  // Keeps a value of a model saved: every change is written by `save`, and put back in memory
  // (without telling anyone) if the transaction around that write rolls back. The bindable must
  // outlive its handlers.
  template <class T, class Save>
  static engine::Unregister SaveOnChange(engine::Bindable<T>& value, Save save) {
    auto saved = std::make_shared<T>(value.Value());
    return value.Register([&value, saved, save = std::move(save)](const T& v) {
      OnRollback([&value, saved, before = *saved] {
        value.SetValueWithoutEvent(before);
        *saved = before;
      });
      *saved = v;
      save(v);
    });
  }

  // The key rule.
  static std::string Key(const std::string& name, bool isShare);
};
