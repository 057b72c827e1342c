#pragma once
// A scene button that opens the settings page with the full click feedback.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class UISettingBtn : public engine::Component {
 public:
  engine::Ref<engine::Button> settingBtn;

 protected:
  void Awake() override;
};
