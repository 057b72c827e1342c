/*
 * Caches template roots by normalized path, so different spellings of one path share an entry.
 * Loading may call Get again for nested templates, and the set of keys being loaded stops cycles.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/core/GameObject.h"

namespace engine {

TemplateLibrary& TemplateLibrary::Of(Runtime& runtime) {
  return runtime.System<TemplateLibrary>();
}

GameObject& TemplateLibrary::Get(const std::string& path) {
  const std::string key = AssetPaths::Normalize(path);
  // An entry whose root has been destroyed falls through, is loaded again and then replaced.
  if (auto it = byKey_.find(key); it != byKey_.end() && it->second.root) return *it->second.root;
  // A template that reaches itself through its references would load forever.
  if (loading_.count(key))
    throw AssetError(path, "", "the template refers back to itself through template references");
  loading_.insert(key);
  GameObject* root = nullptr;
  try {
    root = &DocumentLoader::LoadTemplateFile(path);
  } catch (...) {
    // The mark must go on failure as well, or the next attempt would be reported as a template
    // that refers to itself.
    loading_.erase(key);
    throw;
  }
  loading_.erase(key);
  byKey_[key] = Entry{path, Ref<GameObject>(root)};
  return *root;
}

bool TemplateLibrary::IsLoaded(const std::string& path) const {
  auto it = byKey_.find(AssetPaths::Normalize(path));
  return it != byKey_.end() && it->second.root;
}

const std::string* TemplateLibrary::PathOf(const GameObject& root) const {
  for (const auto& [key, entry] : byKey_)
    if (entry.root.get() == &root) return &entry.path;
  return nullptr;
}

}  // namespace engine
