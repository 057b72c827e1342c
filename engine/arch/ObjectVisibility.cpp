/*
 * Switches an object's own active flag; the component and transform overloads reach it through
 * their game object.
 */
#include "engine/arch/ObjectVisibility.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetupError.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

GameObject& Require(GameObject* object, const char* what) {
  if (!object) throw SetupError(std::string(what) + ": no object given");
  return *object;
}

}  // namespace

void Show(GameObject* object) {
  Require(object, "Show").SetActive(true);
}
void Hide(GameObject* object) {
  Require(object, "Hide").SetActive(false);
}
void Show(Component* component) {
  // Both branches have type GameObject*, so this calls the first overload, and a null component
  // ends in the same SetupError instead of being dereferenced.
  Show(component ? &component->gameObject() : nullptr);
}
void Hide(Component* component) {
  Hide(component ? &component->gameObject() : nullptr);
}
void Show(Transform* transform) {
  Show(transform ? &transform->gameObject() : nullptr);
}
void Hide(Transform* transform) {
  Hide(transform ? &transform->gameObject() : nullptr);
}

}  // namespace engine
