#include "screens/LevelBarPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"

void LevelBarPanel::Awake() {
  FindText();
}

void LevelBarPanel::FindText() {
  if (levelNumText) return;
  levelNumText.reset(
      SearchUtils::LFirstOrDefault<engine::Text>(&transform(), NameCode::ObjLevelNumText, true));
}

void LevelBarPanel::SetLevelNun(int num) {
  levelNum_ = num;
  // A load may come before the bar has woken (the HUD is still hidden).
  FindText();
  if (levelNumText)
    levelNumText->text = "Level " + std::to_string(num);
  else
    engine::Log::Warning(DebugName() + ": no child \"LevelNumText\" to show level " +
                         std::to_string(num));
}
