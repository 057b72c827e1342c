#pragma once
// Floats short toast texts up the screen; toasts come from the pool "HintText" and are reused
// once they are idle.
#include <string>
#include <vector>

#include "frame/BaseUIManager.h"
#include "frame/IHintTextPanel.h"
#include "screens/HintText.h"

class HintTextPanel : public BaseUIManager, public IHintTextPanel {
 public:
  // Every toast ever made, in creation order; it never shrinks.
  std::vector<engine::Ref<HintText>> hintTextList;

  void ShowText(const std::string& value) override;
  // A toast from the pool, at the panel's centre at half scale.
  HintText* CreateHintText();

 protected:
  void Awake() override { BaseUIManager::Awake(); }
};
