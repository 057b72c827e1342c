#pragma once
// Builds one pool per template when it wakes and hands out pooled objects by template name.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "frame/BaseFuncManager.h"
#include "frame/Pool.h"

class LPoolManager : public BaseFuncManager {
 public:
  LPoolManager() = default;

  // Set in the scene. `dic` points into this vector, so it must not be resized once built.
  std::vector<Pool> pools;
  // Key (template name) to pool; filled when the manager wakes, emptied when it is destroyed.
  inline static std::map<std::string, Pool*> dic;

  // The next object of pool `key`, activated and then placed. An unknown key is a SetupError.
  static engine::GameObject* Release(const std::string& key);
  static engine::GameObject* Release(const std::string& key, const glm::vec3& position);
  static engine::GameObject* Release(const std::string& key, const glm::vec3& position,
                                     const glm::quat& rotation);
  static engine::GameObject* Release(const std::string& key, const glm::vec3& position,
                                     const glm::quat& rotation, const glm::vec3& localScale);

  // Deactivates every pooled object; they stay owned by their pools.
  static void DestroyAll();
  // Reads each pool's current size; a hook for checking sizes while tuning, with no effect.
  static void CheckPoolSize(const std::vector<Pool>& pools);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Pool& PoolOf(const std::string& key);
  void BuildPools();

  // The manager whose pools `dic` points into.
  inline static LPoolManager* builder_ = nullptr;
};
