#pragma once
// The root component of every level template as the level loader sees it; the puzzle's
// LevelMessage is the one that ships.
#include <string>

#include "engine/core/Component.h"

class BaseLevelMessage : public engine::Component {
 public:
  // The whole set-up; once per instantiated template.
  virtual void Init() {}
  // Readies the template this component is the root of for its first instance and checks it
  // against the level contract; a fault is an AssetError naming `file`. Safe to call again on a
  // root already prepared.
  virtual void PrepareTemplate(const std::string& file) { (void)file; }
};
