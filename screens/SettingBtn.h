#pragma once
// A scene button that opens the settings page, set up as a panel: it sets the page up on its
// first frame (once, whoever comes first) and opens it with the vibration and the click sound.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/BaseUIManager.h"

class SettingBtn : public BaseUIManager {
 public:
  engine::Ref<engine::Button> m_Btn;

 protected:
  void Awake() override;
  void Start() override;
};
