/*
 * Moves cameras just for the time they render, so code that runs outside rendering sees them where
 * they stood. Update advances the clock and animate draws a random shakeVector; the static
 * PreRender and PostRender callbacks then apply and undo it for each shake in the shared list. A
 * camera takes part only if FetchCameras has given it an entry in camerasPreRenderPosition.
 */
#include "services/ShakeEffect.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

ShakeEffect::CameraShake::CameraShake()
    : shakeCurve(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)) {}

void ShakeEffect::CameraShake::animate(float t) {
  if (t >= delay + duration) {
    if (isShaking) StopShake();
    return;
  }
  if (t < delay) return;
  if (!isShaking) StartShake();
  const float total = delay + duration;
  // Progress counts the delay too: with delay 1 and duration 3 the shake begins at t = 1 with
  // progress 0.25, where the default curve gives 0.75.
  const float progress = std::clamp(total > 0.0f ? t / total : 1.0f, 0.0f, 1.0f);
  // Until the next step is due the previous shakeVector stays in force. Left-over time is carried
  // on: with shakesDelay 0.1, a first frame of 0.25 s draws one new vector and leaves 0.05 in the
  // timer.
  if (shakesDelay > 0.0f) {
    delaysTimer += engine::Time::deltaTime();
    if (delaysTimer < shakesDelay) return;
    while (delaysTimer >= shakesDelay) delaysTimer -= shakesDelay;
  }
  const float r1 = engine::Random::value();
  const float r2 = engine::Random::value();
  const float r3 = engine::Random::value();
  const float r4 = engine::Random::value();
  // One random sign is shared by the three axes, so they flip together.
  const float sign = r4 > 0.5f ? -1.0f : 1.0f;
  shakeVector = glm::vec3(r1 * shakeStrength.x, r2 * shakeStrength.y, r3 * shakeStrength.z) * sign *
                shakeCurve.Evaluate(progress);
}

void ShakeEffect::CameraShake::StartShake() {
  // Leaving the list first prevents a double entry, with which PreRender would overwrite the
  // stored position by the shifted one and PostRender could not put the camera back.
  StopShake();
  isShaking = true;
  shakes.push_back(this);
  // The callbacks are added once for all shakes and stay hooked; with an empty list they do
  // nothing.
  if (!hooked) {
    engine::Camera::onPreRender().Add(&PreRender);
    engine::Camera::onPostRender().Add(&PostRender);
    hooked = true;
  }
}

void ShakeEffect::CameraShake::StopShake() {
  isShaking = false;
  shakeVector = glm::vec3(0.0f);
  shakes.erase(std::remove(shakes.begin(), shakes.end(), this), shakes.end());
}

void ShakeEffect::CameraShake::FetchCameras() {
  camerasPreRenderPosition.clear();
  cameras.clear();
  if (useMainCamera)
    if (engine::Camera* main = engine::Camera::main()) cameras.emplace_back(main);
  for (const auto& c : cameras)
    if (c && !StoredPosition(*c)) camerasPreRenderPosition.emplace_back(c, glm::vec3(0.0f));
}

glm::vec3* ShakeEffect::CameraShake::StoredPosition(const engine::Camera& camera) {
  for (auto& [c, position] : camerasPreRenderPosition)
    if (c.get() == &camera) return &position;
  return nullptr;
}

void ShakeEffect::CameraShake::PreRender(engine::Camera& camera) {
  for (CameraShake* s : shakes) {
    glm::vec3* stored = s->StoredPosition(camera);
    if (!stored) continue;
    engine::Transform& t = camera.transform();
    *stored = t.position();
    // The position is stored before this test because PostRender writes it back even while the
    // game is paused, and an old value would move the camera.
    if (engine::Time::timeScale() <= 0.0f) continue;
    const glm::vec3 offset =
        s->shakeSpace == ShakeSpace::World ? s->shakeVector : t.rotation() * s->shakeVector;
    t.SetPosition(*stored + offset);
  }
}

// With offsets 1 and 2 on a camera at 0, the first shake stores 0 and the second stores 1; going
// backwards writes 1, then 0.
void ShakeEffect::CameraShake::PostRender(engine::Camera& camera) {
  // Last offset first, so that two shakes of one camera leave it where it stood.
  for (auto it = shakes.rbegin(); it != shakes.rend(); ++it)
    if (glm::vec3* stored = (*it)->StoredPosition(camera)) camera.transform().SetPosition(*stored);
}

void ShakeEffect::CameraShake::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "enabled", enabled);
  engine::Visit(v, "useMainCamera", useMainCamera);
  engine::Visit(v, "cameras", cameras);
  engine::Visit(v, "delay", delay);
  engine::Visit(v, "duration", duration);
  engine::Visit(v, "shakeSpace", shakeSpace);
  engine::Visit(v, "shakeStrength", shakeStrength);
  engine::Visit(v, "shakeCurve", shakeCurve);
  engine::Visit(v, "shakesDelay", shakesDelay);
  engine::Visit(v, "editorPreview", editorPreview);
}

void ShakeEffect::Awake() {
  if (cameraShake.enabled) cameraShake.FetchCameras();
  startFrameOffset = GlobalStartFrameOffset++;
  cameraShake.enabled = true;
}

void ShakeEffect::OnDisable() {
  time = 0.0f;
  if (cameraShake.enabled) cameraShake.StopShake();
}

void ShakeEffect::OnDestroy() {
  // The running list must never hold a shake that is gone.
  cameraShake.StopShake();
}

void ShakeEffect::Update() {
  time += engine::Time::deltaTime();
  Animate(time);
}

void ShakeEffect::Animate(float t) {
  if (!cameraShake.enabled || GlobalDisableCameraShake) return;
  cameraShake.animate(t);
}

void ShakeEffect::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "cameraShake", cameraShake);
}
