/*
 * Pushes the two stored colours into the trail's gradient when the component wakes and again after
 * each setter call, so changing a field directly does not recolour the trail until the next push.
 */
#include "services/TrailRender.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void TrailRender::Awake() {
  tr.reset(GetComponent<engine::TrailRenderer>());
  if (!tr) {
    engine::Log::Error(DebugName() + ": no TrailRenderer on the object");
    return;
  }
  tr->SetMaterial(std::make_shared<engine::Material>("Sprites/Default"));
  SetGradient();
}

void TrailRender::StartColor(const glm::vec4& color) {
  startColor = color;
  SetGradient();
}

void TrailRender::EndColor(const glm::vec4& color) {
  endColor = color;
  SetGradient();
}

void TrailRender::SetGradient() {
  // A colour set before Awake is only stored; the call in Awake applies it.
  if (!tr) return;
  // Opacity comes from the second list alone: 1 at the object, 0 at the tail.
  tr->colorGradient.SetKeys({{glm::vec3(startColor), 0.0f}, {glm::vec3(endColor), 1.0f}},
                            {{1.0f, 0.0f}, {0.0f, 1.0f}});
}

void TrailRender::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "startColor", startColor);
  engine::Visit(v, "endColor", endColor);
}
