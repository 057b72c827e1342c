#pragma once
// Developer aid: frames a second and the scaled game time, refreshed every `updateTimeT`
// seconds of real time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class FPS : public engine::Component {
 public:
  engine::Ref<engine::Text> fpsText;
  bool isShowFPS = true;
  float updateTimeT = 0.5f;
  int framesCount = 0;
  float accumTime = 0.0f;
  float leftTime = 0.0f;
  float gameTime = 0.0f;

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override { fpsText.reset(GetComponent<engine::Text>()); }
  void Update() override;
};
