/*
 * Builds tweens over camera fields from a getter, a setter, an end value and a duration. The
 * closures hold a Ref rather than a plain reference, and test it on each call, because a tween can
 * outlast the object it drives. Each tween also gets that object as its target.
 */
#include "engine/camera/CameraTweens.h"

#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

template <class Owner, class V>
Tween FieldTween(Owner& owner, V Owner::*field, float end, float duration) {
  Ref<Owner> ref(&owner);
  // With the object gone the getter yields a zero value and the setter does nothing.
  Tween t = Tweens::To([ref, field] { return ref ? (*ref).*field : V{}; },
                       [ref, field](V v) {
                         if (ref) (*ref).*field = v;
                       },
                       end, duration);
  t.SetTarget(&owner);
  return t;
}

// Separate from FieldTween because the field sits one level down, inside the camera's `lens`,
// where a member pointer of VirtualCamera itself cannot reach.
template <class F>
Tween LensTween(VirtualCamera& camera, F LensSettings::*field, float end, float duration) {
  Ref<VirtualCamera> ref(&camera);
  Tween t = Tweens::To([ref, field] { return ref ? ref->lens.*field : F{}; },
                       [ref, field](F v) {
                         if (ref) ref->lens.*field = v;
                       },
                       end, duration);
  t.SetTarget(&camera);
  return t;
}

}  // namespace

Tween DOFieldOfView(VirtualCamera& camera, float end, float duration) {
  return LensTween(camera, &LensSettings::fieldOfView, end, duration);
}
Tween DONearClipPlane(VirtualCamera& camera, float end, float duration) {
  return LensTween(camera, &LensSettings::nearClipPlane, end, duration);
}
Tween DOOrthoSize(VirtualCamera& camera, float end, float duration) {
  return LensTween(camera, &LensSettings::orthographicSize, end, duration);
}

// Written out in full because the helpers above take a float end value and this one is a vector.
Tween DOTrackedObjectOffset(FramingTransposer& body, const glm::vec3& end, float duration) {
  Ref<FramingTransposer> ref(&body);
  Tween t = Tweens::To([ref] { return ref ? ref->trackedObjectOffset : glm::vec3(0.0f); },
                       [ref](glm::vec3 v) {
                         if (ref) ref->trackedObjectOffset = v;
                       },
                       end, duration);
  t.SetTarget(&body);
  return t;
}

Tween DOFieldOfView(Camera& camera, float end, float duration) {
  return FieldTween(camera, &Camera::fieldOfView, end, duration);
}

}  // namespace engine
