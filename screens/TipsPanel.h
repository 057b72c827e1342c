#pragma once
// A small pop-up tip: pops to 1.1 and settles at 1 (0.15 s each), and with autoHide pops back
// out 1 s later (unscaled) to scale 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class TipsPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> m_TipsText;
  engine::Tween autoHideTween;
  bool isShow = false;

  // Sets the text; an already shown tip only takes the new text.
  void Show(const std::string& tipText, bool autoHide);
  void Hide();

 protected:
  void Awake() override { FindText(); }

 private:
  void FindText();
};
