#pragma once
// The screen wipe: curtains of colour drop over the screen. The images below this object are
// the curtains, back first (filled images, their fill following the factor); the back ones run
// ahead of the front one, so bands of their colours lead the wipe. At factor 0 nothing is
// drawn, at 1 the front curtain covers the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TransitionEffect : public engine::Component {
 public:
  // How far each curtain behind the front one runs ahead, as a share of the wipe.
  static constexpr float kLead = 0.18f;

  float effectFactor() const { return effectFactor_; }
  // Clamped to 0..1; moves the curtains at once.
  void SetEffectFactor(float factor);

 protected:
  void Awake() override;

 private:
  void Apply();

  float effectFactor_ = 0.0f;
  std::vector<engine::Ref<engine::Image>> curtains_;
};
