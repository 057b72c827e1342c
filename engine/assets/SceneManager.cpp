/*
 * Turns scene documents into the running scene, either at once or through operations that
 * FrameStart polls. Both ways end in Build, which loads the new scene beside the old ones and
 * unloads those only when the load has succeeded. An asynchronous operation moves from parsing to
 * ready to done, and leaves the list once done.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

Scene& SceneManager::Build(const std::string& name, const Json& document) {
  Runtime& rt = Runtime::Current();
  std::vector<Scene*> previous;
  // Collected before CreateScene, so the new scene is not among those to unload.
  for (const auto& s : rt.scenes()) previous.push_back(s.get());
  Scene& scene = rt.CreateScene(name);
  try {
    DocumentLoader::Load(scene, document, PathOf(name));
  } catch (...) {
    // A failed load removes only the half-built scene; the previous ones have not been touched
    // yet.
    rt.UnloadScene(scene);
    throw;
  }
  // The old scenes go first, so that their singletons have let go before the new ones wake.
  for (Scene* s : previous) rt.UnloadScene(*s);
  rt.ActivateScene(scene);
  return scene;
}

Scene& SceneManager::LoadScene(const std::string& name) {
  const std::string path = PathOf(name);
  return Build(name, JsonText::Parse(AssetPaths::ReadText(path), path));
}

Scene& SceneManager::LoadSceneFile(const std::string& path) {
  return Build(std::filesystem::path(path).stem().string(), JsonText::Parse(AssetPaths::ReadText(path), path));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->name_ = name;
  op->readyAt_ = Time::unscaledTime() + minimumLoadSeconds;
  const std::string path = PathOf(name);
  // Reading and parsing touch no scene, so they may run beside the frame.
  op->parsed_ = std::async(std::launch::async, [path] { return JsonText::Parse(AssetPaths::ReadText(path), path); });
  // The list shares ownership, so the load goes on even if the caller drops the returned
  // operation.
  Runtime::Current().System<SceneManager>().ops_.push_back(op);
  return op;
}

Scene* SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

void SceneManager::FrameStart() {
  // Loops over a copy, because code run while a scene is built may start another load and grow
  // `ops_`.
  auto ops = ops_;
  for (auto& op : ops) {
    if (op->done_) continue;
    if (!op->ready_) {
      if (op->parsed_.wait_for(std::chrono::seconds(0)) != std::future_status::ready ||
          Time::unscaledTime() < op->readyAt_) {
        // Progress here counts frames, not bytes: 0.05 for each frame waited, held at 0.85 until
        // the document is ready.
        op->progress_ = std::min(0.85f, op->progress_ + 0.05f);
        continue;
      }
      try {
        // A future gives its result only once, which `ready_` guards. An exception from the worker
        // is rethrown here.
        op->document_ = op->parsed_.get();
        op->ready_ = true;
        op->progress_ = 0.9f;
      } catch (const std::exception& e) {
        op->error_ = e.what();
        op->done_ = true;
        Log::Error(std::string("cannot load scene ") + op->name_ + ": " + e.what());
        continue;
      }
    }
    if (op->ready_ && op->allowSceneActivation) {
      try {
        op->scene_ = &Build(op->name_, op->document_);
        op->progress_ = 1.0f;
      } catch (const std::exception& e) {
        op->error_ = e.what();
        Log::Error(std::string("cannot build scene ") + op->name_ + ": " + e.what());
      }
      // Set after a failed build too, so it is not tried again every frame; progress then stays at
      // 0.9.
      op->done_ = true;
    }
  }
  std::erase_if(ops_, [](const auto& op) { return op->done_; });
}

}  // namespace engine
