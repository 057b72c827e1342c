#pragma once
// Finding components below a transform by the exact name of their object, and a few helpers
// over whole hierarchies.
//
// T may be a component type, engine::Transform or engine::GameObject (every object has one of
// each), so LFirstOrDefault<engine::Transform>(root, "Btn") finds a named child.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

class SearchUtils {
 public:
  SearchUtils() = delete;

  // The first T on `transform` or below it, depth first in hierarchy order, whose object is named
  // exactly `name`. Inactive objects (and all below them) are searched only when includeUnActive.
  template <class T>
  static T* LFirstOrDefault(engine::Transform* transform, std::string_view name,
                            bool includeUnActive = false) {
    if (!transform) {
      engine::Log::Error("SearchUtils::LFirstOrDefault: no transform to search for \"" +
                         std::string(name) + "\"");
      return nullptr;
    }
    T* found = nullptr;
    auto visit = [&](engine::GameObject& go) {
      if (go.name() != name) return true;
      found = FirstOn<T>(go);
      return found == nullptr;
    };
    Walk(transform->gameObject(), includeUnActive, visit);
    return found;
  }

  // Every T on active objects named `name`, in hierarchy order.
  template <class T>
  static std::vector<T*> LWhere(engine::Transform* transform, std::string_view name) {
    std::vector<T*> out;
    if (!transform) {
      engine::Log::Error("SearchUtils::LWhere: no transform to search for \"" + std::string(name) +
                         "\"");
      return out;
    }
    auto visit = [&](engine::GameObject& go) {
      if (go.name() == name) AllOn<T>(go, out);
      return true;
    };
    Walk(transform->gameObject(), false, visit);
    return out;
  }

  template <class T>
  static bool LAny(engine::Transform* transform, std::string_view name) {
    return LFirstOrDefault<T>(transform, name, false) != nullptr;
  }

  // Sets `layer` on every descendant, depth first, and last on the object itself.
  static void ChangeLayer(engine::Transform* transform, int layer);

  // Sets the colour "_BaseColor" of each material; an empty list logs "The Materials is Null!!!".
  static void ChangeMatsColor(const std::vector<std::shared_ptr<engine::Material>>& materials,
                              const glm::vec4& color);
  static void ChangeMatColor(engine::Material* material, const glm::vec4& color);

  // Waits the particle system's main duration (scaled time), then deactivates its object. A
  // system destroyed meanwhile is left alone.
  static engine::Routine DelayHide(engine::ParticleSystem* particle);
  // Waits `delayTime` seconds of scaled time, then calls `callback` if given. Start it on the
  // component that should own the wait: host->StartCoroutine(SearchUtils::DelayFunc(1, fn)).
  static engine::Routine DelayFunc(float delayTime, std::function<void()> callback);

 private:
  // Pre-order walk; visit returns false to stop. Destroyed objects are passed over.
  template <class Visit>
  static bool Walk(engine::GameObject& go, bool includeInactive, Visit& visit) {
    if (go.isDestroyed()) return true;
    if (!includeInactive && !go.activeInHierarchy()) return true;
    if (!visit(go)) return false;
    for (engine::Transform* child : go.transform().children())
      if (!Walk(child->gameObject(), includeInactive, visit)) return false;
    return true;
  }

  template <class T>
  static T* FirstOn(engine::GameObject& go) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return &go;
    else if constexpr (std::is_same_v<T, engine::Transform>)
      return &go.transform();
    else
      return go.GetComponent<T>();
  }
  template <class T>
  static void AllOn(engine::GameObject& go, std::vector<T*>& out) {
    if constexpr (std::is_same_v<T, engine::GameObject> || std::is_same_v<T, engine::Transform>) {
      out.push_back(FirstOn<T>(go));
    } else {
      auto all = go.GetComponents<T>();
      out.insert(out.end(), all.begin(), all.end());
    }
  }
};
