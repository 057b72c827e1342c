#pragma once
// A tap-to-start button of the mini-game front end: unseen until ShowBtn pops it up (the game
// then waits in Ready); a tap starts play.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/BaseUIManager.h"

class StartPanel : public BaseUIManager {
 public:
  engine::Ref<engine::Button> startBtn;
  // A sound the scene may name; nothing plays it.
  std::string onclickBtn_Clip;

  glm::vec2 BtnPos() const;
  void ShowBtn();
  void HideBtn();
  void OnClickStartBtn();

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};
