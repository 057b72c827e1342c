/*
 * Keeps the process-wide list of enabled renderers and each renderer's material slots. A slot is
 * spread over three parallel vectors, materials_, owned_ and keys_, which must keep the same
 * length. Assigning marks a slot as shared, material() swaps in a clone on first use, and Reflect
 * carries slots as string keys.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
}  // namespace

const std::vector<Renderer*>& Renderer::Active() {
  return Registry();
}

Renderer::~Renderer() {
  Unlist();
}

void Renderer::OnEnable() {
  if (!listed_) Registry().push_back(this);
  listed_ = true;
}

void Renderer::OnDisable() {
  Unlist();
}

// listed_ makes repeated calls harmless, as when the destructor follows OnDisable. Without the
// removal Active() would keep a dangling pointer.
void Renderer::Unlist() {
  if (!listed_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  listed_ = false;
}

void Renderer::Awake() {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (!materials_[i] && !keys_[i].empty())
      Log::Error(DebugName() + ": material \"" + keys_[i] + "\" is not in the material library");
}

void Renderer::ReportOnce(const std::string& message) {
  if (reported_) return;
  reported_ = true;
  Log::Error(DebugName() + ": " + message);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    keys_.emplace_back();
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
    keys_[0].clear();
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
  keys_.assign(materials_.size(), {});
}

// The key is cleared because it names the shared asset, not the clone; SyncKeys asks the library
// for the clone's key later.
std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!owned_[0]) {
    materials_[0] = materials_[0]->Clone();
    owned_[0] = true;
    keys_[0].clear();
  }
  return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i] && !owned_[i]) {
      materials_[i] = materials_[i]->Clone();
      owned_[i] = true;
      keys_[i].clear();
    }
  }
  return materials_;
}

void Renderer::SyncKeys() {
  MaterialLibrary& lib = MaterialLibrary::Global();
  keys_.resize(materials_.size());
  // Null slots keep their old key, so a name that did not resolve survives being written out
  // again.
  for (size_t i = 0; i < materials_.size(); ++i)
    if (materials_[i]) keys_[i] = lib.KeyOf(materials_[i]);
}

void Renderer::ResolveKeys() {
  MaterialLibrary& lib = MaterialLibrary::Global();
  materials_.resize(keys_.size());
  owned_.assign(keys_.size(), false);
  for (size_t i = 0; i < keys_.size(); ++i) materials_[i] = lib.Resolve(keys_[i]);
}

void Renderer::Reflect(FieldVisitor& v) {
  // Readers change the keys, writers and copiers read them: keep both sides in step.
  SyncKeys();
  std::vector<std::string> before = keys_;
  Visit(v, "materials", keys_);
  // ResolveKeys resets owned_, so running it without a change would mark private copies as shared
  // and make the next material() clone them again.
  if (keys_ != before) ResolveKeys();
  Visit(v, "sortingOrder", sortingOrder);
  Visit(v, "castShadows", castShadows);
}

}  // namespace engine
