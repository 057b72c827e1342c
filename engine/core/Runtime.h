#pragma once
// One running engine: the clock, the scenes, the scheduler and the engine's systems (platform,
// input, physics, tweens, drawing), installed up front in the order EngineSystems states. One
// frame runs, in order: the systems' frame start (events pumped, taken and routed), Start of the
// components enabled since the last frame, the due fixed steps (components, then systems),
// Update, routines, the systems' update (tweens), delayed calls, LateUpdate, the systems' late
// update, the systems' render (drawing and presenting), end-of-frame routines, the systems'
// frame end (input forgets the frame), and destruction of what was destroyed during the frame.
// Each phase runs the systems in the order they were installed.
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void FrameStart() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void Render() {}
  virtual void FrameEnd() {}
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime being run; there is one at a time.
  static Runtime& Current();
  static Runtime* TryCurrent();

  TimeState& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }

  // A new scene, owned by the runtime; it starts running when activated.
  Scene& CreateScene(const std::string& name);
  // Makes the scene the active one and starts it (wakes its objects) if it is not running yet.
  void ActivateScene(Scene& scene);
  Scene* activeScene() const { return active_; }
  Scene* FindScene(const std::string& name) const;
  void UnloadScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Objects that are cloned but never run (templates loaded from documents).
  Scene& templates() { return *templates_; }

  // Makes a system of type T from `args` and installs it after those installed before.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AddSystem(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  // The installed system of type T. One that was not installed is a SetupError: nothing is made
  // behind the caller's back, so the order of the phases stays the one installed.
  template <class T>
  T& System() {
    if (T* found = FindSystem<T>()) return *found;
    MissingSystem(typeid(T));
  }
  template <class T>
  T* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Installs `system` under `type` (the platform goes under its base type); a second system of
  // one type is a SetupError.
  void AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system);

  // Runs one frame with `realDelta` seconds of real time since the last.
  void Frame(float realDelta);
  void RunFrames(int count, float realDelta = 1.0f / 60.0f);

  // Keeps `object` until the runtime ends. Owned objects are released one at a time, newest
  // first, after the scenes (whose handlers may still use them) and before the systems (which
  // they may use). One owned while they are being released is released in its turn; owning
  // once the systems are going is a SetupError. Safe to call from any thread.
  template <class T>
  T& Own(std::unique_ptr<T> object) {
    T& ref = *object;
    OwnErased(std::shared_ptr<void>(std::move(object)));
    return ref;
  }

  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  TimeState time_;
  Scheduler scheduler_{time_};
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> templates_;
  Scene* active_ = nullptr;
  std::unordered_map<std::type_index, std::unique_ptr<RuntimeSystem>> systems_;
  std::vector<RuntimeSystem*> systemOrder_;
  double fixedAccumulator_ = 0.0;
  bool quit_ = false;
  int frameDepth_ = 0;
  // Scenes unloaded during a frame: deactivated at once, freed when the frame is over, so that
  // no callback in progress walks a freed scene.
  std::vector<std::unique_ptr<Scene>> unloading_;
  std::mutex ownedLock_;
  std::vector<std::shared_ptr<void>> owned_;
  bool ownedClosed_ = false;
  void OwnErased(std::shared_ptr<void> object);
  [[noreturn]] static void MissingSystem(const std::type_info& type);
  void ReleaseOwned();
  void RunSystems(void (RuntimeSystem::*phase)(), const char* name);
};

}  // namespace engine
