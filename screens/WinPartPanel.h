#pragma once
// The win particle bursts: every burst below the panel at once, the centre one 0.6 s later.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/render/ParticleSystem.h"
#include "frame/BaseUIManager.h"

class WinPartPanel : public BaseUIManager {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> partList;
  engine::Ref<engine::ParticleSystem> centerPart;
  // How many times the bursts were started.
  int playCount = 0;

  void PlayPart();
  // A win plays the confetti.
  void OnRegistered() override;

 protected:
  void Awake() override;

 private:
  engine::DelayedCall centerCall_;
};
