#include "puzzle/LevelContext.h"

#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "services/AudioManager.h"

namespace {
template <class T>
T* Manager() {
  FuncManager* funcs = FuncManager::Instance();
  if (!funcs || !funcs->managerDict.count(engine::TypeNameOf<T>())) return nullptr;
  return &FuncManager::GetManager<T>();
}
}  // namespace

LevelMessage* LevelContext::CurrentLevel() {
  LevelManager* levels = Manager<LevelManager>();
  return levels ? levels->CurrentLevelMessage() : nullptr;
}

GlobalModelMgr* LevelContext::Tuning() { return GlobalModelMgr::Instance(); }

float LevelContext::RingMaxLength() {
  GlobalModelMgr* tuning = Tuning();
  return tuning && tuning->ringMaxLength > 0.0f ? tuning->ringMaxLength : kDefaultRingMaxLength;
}

void LevelContext::Play(AudioClipType clip) {
  if (AudioManager* audio = Manager<AudioManager>()) audio->PlayAudioEffect(clip, 1.0f, false);
}

int LevelContext::TotalLevelNum() {
  GlobalModelMgr* tuning = Tuning();
  return tuning ? tuning->GlobalModel().TotalLevelNum().Value() : 0;
}
