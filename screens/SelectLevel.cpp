#include "screens/SelectLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetupError.h"
#include "frame/GlobalModelMgr.h"
#include "frame/SearchUtils.h"

void SelectLevel::Init(std::function<void()> btnCallback) {
  playBtn.reset(SearchUtils::LFirstOrDefault<engine::Button>(&transform(), "PlayBtn", true));
  levelText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "LevelText", true));
  if (!playBtn) {
    engine::Log::Error(DebugName() + ": no button \"PlayBtn\" on the level path");
    return;
  }
  playBtn->onClick.RemoveAllListeners();
  if (btnCallback) playBtn->onClick.AddListener(std::move(btnCallback));
}

void SelectLevel::UpdateLevel() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene (level path)");
  const int level = mgr->GlobalModel().TotalLevelNum().Value();
  if (levelText) levelText->text = "Level " + std::to_string(level);
}
