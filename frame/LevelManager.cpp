#include "frame/LevelManager.h"

#include "engine/core/Random.h"
#include "engine/core/SetupError.h"
#include "frame/GlobalModelMgr.h"

namespace {
IGlobalModel& Model() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene");
  return mgr->GlobalModel();
}
}  // namespace

void LevelManager::AddLevelIndex() {
  IGlobalModel& m = Model();
  const int current = m.CurrentParentLevelNum().Value();
  m.LastLevelNum().SetValue(current);
  if (current < maxLevelCount)
    m.CurrentParentLevelNum().SetValue(current + 1);
  else
    m.CurrentParentLevelNum().SetValue(engine::Random::Range(1, maxLevelCount + 1));
  m.TotalLevelNum().SetValue(m.TotalLevelNum().Value() + 1);
}
