#pragma once
// The level path of the home screen: eight bubbles and the play button around the player's
// current level, passed levels below in colour, coming ones above in grey with their marks, a
// slider along the path to the current place, and the viewport slid so that the current place
// stays where the player looks for it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/MainPanelLevelData.h"
#include "frame/SingleLevelData.h"
#include "screens/LevelIcon.h"
#include "screens/PlayBtn.h"

class SelectLevel : public engine::Component {
 public:
  static constexpr int kLevelIconCount = 8;
  static constexpr int kPlaceCount = kLevelIconCount + 1;
  static constexpr float kViewPortDelay = 0.1f;

  std::shared_ptr<MainPanelLevelData> levelData;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
  engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
  engine::Ref<engine::Slider> m_Slider;
  std::vector<engine::Ref<LevelIcon>> levelIcons;
  engine::Ref<::PlayBtn> playBtn;
  std::vector<SingleLevelData> currentLevelDatas;
  engine::Ref<engine::RectTransform> viewPortTrans;
  float screenHeight = 0.0f;
  float levelIconOffest = 0.0f;
  float startTopValue = 0.0f;

  // Finds the path's parts, measures it, wires the play button to `btnCallback` and makes the
  // bubbles. Runs once; the home screen's set-up calls it.
  void Init(std::function<void()> btnCallback);
  // Redraws the path for the current total level number; the viewport follows 0.1 s later.
  void UpdateLevel();
  void CreateLevelIcon();
  // The nine entries from level number `startLevelIndex` on.
  void UpdateCurrentLevelDatas(int startLevelIndex);
  void SetViewPortPos(int levelIndex);
  void RefreshLayout();

  bool isInit = false;

 private:
  // The configured list, or an empty one when its numbering is broken (the path then shows
  // plain levels rather than the wrong level's marks).
  const std::vector<SingleLevelData>& ConfiguredLevels() const;
  bool levelListBroken_ = false;
  engine::DelayedCall viewPortCall_;
};
