#include "engine/arch/IArchitecture.h"

#include <algorithm>

#include "engine/core/SetupError.h"

namespace engine {

void IArchitecture::AddModel(std::type_index type, const std::string& typeName,
                             std::shared_ptr<IModel> model, std::shared_ptr<void> asRegistered) {
  if (!model) throw SetupError(Name() + ": RegisterModel<" + typeName + "> was given no model");
  auto same = [type](const Entry& e) { return e.type == type; };
  if (std::any_of(models_.begin(), models_.end(), same))
    throw SetupError(Name() + ": a model is already registered as " + typeName);
  models_.push_back(Entry{type, std::move(model), std::move(asRegistered)});
  if (initialized_) InitModel(models_.back());
}

std::shared_ptr<void> IArchitecture::FindModel(std::type_index type,
                                               const std::string& typeName) const {
  for (const Entry& e : models_)
    if (e.type == type) return e.asRegistered;
  throw SetupError(Name() + ": no model is registered as " + typeName);
}

void IArchitecture::InitModels() {
  initialized_ = true;
  // By index: a model's Init may register further models, which appends.
  for (size_t i = 0; i < models_.size(); ++i) InitModel(models_[i]);
}

void IArchitecture::InitModel(Entry& entry) {
  if (entry.initialized) return;
  entry.initialized = true;
  // Keep the model alive and the entry out of the picture: Init may grow models_.
  std::shared_ptr<IModel> model = entry.model;
  model->Init();
}

}  // namespace engine
