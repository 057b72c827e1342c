#pragma once
#include "engine/core/Component.h"

// The HUD's counter of links made in the level.
class LinkCountPanel : public engine::Component {
 public:
  void InitCount() { count_ = 0; }
  int count() const { return count_; }

 private:
  int count_ = 0;
};
