#pragma once
// Keeps the level counters moving and loads level templates.
#include "frame/BaseFuncManager.h"

class LevelManager : public BaseFuncManager {
 public:
  // The number of templates; after the last one a template is picked at random.
  int maxLevelCount = 0;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "maxLevelCount", maxLevelCount); }

  void AddLevelIndex();
};
