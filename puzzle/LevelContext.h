#pragma once
// What a band, post or copy reaches outside its own objects: the level in play, the tuning
// values and the sound cues. Every lookup tolerates a scene without the manager (tools, tests).
#include "services/AudioClipType.h"

class LevelMessage;
class GlobalModelMgr;

class LevelContext {
 public:
  // The game scene's value, for scenes without a GlobalModelMgr.
  static constexpr float kDefaultRingMaxLength = 0.08f;

  static LevelMessage* CurrentLevel();
  static GlobalModelMgr* Tuning();
  static float RingMaxLength();
  static void Play(AudioClipType clip);
  static int TotalLevelNum();
};
