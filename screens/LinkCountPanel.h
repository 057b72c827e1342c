#pragma once
// The HUD's counter of the links left in a chain level. Ring levels reset it to 0 and leave it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class LinkCountPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> linkCountText;
  int totalCount = 0;
  glm::vec3 startScale{1.0f};
  bool isInit = false;

  // Shows the counter at "0". Run at every level set-up.
  void InitCount();
  // Adds `count` to the total; a taken link (count < 0) pulses the number. A total of 0 or
  // less hides the counter, and only InitCount shows it again.
  void UpdateCount(int count);
  int count() const { return totalCount; }

 private:
  void Init();
  engine::Tween pulse_;
};
