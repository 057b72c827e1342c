#pragma once
// A row of result stars: shown dim at first, then lit one after another with a burst each.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

class Star : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> stars;
  std::vector<engine::Ref<engine::ParticleSystem>> starParts;

  // Lights the first `count` stars (at most every star) 0.7 s apart.
  void ShowStar(int count);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ShowStars(int count);
};
