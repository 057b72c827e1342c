#pragma once
// A small game scene for tests: the managers' root with its managers, the UI canvas with the
// panels the state machine reaches, the model holder and the game manager, over an in-memory
// player store. The level manager lists the three templates of tests/support/levels (roots
// carrying a RecordingLevelMessage), so maxLevelCount is 3 once the scene wakes.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "frame/GameManager.h"
#include "services/DataAnalyticsInterface.h"

class FuncManager;
class UIManager;
class LevelPanel;
class FuncBtnPanel;
class RestartPanel;
class NextLevelPanel;
class SettingPanel;
class WinPartPanel;
class CollectPanel;
class CollectBtn;
class GuideHand;
class AudioManager;
class LevelManager;
class LevelBarPanel;
class PackedAssetLoader;

// Records what the game sends to analytics.
class RecordingAnalytics : public DataAnalyticsInterface {
 public:
  struct Call {
    std::string what;
    long level;
  };
  std::vector<Call> calls;
  void Init(Action ready) override {
    if (ready) ready();
  }
  void NotifyLevelStarted(long level, Action) override { calls.push_back({"started", level}); }
  void NotifyLevelCompleted(long level, Action) override { calls.push_back({"completed", level}); }
  void NotifyLevelFailed(long level, Action) override { calls.push_back({"failed", level}); }
  void LevelFail(int level, const std::string& missionType, const std::string& missionName,
                 const std::string& failReason) override {
    calls.push_back({"LevelFail", level});
    lastFail = {missionType, missionName, failReason};
  }
  // The texts of the last LevelFail: mission type, mission name, reason.
  std::vector<std::string> lastFail;
};

class GameSceneFixture {
 public:
  GameSceneFixture();
  ~GameSceneFixture();

  // Wakes the scene and runs its first frame.
  void Start();
  void Frames(int n, float dt = 1.0f / 60.0f) { runtime.RunFrames(n, dt); }

  engine::Runtime runtime;
  engine::Scene* scene = nullptr;
  engine::GameObject* managersRoot = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* settingBtn = nullptr;
  FuncManager* funcManager = nullptr;
  UIManager* uiManager = nullptr;
  GameManager* gameManager = nullptr;
  AudioManager* audio = nullptr;
  LevelManager* levelManager = nullptr;
  LevelPanel* levelPanel = nullptr;
  LevelBarPanel* levelBar = nullptr;
  FuncBtnPanel* funcBtnPanel = nullptr;
  RestartPanel* restartPanel = nullptr;
  NextLevelPanel* nextLevelPanel = nullptr;
  SettingPanel* settingPanel = nullptr;
  WinPartPanel* winPartPanel = nullptr;
  CollectPanel* collectPanel = nullptr;
  CollectBtn* collectBtn = nullptr;
  GuideHand* guideHand = nullptr;
  RecordingAnalytics* analytics = nullptr;
  PackedAssetLoader* packedAssetLoader = nullptr;
};
