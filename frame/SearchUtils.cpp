/*
 * Sets layers down a hierarchy, recolours materials and runs timed actions as coroutines; a null
 * argument is logged or skipped rather than thrown.
 */
#include "frame/SearchUtils.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace {
const char* const kNoMaterials = "The Materials is Null!!!";
}

void SearchUtils::ChangeLayer(engine::Transform* transform, int layer) {
  if (!transform) {
    engine::Log::Error("SearchUtils::ChangeLayer: no transform");
    return;
  }
  for (engine::Transform* child : transform->children()) ChangeLayer(child, layer);
  transform->gameObject().SetLayer(layer);
}

void SearchUtils::ChangeMatsColor(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                  const glm::vec4& color) {
  if (materials.empty()) {
    engine::Log::Warning(kNoMaterials);
    return;
  }
  // A null entry logs its own warning and the remaining materials are still coloured.
  for (const auto& m : materials) ChangeMatColor(m.get(), color);
}

void SearchUtils::ChangeMatColor(engine::Material* material, const glm::vec4& color) {
  if (!material) {
    engine::Log::Warning(kNoMaterials);
    return;
  }
  material->SetColor("_BaseColor", color);
}

engine::Routine SearchUtils::DelayHide(engine::ParticleSystem* particle) {
  if (!particle) {
    engine::Log::Error("SearchUtils::DelayHide: no particle system");
    co_return;
  }
  // Taken before the wait, because the raw pointer may dangle once the coroutine resumes; the test
  // after the wait relies on this reference.
  const engine::Ref<engine::ParticleSystem> ps(particle);
  co_await engine::WaitForSeconds{particle->main.duration};
  if (ps) ps->gameObject().SetActive(false);
}

// The callback is taken by value, so the coroutine frame keeps its own copy across the wait.
engine::Routine SearchUtils::DelayFunc(float delayTime, std::function<void()> callback) {
  co_await engine::WaitForSeconds{delayTime};
  if (callback) callback();
}
