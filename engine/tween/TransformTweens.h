#pragma once
// Tweens of a transform. Each sets the transform as its target, so Tweens::Kill(&transform) and
// Tweens::IsTweening(&transform) find it, and it dies quietly with the transform's object.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

Tween DOMove(Transform& t, const glm::vec3& end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);

// Local scale.
Tween DOScale(Transform& t, const glm::vec3& end, float duration);
Tween DOScale(Transform& t, float end, float duration);
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);

// Euler angles in degrees. Fast turns the short way; FastBeyond360 runs the angles from the
// current ones (each in [0, 360)) to the given ones, whole turns included.
Tween DORotate(Transform& t, const glm::vec3& euler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, const glm::vec3& euler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& t, const glm::quat& end, float duration);
Tween DOLocalRotateQuaternion(Transform& t, const glm::quat& end, float duration);

// Punches swing the local value by `punch` and back to the start; linear unless given an ease.
Tween DOPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
// In Euler degrees.
Tween DOPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Shakes jitter the local value by up to `strength` per axis and settle on the start; linear
// unless given an ease. The offsets are drawn from engine::Random when the shake is made.
Tween DOShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

// From the position at the start through the waypoints, at constant speed. A curved path is
// sampled `resolution` times per segment.
Tween DOPath(Transform& t, std::vector<glm::vec3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Transform& t, std::vector<glm::vec3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

// To world position `end` in `jumps` hops of `power` height.
Tween DOJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);
Tween DOLocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);

}  // namespace engine
