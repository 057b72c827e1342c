#pragma once
// Tweens of lenses and framing. Each targets the component it changes, so Tweens::Kill finds
// it and it dies quietly with the component's object.
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class FramingTransposer;
class VirtualCamera;

Tween DOFieldOfView(VirtualCamera& camera, float end, float duration);
Tween DONearClipPlane(VirtualCamera& camera, float end, float duration);
Tween DOOrthoSize(VirtualCamera& camera, float end, float duration);
Tween DOTrackedObjectOffset(FramingTransposer& body, const glm::vec3& end, float duration);
// A real camera's lens, for cameras that no brain drives.
Tween DOFieldOfView(Camera& camera, float end, float duration);

}  // namespace engine
