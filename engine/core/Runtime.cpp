#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/SetupError.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() {
  assert(!g_current && "one runtime at a time");
  g_current = this;
  templates_ = std::make_unique<Scene>(nullptr, "Templates");
}

Runtime::~Runtime() {
  // Scenes first: their OnDestroy handlers may still reach systems and the scheduler.
  while (!scenes_.empty()) {
    scenes_.pop_back();
  }
  unloading_.clear();
  templates_.reset();
  scheduler_.Clear();
  ReleaseOwned();
  // Systems go last-installed first: a later one may lean on an earlier one (the UI pass on the
  // render system), never the other way round.
  for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it)
    for (auto& [type, owned] : systems_)
      if (owned.get() == *it) owned.reset();
  systemOrder_.clear();
  systems_.clear();
  g_current = nullptr;
}

void Runtime::OwnErased(std::shared_ptr<void> object) {
  std::lock_guard<std::mutex> lock(ownedLock_);
  if (ownedClosed_)
    throw SetupError("an object was handed to the runtime while its systems were being torn down");
  owned_.push_back(std::move(object));
}

void Runtime::ReleaseOwned() {
  for (;;) {
    std::shared_ptr<void> newest;
    {
      std::lock_guard<std::mutex> lock(ownedLock_);
      if (owned_.empty()) {
        ownedClosed_ = true;
        return;
      }
      newest = std::move(owned_.back());
      owned_.pop_back();
    }
    // Outside the lock: its destructor may hand the runtime more, which goes next.
    newest.reset();
  }
}

Runtime& Runtime::Current() {
  assert(g_current && "no engine runtime");
  return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

Scene& Runtime::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(this, name));
  return *scenes_.back();
}

void Runtime::ActivateScene(Scene& scene) {
  active_ = &scene;
  scene.StartRunning();
}

Scene* Runtime::FindScene(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void Runtime::UnloadScene(Scene& scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  std::unique_ptr<Scene> dying = std::move(*it);
  scenes_.erase(it);
  if (active_ == dying.get()) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
  if (frameDepth_ > 0) {
    // Its components are disabled now (singletons let go), destroyed after the frame.
    for (GameObject* root : std::vector<GameObject*>(dying->roots())) root->SetActive(false);
    unloading_.push_back(std::move(dying));
    return;
  }
  dying.reset();
}

void Runtime::RunSystems(void (RuntimeSystem::*phase)(), const char* name) {
  // By index: a system installed during the frame (the player store, say) takes part in the
  // phases still to come.
  for (size_t i = 0; i < systemOrder_.size(); ++i) {
    try {
      (systemOrder_[i]->*phase)();
    } catch (const std::exception& e) {
      Log::Error(std::string("engine system ") + name + ": " + e.what());
    } catch (...) {
      Log::Error(std::string("engine system ") + name + ": unknown exception");
    }
  }
}

void Runtime::MissingSystem(const std::type_info& type) {
  throw SetupError("the engine system " + DemangledName(type) +
                   " is not installed in this runtime");
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system) {
  if (systems_.count(type))
    throw SetupError("the engine system " + DemangledName(type) + " is installed twice");
  systemOrder_.push_back(system.get());
  systems_[type] = std::move(system);
}

void Runtime::Frame(float realDelta) {
  TimeState& t = time_;
  t.unscaledDeltaTime = std::clamp(realDelta, 0.0f, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  ++t.frameCount;
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;

  // Snapshot: scenes loaded during the frame join at the next one.
  std::vector<Scene*> running;
  for (auto& s : scenes_)
    if (s->running()) running.push_back(s.get());
  auto alive = [this](Scene* s) {
    return std::any_of(scenes_.begin(), scenes_.end(), [s](const auto& p) { return p.get() == s; });
  };
  ++frameDepth_;
  RunSystems(&RuntimeSystem::FrameStart, "frame start");
  for (Scene* s : running)
    if (alive(s)) s->RunStarts();

  if (t.fixedDeltaTime > 0.0f) {
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime && steps < t.maxFixedStepsPerFrame) {
      t.inFixedStep = true;
      t.fixedTime += t.fixedDeltaTime;
      for (Scene* s : running)
        if (alive(s)) s->RunFixedUpdate();
      RunSystems(&RuntimeSystem::FixedStep, "fixed step");
      t.inFixedStep = false;
      fixedAccumulator_ -= t.fixedDeltaTime;
      ++steps;
    }
    // A long stall is not caught up step by step: the rest is dropped.
    if (steps == t.maxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, t.fixedDeltaTime);
  }

  for (Scene* s : running)
    if (alive(s)) s->RunUpdate();
  scheduler_.ResumeRoutines();
  RunSystems(&RuntimeSystem::Update, "update");
  scheduler_.RunDelayedCalls();
  for (Scene* s : running)
    if (alive(s)) s->RunLateUpdate();
  RunSystems(&RuntimeSystem::LateUpdate, "late update");
  RunSystems(&RuntimeSystem::Render, "render");
  scheduler_.ResumeEndOfFrame();
  RunSystems(&RuntimeSystem::FrameEnd, "frame end");
  // By index: an OnDestroy may load or unload scenes.
  for (size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->FlushDestroyed();
  --frameDepth_;
  while (frameDepth_ == 0 && !unloading_.empty()) {
    auto dying = std::move(unloading_);
    dying.clear();
  }
}

void Runtime::RunFrames(int count, float realDelta) {
  for (int i = 0; i < count && !quit_; ++i) Frame(realDelta);
}

}  // namespace engine
