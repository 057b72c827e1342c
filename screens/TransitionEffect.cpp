/*
 * Draws a screen wipe by filling the curtain images on its direct children, which Awake collects
 * in child order. SetEffectFactor stores the progress, held between 0 and 1, and Apply turns it
 * into a fill for each curtain; a factor set before Awake is kept and drawn then.
 */
#include "screens/TransitionEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void TransitionEffect::Awake() {
  for (engine::Transform* child : transform().children())
    if (auto* curtain = child->gameObject().GetComponent<engine::Image>()) {
      if (curtain->type != engine::Image::Type::Filled)
        engine::Log::Warning(DebugName() + ": the curtain " + child->gameObject().name() +
                             " is not a filled image; it shows whole once the wipe starts");
      curtains_.emplace_back(curtain);
    }
  if (curtains_.empty()) engine::Log::Warning(DebugName() + ": the screen wipe has no curtains below it to draw");
  Apply();
}

void TransitionEffect::SetEffectFactor(float factor) {
  effectFactor_ = std::clamp(factor, 0.0f, 1.0f);
  Apply();
}

void TransitionEffect::Apply() {
  const size_t count = curtains_.size();
  for (size_t i = 0; i < count; ++i) {
    engine::Image* curtain = curtains_[i].get();
    if (!curtain) continue;
    // The last curtain fills exactly with the factor. If kLead were 0.2, three curtains at factor
    // 0.5 would stand at 0.7, 0.6 and 0.5.
    const float ahead = 1.0f + kLead * static_cast<float>(count - 1 - i);
    curtain->fillAmount = std::min(effectFactor_ * ahead, 1.0f);
    // Nothing to draw while the screen is clear.
    curtain->gameObject().SetActive(curtain->fillAmount > 0.0f);
  }
}
