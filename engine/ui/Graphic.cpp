/*
 * Keeps the material in step with its library key and computes the fading tint. A fade is stored
 * as two colours, a start time and a length, and its current value is worked out on request, so
 * nothing has to run per frame.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
double Now() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->time().unscaledTime : 0.0;
}
}  // namespace

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Without this, a graphic whose material was set to null would still be written out under the
  // old key, since Reflect refreshes the key only from a material that is set.
  materialKey_.clear();
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

glm::vec4 Graphic::tintColor() const {
  if (fadeDuration_ <= 0.0f) return tintTo_;
  float t = static_cast<float>((Now() - fadeStart_) / fadeDuration_);
  return glm::mix(tintFrom_, tintTo_, std::clamp(t, 0.0f, 1.0f));
}

void Graphic::CrossFadeColor(const glm::vec4& target, float duration, bool useAlpha) {
  // The new fade starts from the tint as it is now, so interrupting one causes no jump: halfway
  // from 1 to 0 it goes on from 0.5.
  glm::vec4 now = tintColor();
  glm::vec4 to = target;
  if (!useAlpha) to.a = now.a;
  if (to == tintTo_ && (fadeDuration_ <= 0.0f || now == tintTo_)) return;
  tintFrom_ = now;
  tintTo_ = to;
  fadeStart_ = Now();
  fadeDuration_ = std::max(duration, 0.0f);
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
  // Built on the target, not the current tint, so a colour fade under way still ends at its
  // colour.
  glm::vec4 target = tintTo_;
  target.a = alpha;
  CrossFadeColor(target, duration, true);
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
  const RectTransform* rect = rectTransform();
  return rect &&
         RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void Graphic::Reflect(FieldVisitor& v) {
  // Readers change the key, writers and copiers read it: keep both sides in step.
  if (material_) materialKey_ = MaterialLibrary::Global().KeyOf(material_);
  std::string before = materialKey_;
  Visit(v, "color", color);
  Visit(v, "raycastTarget", raycastTarget);
  Visit(v, "material", materialKey_);
  // Only a key that the visitor changed is resolved, so a material set in code survives a visit
  // that merely reads the fields.
  if (materialKey_ != before) {
    material_ = MaterialLibrary::Global().Resolve(materialKey_);
    if (!material_ && !materialKey_.empty())
      Log::Error(DebugName() + ": material \"" + materialKey_ +
                 "\" is not in the material library");
  }
}

}  // namespace engine
