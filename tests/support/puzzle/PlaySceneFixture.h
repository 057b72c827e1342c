#pragma once
// The frame's game scene of tests/support/frame with what a level in play reaches below the
// screens: the audio and haptics services, analytics that record what the SDK layer sends, the
// booster bar and the guide hand on the canvas.
#include "tests/support/frame/FrameSceneFixture.h"
#include "tests/support/services/RecordingAnalytics.h"

class AudioManager;
class FuncBtnPanel;
class GuideHand;

class PlaySceneFixture : public FrameSceneFixture {
 public:
  explicit PlaySceneFixture(std::unique_ptr<engine::Platform> platform = nullptr);

  AudioManager* audio = nullptr;
  RecordingAnalytics* analytics = nullptr;
  FuncBtnPanel* funcBtnPanel = nullptr;
  GuideHand* guideHand = nullptr;
};
