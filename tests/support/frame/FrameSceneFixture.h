#pragma once
// The game scene as the frame has it, for tests: the game manager, the managers' root with its
// registry and the level manager, the packed-asset loader, the UI canvas with its panel registry
// and settings button, and the model holder, over an in-memory player store, in a runtime with
// the engine's systems (over `platform` when one is given, else without one: nothing is drawn
// or heard). The level manager lists the three templates of tests/support/levels (roots carrying
// a RecordingLevelMessage), so maxLevelCount is 3 once the scene wakes. Higher floors' fixtures
// add their parts before Start.
#include <memory>
#include <string>
#include <vector>

#include "engine/arch/Unregister.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "frame/GameManager.h"

class FuncManager;
class UIManager;
class LevelManager;
class PackedAssetLoader;

// The frame's level events (started, completed, failed) as they are sent on the game's bus.
class LevelEventLog {
 public:
  struct Call {
    std::string what;  // "started", "completed" or "failed"
    long level;
  };
  LevelEventLog();
  ~LevelEventLog();
  LevelEventLog(const LevelEventLog&) = delete;
  LevelEventLog& operator=(const LevelEventLog&) = delete;
  int Count(const std::string& what) const;

  std::vector<Call> calls;

 private:
  std::vector<engine::Unregister> listening_;
};

class FrameSceneFixture {
 public:
  explicit FrameSceneFixture(std::unique_ptr<engine::Platform> platform = nullptr);
  virtual ~FrameSceneFixture();
  FrameSceneFixture(const FrameSceneFixture&) = delete;
  FrameSceneFixture& operator=(const FrameSceneFixture&) = delete;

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
  LevelManager* levelManager = nullptr;
  PackedAssetLoader* packedAssetLoader = nullptr;
  LevelEventLog levelEvents;
};
