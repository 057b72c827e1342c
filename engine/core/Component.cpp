/*
 * Forwards a component's requests to its game object, scene and the runtime's scheduler. The
 * transform, scene and name accessors need an attached game object, while DebugName and
 * isActiveAndEnabled also work on a detached component.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return *gameObject_->scene(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already changed when the scene is told; a detached component only records it.
  if (gameObject_) gameObject_->scene()->OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !isDestroyed();
}

std::string Component::TypeName() const { return DemangledName(typeid(*this)); }

std::string Component::DebugName() const {
  return (gameObject_ ? gameObject_->Path() : std::string("<detached>")) + " (" + TypeName() + ")";
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The component is passed as owner, which is how StopAllCoroutines finds its routines later.
  return Runtime::Current().scheduler().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
  // Stopping does nothing when there is no current runtime, so it can be called during teardown.
  if (auto* rt = Runtime::TryCurrent()) rt->scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (auto* rt = Runtime::TryCurrent()) rt->scheduler().StopAllOf(this);
}

}  // namespace engine
