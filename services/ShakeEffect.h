#pragma once
// Shakes cameras while enabled: from `delay` to `delay + duration` of its own clock (which
// starts again each time it is enabled) each listed camera is offset by a random vector, scaled
// by the strength and the curve, just before it renders and put back just after.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "services/ShakeSpace.h"

class ShakeEffect : public engine::Component {
 public:
  // The settings and the state of one shake.
  class CameraShake {
   public:
    CameraShake();

    bool enabled = true;
    bool useMainCamera = true;
    std::vector<engine::Ref<engine::Camera>> cameras;
    float delay = 0.0f;  // seconds
    float duration = 1.0f;
    ShakeSpace shakeSpace = ShakeSpace::Screen;
    glm::vec3 shakeStrength{0.1f};
    engine::AnimationCurve shakeCurve;
    float shakesDelay = 0.0f;  // seconds between new offsets; 0: every frame
    bool isShaking = false;
    // Each shaken camera with its position before it rendered.
    std::vector<std::pair<engine::Ref<engine::Camera>, glm::vec3>> camerasPreRenderPosition;
    glm::vec3 shakeVector{0.0f};
    float delaysTimer = 0.0f;
    bool editorPreview = false;

    void animate(float t);
    void StartShake();
    void StopShake();
    void FetchCameras();

    void Reflect(engine::FieldVisitor& v);

    // The shakes that are running, and whether the render callbacks are hooked.
    inline static std::vector<CameraShake*> shakes;
    inline static bool hooked = false;

   private:
    static void PreRender(engine::Camera& camera);
    static void PostRender(engine::Camera& camera);
    glm::vec3* StoredPosition(const engine::Camera& camera);
  };

  inline static bool GlobalDisableCameraShake = false;
  inline static bool GlobalDisableLights = false;
  inline static float GLOBAL_CAMERA_SHAKE_MULTIPLIER = 1.0f;
  inline static int CHECK_EVERY_N_FRAME = 1;
  inline static int GlobalStartFrameOffset = 0;

  CameraShake cameraShake;
  float time = 0.0f;  // seconds since enabled
  int startFrameOffset = 0;

  void Animate(float t);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
};
