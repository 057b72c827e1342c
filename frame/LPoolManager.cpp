/*
 * Hands out pooled objects by the name of their template. Awake builds a static key-to-pool map
 * over the scene's pool list, and the static Release overloads look the key up there and leave
 * activation and placement to the pool. The map therefore holds entries only between a manager's
 * Awake and its OnDestroy, and a Release outside that span throws.
 */
#include "frame/LPoolManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "engine/ui/Canvas.h"

engine::GameObject* LPoolManager::Release(const std::string& key) {
  return PoolOf(key).PreparedObject();
}

engine::GameObject* LPoolManager::Release(const std::string& key, const glm::vec3& position) {
  return PoolOf(key).PreparedObject(position);
}

engine::GameObject* LPoolManager::Release(const std::string& key, const glm::vec3& position,
                                          const glm::quat& rotation) {
  return PoolOf(key).PreparedObject(position, rotation);
}

engine::GameObject* LPoolManager::Release(const std::string& key, const glm::vec3& position,
                                          const glm::quat& rotation, const glm::vec3& localScale) {
  return PoolOf(key).PreparedObject(position, rotation, localScale);
}

void LPoolManager::DestroyAll() {
  for (auto& [key, pool] : dic) pool->DesAll();
}

void LPoolManager::CheckPoolSize(const std::vector<Pool>& pools) {
  for (const Pool& pool : pools) {
    [[maybe_unused]] int current = pool.runTimeSize();
  }
}

void LPoolManager::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "pools", pools);
}

void LPoolManager::Awake() {
  BuildPools();
}

// The map is shared by all managers. If another one has built its pools since, builder_ points to
// that one, and clearing here would wipe its keys.
void LPoolManager::OnDestroy() {
  // The pools die with this manager; leave no key pointing at them.
  if (builder_ == this) {
    dic.clear();
    builder_ = nullptr;
  }
}

Pool& LPoolManager::PoolOf(const std::string& key) {
  auto it = dic.find(key);
  if (it == dic.end()) throw engine::SetupError("LPoolManager: no pool for key \"" + key + "\"");
  return *it->second;
}

void LPoolManager::BuildPools() {
  dic.clear();
  // Set before the loop, which can throw halfway: OnDestroy then still recognises this manager as
  // the builder and removes the keys already added.
  builder_ = this;

  engine::Canvas* worldCanvas = nullptr;
  engine::Canvas* screenCanvas = nullptr;
  for (engine::Canvas* canvas : scene().FindObjectsOfType<engine::Canvas>(true)) {
    // With several canvases the last world-space one found is used, but the first
    // screen-space-camera one, since only the second test checks for an earlier find.
    if (canvas->renderMode == engine::RenderMode::WorldSpace) worldCanvas = canvas;
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceCamera && !screenCanvas)
      screenCanvas = canvas;
  }

  for (size_t i = 0; i < pools.size(); ++i) {
    // Has to be a reference: its address goes into the map, and a copy would be gone after this
    // pass of the loop.
    Pool& pool = pools[i];
    const std::string where = DebugName() + " pools[" + std::to_string(i) + "]";
    if (!pool.TemplateObj()) throw engine::SetupError(where + ": no template object");
    const std::string& key = pool.TemplateObj()->name();

    // Checked before anything is made, so a failed pool leaves neither a key nor a holder.
    engine::Canvas* canvas = nullptr;
    switch (pool.poolType) {
      case Obj:
        break;
      case UI:
        canvas = worldCanvas;
        if (!canvas)
          throw engine::SetupError(where + " \"" + key +
                                   "\": a UI pool needs a world-space canvas in scene \"" +
                                   scene().name() + "\"");
        break;
      case ScreenUI:
        canvas = screenCanvas;
        if (!canvas)
          throw engine::SetupError(
              where + " \"" + key +
              "\": a ScreenUI pool needs a screen-space-camera canvas in scene \"" +
              scene().name() + "\"");
        break;
      default:
        throw engine::SetupError(where + " \"" + key + "\": unknown pool type " +
                                 std::to_string(static_cast<int>(pool.poolType)));
    }

    // Keys are template names, so two pools with equally named templates collide. emplace keeps
    // the first entry and reports false, and the second pool is refused before its holder is
    // created.
    if (!dic.emplace(key, &pool).second)
      throw engine::SetupError(where + ": a pool for \"" + key + "\" already exists");

    engine::GameObject* holder = scene().CreateObject("Pool" + key);
    // The holder is the parent handed to the pool: it sits under the chosen canvas for the UI
    // types and under this manager for plain objects.
    if (canvas) {
      holder->transform().SetParent(&canvas->transform());
      holder->transform().SetPosition(glm::vec3(0.0f));
      holder->transform().SetLocalScale(glm::vec3(1.0f));
    } else {
      holder->transform().SetParent(&transform());
    }
    pool.Initialize(&holder->transform());
  }
}
