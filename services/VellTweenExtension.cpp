/*
 * Each call finds or adds the driver for one kind of value on the object, passes it the target and
 * duration, and returns it already started. An object keeps one driver per kind, so a new call of
 * the same kind takes over from a running one, while different kinds, such as scale and colour,
 * run side by side. The drivers then move themselves in their own updates.
 */
#include "services/VellTweenExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The old completion action is dropped before the new start, so the action of an interrupted run
// does not fire when the new run lands. A caller therefore has to attach its own action after the
// call, on the returned driver, and again for every start.
template <class D>
D& DriverOn(engine::GameObject& go) {
  D* driver = go.GetComponent<D>();
  if (!driver) driver = go.AddComponent<D>();
  driver->ClearCompleteAction();
  return *driver;
}

}  // namespace

VellTweenScaleDriver* VellTweenExtension::VellTweenDoScale(engine::Transform& t, const glm::vec3& target,
                                                           float duration) {
  auto& d = DriverOn<VellTweenScaleDriver>(t.gameObject());
  // The rate is taken from the scale at this moment, so interrupting a run continues from wherever
  // it had got to, without a jump.
  d.StartTween(target, duration);
  return &d;
}

VellTweenColorDriver* VellTweenExtension::VellTweenDoColor(engine::Image& image, const glm::vec4& target,
                                                           float duration) {
  auto& d = DriverOn<VellTweenColorDriver>(image.gameObject());
  // The image must be set before StartTween, which reads its colour as the starting point; it also
  // spares the driver its own lookup.
  d._image = &image;
  d.StartTween(target, duration);
  return &d;
}

// Fades share the driver of the colour changes. A fade started during a colour change ends that
// change, and red, green and blue stay at the values they had reached.
VellTweenColorDriver* VellTweenExtension::VellTweenDoFade(engine::Image& image, float alpha, float duration) {
  auto& d = DriverOn<VellTweenColorDriver>(image.gameObject());
  d._image = &image;
  d.StartFade(alpha, duration);
  return &d;
}

VellTweenPositionDriver* VellTweenExtension::VellTweenDoMove(engine::Transform& t, const glm::vec3& target,
                                                             float duration) {
  auto& d = DriverOn<VellTweenPositionDriver>(t.gameObject());
  // World and local moves share one driver, and the last argument picks the space. Starting one
  // while the other runs replaces it.
  d.StartTween(target, duration, false);
  return &d;
}

VellTweenPositionDriver* VellTweenExtension::VellTweenDoLocalMove(engine::Transform& t, const glm::vec3& target,
                                                                  float duration) {
  auto& d = DriverOn<VellTweenPositionDriver>(t.gameObject());
  d.StartTween(target, duration, true);
  return &d;
}

VellTweenAnchorPosDriver* VellTweenExtension::VellTweenDoAnchorMove(engine::RectTransform& rect,
                                                                    const glm::vec2& target, float duration) {
  auto& d = DriverOn<VellTweenAnchorPosDriver>(rect.gameObject());
  // Set first for the same reason as the image above: the start position is read from it.
  d._rectTransform = &rect;
  d.StartTween(target, duration);
  return &d;
}

// The y held here is the one at the time of the call. Since both axis moves use one driver, a Y
// move started right after an X move replaces it: from (0, 0), X to 100 and then Y to 50 in the
// same frame ends at (0, 50).
VellTweenAnchorPosDriver* VellTweenExtension::VellTweenDoAnchorMoveX(engine::RectTransform& rect, float x,
                                                                     float duration) {
  return VellTweenDoAnchorMove(rect, {x, rect.anchoredPosition().y}, duration);
}

VellTweenAnchorPosDriver* VellTweenExtension::VellTweenDoAnchorMoveY(engine::RectTransform& rect, float y,
                                                                     float duration) {
  return VellTweenDoAnchorMove(rect, {rect.anchoredPosition().x, y}, duration);
}

// Common path of the six single-axis rotations. It replaces one angle of the present triple, so
// from (10, 20, 30) with axis 1 and value 90 the target is (10, 90, 30) and only y gets a rate.
// The axis indexes the vector and must be 0, 1 or 2.
VellTweenRotationDriver* VellTweenExtension::EulerAxis(engine::Transform& t, int axis, float value,
                                                       float duration, bool isLocal) {
  auto& d = DriverOn<VellTweenRotationDriver>(t.gameObject());
  // The angles are read in the same space the run will use; mixing spaces would give the other two
  // axes a distance to turn as well.
  glm::vec3 target = d.CurrentEuler(isLocal);
  target[axis] = value;
  d.StartTween(target, duration, isLocal);
  return &d;
}

VellTweenRotationDriver* VellTweenExtension::VellTweenDoEuler(engine::Transform& t, const glm::vec3& target,
                                                              float duration) {
  auto& d = DriverOn<VellTweenRotationDriver>(t.gameObject());
  // All rotation calls, whole or single-axis, world or local, end up on one driver, so the latest
  // one decides the target of all three angles.
  d.StartTween(target, duration, false);
  return &d;
}

VellTweenRotationDriver* VellTweenExtension::VellTweenDoEulerX(engine::Transform& t, float x, float duration) {
  return EulerAxis(t, 0, x, duration, false);
}
VellTweenRotationDriver* VellTweenExtension::VellTweenDoEulerY(engine::Transform& t, float y, float duration) {
  return EulerAxis(t, 1, y, duration, false);
}
VellTweenRotationDriver* VellTweenExtension::VellTweenDoEulerZ(engine::Transform& t, float z, float duration) {
  return EulerAxis(t, 2, z, duration, false);
}

VellTweenRotationDriver* VellTweenExtension::VellTweenDoLocalEuler(engine::Transform& t, const glm::vec3& target,
                                                                   float duration) {
  auto& d = DriverOn<VellTweenRotationDriver>(t.gameObject());
  d.StartTween(target, duration, true);
  return &d;
}

VellTweenRotationDriver* VellTweenExtension::VellTweenDoLocalEulerX(engine::Transform& t, float x,
                                                                    float duration) {
  return EulerAxis(t, 0, x, duration, true);
}
VellTweenRotationDriver* VellTweenExtension::VellTweenDoLocalEulerY(engine::Transform& t, float y,
                                                                    float duration) {
  return EulerAxis(t, 1, y, duration, true);
}
VellTweenRotationDriver* VellTweenExtension::VellTweenDoLocalEulerZ(engine::Transform& t, float z,
                                                                    float duration) {
  return EulerAxis(t, 2, z, duration, true);
}
