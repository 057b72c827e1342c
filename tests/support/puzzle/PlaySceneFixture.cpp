/*
 * Adds a recording analytics module, audio and haptics objects, the booster bar and the guide hand
 * to the scene, manager root and canvas that the base fixture has already built.
 */
#include "tests/support/puzzle/PlaySceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/GuideHand.h"
#include "services/AudioManager.h"
#include "services/SDKManager.h"
#include "services/VibratorManager.h"

PlaySceneFixture::PlaySceneFixture(std::unique_ptr<engine::Platform> platform)
    : FrameSceneFixture(std::move(platform)) {
  auto owned = std::make_unique<RecordingAnalytics>();
  // Taken before the move, which leaves `owned` null. SDKManager owns the module, so `analytics`
  // is valid only as long as it keeps it.
  analytics = owned.get();
  SDKManager::Instance().dataAnalyticsModule = std::move(owned);
  audio = scene->CreateObject("Audio", &managersRoot->transform())->AddComponent<AudioManager>();
  scene->CreateObject("Vibrator", &managersRoot->transform())->AddComponent<VibratorManager>();
  funcBtnPanel =
      scene->CreateObject("FuncBtnPanel", &canvas->transform())->AddComponent<FuncBtnPanel>();
  guideHand = scene->CreateObject("GuideHand", &canvas->transform())->AddComponent<GuideHand>();
}
