#pragma once
// The current level's place on the path: "Level " + its number, with the hard-level label and
// the marks of its kind. The play runs through the button's click; a release over it also
// raises `callBack`, which a scene may bind.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "frame/SingleLevelData.h"

class PlayBtn : public engine::Component, public engine::IPointerUpHandler {
 public:
  SingleLevelData levelData;
  engine::Ref<engine::Button> m_Btn;
  engine::Ref<engine::Image> questImg;
  engine::Ref<engine::GameObject> treasureBoxImg;
  engine::Ref<engine::Text> hardLevelText;
  engine::Ref<engine::Text> levelText;
  engine::UiEvent<> callBack;

  // Finds the button, the marks and the texts and adds `btnCallback` to the click.
  void Init(std::function<void()> btnCallback);
  // Shows `levelIndex` and moves the button to sibling place `childIndex`.
  void SetLevelIndex(const SingleLevelData& data, int levelIndex, int childIndex);

  void OnPointerUp(engine::PointerEventData& eventData) override;
};
