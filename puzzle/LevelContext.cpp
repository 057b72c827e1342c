/*
 * Gives puzzle code static access to the current level, the tuning values and sound effects. The
 * managers behind it may be absent; callers then get null, a default or no sound.
 */
#include "puzzle/LevelContext.h"

#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "puzzle/LevelMessage.h"
#include "services/AudioManager.h"

LevelMessage* LevelContext::CurrentLevel() {
  LevelManager* levels = FuncManager::FindManager<LevelManager>();
  // The puzzle's LevelMessage is the root of every level the game loads.
  return levels ? dynamic_cast<LevelMessage*>(levels->CurrentLevelMessage()) : nullptr;
}

GlobalModelMgr* LevelContext::Tuning() { return GlobalModelMgr::Instance(); }

float LevelContext::RingMaxLength() {
  GlobalModelMgr* tuning = Tuning();
  // A tuned length of zero or less counts as not set and gives the default too.
  return tuning && tuning->ringMaxLength > 0.0f ? tuning->ringMaxLength : kDefaultRingMaxLength;
}

void LevelContext::Play(AudioClipType clip) {
  if (AudioManager* audio = FuncManager::FindManager<AudioManager>()) audio->PlayAudioEffect(clip, 1.0f, false);
}

int LevelContext::TotalLevelNum() {
  GlobalModelMgr* tuning = Tuning();
  // 0 means that no tuning is loaded.
  return tuning ? tuning->GlobalModel().TotalLevelNum().Value() : 0;
}
