#pragma once
// Developer aid: the scaled seconds since its first frame, in whole seconds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class CurrentTime : public engine::Component {
 public:
  engine::Ref<engine::Text> CurrrentTimeText;
  float time = 0.0f;

 protected:
  void Start() override { CurrrentTimeText.reset(GetComponent<engine::Text>()); }
  void Update() override;
};
