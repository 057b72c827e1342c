#pragma once
// Loads scene documents (assets/scenes/<name>.json) as running scenes. An asynchronous load
// reads and parses the file on a worker thread; its progress stops at 0.9 until activation is
// allowed, and then the scene is built on the main thread, started, and the previous scenes
// are unloaded, as the engine the game was written for does.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Runtime.h"

namespace engine {

class AsyncOperation {
 public:
  // 0 to 0.9 while loading; 0.9 while waiting for activation; 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Set when the load failed (the message names the file and the fault).
  const std::string& error() const { return error_; }
  Scene* scene() const { return scene_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::future<Json> parsed_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool ready_ = false;
  Json document_;
  std::string error_;
  Scene* scene_ = nullptr;
  double readyAt_ = 0.0;
};

class SceneManager : public RuntimeSystem {
 public:
  static std::string PathOf(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }
  // Builds, starts and activates the scene at once, unloading the others.
  static Scene& LoadScene(const std::string& name);
  // The same for a document given by its file (an asset path or an absolute one); the scene is
  // named after the file.
  static Scene& LoadSceneFile(const std::string& path);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  // Holds every background load below 0.9 for at least this many real seconds; for tests and for
  // seeing the loading screen on a fast machine.
  inline static float minimumLoadSeconds = 0.0f;

  void FrameStart() override;

 private:
  static Scene& Build(const std::string& name, const Json& document);
  std::vector<std::shared_ptr<AsyncOperation>> ops_;
};

}  // namespace engine
