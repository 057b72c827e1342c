/*
 * Builds tweens that animate a Transform's position, scale or rotation. The public functions pick
 * a property and pass it to a private builder: Vec, Axis and Quat go through Tweens::To, while
 * Punch, Shake, Path and Jump make a driver and hand it to the TweenManager through Drive. Both
 * routes read and write the transform through a pair of closures and end in Targeted, which sets
 * the transform as the tween's target. The closures hold a bare pointer, so the transform must
 * still exist whenever they run.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/PathDriver.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Which transform property a tween reads and writes.
enum class Prop { Position, LocalPosition, LocalScale, Euler, LocalEuler };

// GetVec and SetVec must agree on every Prop, since a tween reads its start through one and writes
// its steps through the other. A new property needs a case in both.
glm::vec3 GetVec(const Transform& t, Prop p) {
  switch (p) {
    case Prop::Position:
      return t.position();
    case Prop::LocalPosition:
      return t.localPosition();
    case Prop::LocalScale:
      return t.localScale();
    case Prop::Euler:
      return t.eulerAngles();
    case Prop::LocalEuler:
      return t.localEulerAngles();
  }
  // Reached only by a value outside the enum.
  return glm::vec3(0.0f);
}

void SetVec(Transform& t, Prop p, const glm::vec3& v) {
  switch (p) {
    case Prop::Position:
      t.SetPosition(v);
      break;
    case Prop::LocalPosition:
      t.SetLocalPosition(v);
      break;
    case Prop::LocalScale:
      t.SetLocalScale(v);
      break;
    case Prop::Euler:
      t.SetEulerAngles(v);
      break;
    case Prop::LocalEuler:
      t.SetLocalEulerAngles(v);
      break;
  }
}

// Takes the tween by value and returns it, so a builder can wrap its whole result in one
// expression.
Tween Targeted(Tween tween, Transform& t) {
  tween.SetTarget(&t);
  return tween;
}

Tween Vec(Transform& t, Prop p, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return Targeted(Tweens::To([tr, p] { return GetVec(*tr, p); },
                             [tr, p](glm::vec3 v) { SetVec(*tr, p, v); }, end, duration),
                  t);
}

// One axis; the others are read fresh at every step so that other tweens may move them.
Tween Axis(Transform& t, Prop p, int axis, float end, float duration) {
  Transform* tr = &t;
  return Targeted(Tweens::To([tr, p, axis] { return GetVec(*tr, p)[axis]; },
                             [tr, p, axis](float x) {
                               // Only the one component is replaced: with axis 1, a current value
                               // of (1, 2, 3) and x = 5, the transform gets (1, 5, 3). Writing
                               // back a vector saved at the start would undo what tweens on the
                               // other axes have done since.
                               glm::vec3 v = GetVec(*tr, p);
                               v[axis] = x;
                               SetVec(*tr, p, v);
                             },
                             end, duration),
                  t);
}

// Tweens the orientation as a quaternion instead of three separate angles, so whole turns in the
// end value are lost.
Tween Quat(Transform& t, bool local, const glm::quat& end, float duration) {
  Transform* tr = &t;
  if (local)
    return Targeted(Tweens::To([tr] { return tr->localRotation(); },
                               [tr](glm::quat q) { tr->SetLocalRotation(q); }, end, duration),
                    t);
  return Targeted(Tweens::To([tr] { return tr->rotation(); },
                             [tr](glm::quat q) { tr->SetRotation(q); }, end, duration),
                  t);
}

// The manager takes ownership of the driver. With `linear` set, progress reaches the driver
// unbent; otherwise the tween keeps the ease it was created with. The caller can still set another
// ease on the returned tween.
Tween Drive(Transform& t, std::unique_ptr<TweenDriver> driver, float duration, bool linear) {
  Tween tween = TweenManager::Instance().Create(std::move(driver), duration);
  if (linear) tween.SetEase(Ease::Linear);
  return Targeted(tween, t);
}

// The duration is used twice, by the driver to turn swings per second into a count and by the
// tween as its length. Both must be the same number for vibrato to hold. The ease is linear
// because the driver fades and spaces the swings itself.
Tween Punch(Transform& t, Prop p, const glm::vec3& punch, float duration, int vibrato,
            float elasticity) {
  Transform* tr = &t;
  return Drive(t,
               std::make_unique<PunchDriver>([tr, p] { return GetVec(*tr, p); },
                                             [tr, p](glm::vec3 v) { SetVec(*tr, p, v); }, punch,
                                             duration, vibrato, elasticity),
               duration, true);
}

// The random offsets are drawn during this call, so the order in which shakes are created decides
// which random numbers each one gets. As with Punch, the driver and the tween need the same
// duration, and the driver does its own fading.
Tween Shake(Transform& t, Prop p, float duration, const glm::vec3& strength, int vibrato,
            float randomness, bool fadeOut) {
  Transform* tr = &t;
  return Drive(t,
               std::make_unique<ShakeDriver>([tr, p] { return GetVec(*tr, p); },
                                             [tr, p](glm::vec3 v) { SetVec(*tr, p, v); }, strength,
                                             duration, vibrato, randomness, fadeOut),
               duration, true);
}

// The transform's current value isn't needed among the waypoints, because the driver puts it in
// front of them when the tween starts. An ease changes the speed along the path but not its shape.
Tween Path(Transform& t, Prop p, std::vector<glm::vec3> waypoints, float duration, PathType type,
           int resolution) {
  Transform* tr = &t;
  return Drive(t,
               std::make_unique<PathDriver>([tr, p] { return GetVec(*tr, p); },
                                            [tr, p](glm::vec3 v) { SetVec(*tr, p, v); },
                                            std::move(waypoints), type, resolution),
               duration, false);
}

// The hop is added to the Y component of the chosen property, so it follows world Y for Position
// and the parent's Y for LocalPosition.
Tween Jump(Transform& t, Prop p, const glm::vec3& end, float power, int jumps, float duration) {
  Transform* tr = &t;
  return Drive(
      t,
      std::make_unique<JumpDriver>([tr, p] { return GetVec(*tr, p); },
                                   [tr, p](glm::vec3 v) { SetVec(*tr, p, v); }, end, power, jumps),
      duration, false);
}

}  // namespace

Tween DOMove(Transform& t, const glm::vec3& end, float duration) {
  return Vec(t, Prop::Position, end, duration);
}
// The number passed to Axis indexes the vector: 0 is X, 1 is Y and 2 is Z. Because each step
// rewrites just that component, DOMoveX and DOMoveY can run on one transform together with
// different lengths and eases.
Tween DOMoveX(Transform& t, float end, float duration) {
  return Axis(t, Prop::Position, 0, end, duration);
}
Tween DOMoveY(Transform& t, float end, float duration) {
  return Axis(t, Prop::Position, 1, end, duration);
}
Tween DOMoveZ(Transform& t, float end, float duration) {
  return Axis(t, Prop::Position, 2, end, duration);
}
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration) {
  return Vec(t, Prop::LocalPosition, end, duration);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) {
  return Axis(t, Prop::LocalPosition, 0, end, duration);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
  return Axis(t, Prop::LocalPosition, 1, end, duration);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration) {
  return Axis(t, Prop::LocalPosition, 2, end, duration);
}

Tween DOScale(Transform& t, const glm::vec3& end, float duration) {
  return Vec(t, Prop::LocalScale, end, duration);
}
// One number scales all three axes to the same end value, whatever their proportions were at the
// start.
Tween DOScale(Transform& t, float end, float duration) {
  return Vec(t, Prop::LocalScale, glm::vec3(end), duration);
}
Tween DOScaleX(Transform& t, float end, float duration) {
  return Axis(t, Prop::LocalScale, 0, end, duration);
}
Tween DOScaleY(Transform& t, float end, float duration) {
  return Axis(t, Prop::LocalScale, 1, end, duration);
}
Tween DOScaleZ(Transform& t, float end, float duration) {
  return Axis(t, Prop::LocalScale, 2, end, duration);
}

// FastBeyond360 tweens the angles as plain numbers, so going from 0 to 360 about Y sweeps a full
// turn. The other modes go through a quaternion, where 360 degrees is the same orientation as 0
// and the tween ends as it began.
Tween DORotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return Vec(t, Prop::Euler, euler, duration);
  return Quat(t, false, QuatFromEulerDegrees(euler), duration);
}
// The same choice between angles and quaternion, relative to the parent.
Tween DOLocalRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return Vec(t, Prop::LocalEuler, euler, duration);
  return Quat(t, true, QuatFromEulerDegrees(euler), duration);
}
Tween DORotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  return Quat(t, false, end, duration);
}
Tween DOLocalRotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  return Quat(t, true, end, duration);
}

// Punches and shakes work on local properties, so a moving parent carries the object along while
// it swings.
Tween DOPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
  return Punch(t, Prop::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                   float elasticity) {
  return Punch(t, Prop::LocalScale, punch, duration, vibrato, elasticity);
}
// The punch is added to the Euler angles component by component, not combined as a rotation.
Tween DOPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
  return Punch(t, Prop::LocalEuler, punch, duration, vibrato, elasticity);
}

Tween DOShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
  return Shake(t, Prop::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
// A single strength applies to Z as well, so the object also moves in depth. For a shake within
// the XY plane use the vector form with Z at 0.
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(t, Prop::LocalPosition, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
// Strength is per angle: (0, 0, 10) shakes only the Z angle, by at most 10 either way.
Tween DOShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
  return Shake(t, Prop::LocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(t, Prop::LocalEuler, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                   float randomness, bool fadeOut) {
  return Shake(t, Prop::LocalScale, duration, strength, vibrato, randomness, fadeOut);
}
// Offsets are added to the scale, not multiplied: strength 0.2 on a scale of 1 keeps each axis
// between 0.8 and 1.2.
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
  return Shake(t, Prop::LocalScale, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// The resolution matters only for a curved path with two or more waypoints; anything else is
// followed in straight lines.
Tween DOPath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type,
             int resolution) {
  return Path(t, Prop::Position, std::move(waypoints), duration, type, resolution);
}
Tween DOLocalPath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type,
                  int resolution) {
  return Path(t, Prop::LocalPosition, std::move(waypoints), duration, type, resolution);
}

// `end` is where the last hop lands, and `power` is added on top of the straight line to it, so a
// jump to a higher point rises above both ends' connecting line.
Tween DOJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
  return Jump(t, Prop::Position, end, power, jumps, duration);
}
Tween DOLocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
  return Jump(t, Prop::LocalPosition, end, power, jumps, duration);
}

}  // namespace engine
