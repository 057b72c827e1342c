#pragma once
// The loading scene's panel: loads the game scene in the background behind a two-phase bar
// (0.9 over 2 s, then 1 over 0.5 s once the scene is ready) and switches to it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

class LoadingPanel : public engine::Component {
 public:
  engine::Slider* m_Slider = nullptr;
  // The scene this panel loads.
  std::string sceneName = "GameScene";

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "sceneName", sceneName); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadingScene(std::string name);
  bool canLoad_ = false;
};
