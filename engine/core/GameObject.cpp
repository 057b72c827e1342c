/*
 * Keeps a cached hierarchy-wide active flag in step with each object's own flag, and reports
 * activation changes and added components to the owning scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const { return activeInHierarchy_ && !isDestroyed(); }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* p = transform_.parent();
  // Reads the parent's cached flag, so a parent must be refreshed before its children; the
  // recursion below keeps that order.
  activeInHierarchy_ = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  for (Transform* c : transform_.children()) c->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Taken before the flags change, because the scene is told the earlier state.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  scene_->OnSetActive(*this, was);
}

std::string GameObject::Path() const {
  std::string path;
  for (const Transform* t = &transform_; t; t = t->parent()) path = "/" + t->gameObject().name() + path;
  return path;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before the scene is notified, since the component's lookups go through this pointer.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->OnComponentAdded(*raw);
  return raw;
}

}  // namespace engine
