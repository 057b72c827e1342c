/*
 * Keeps the list of enabled lights and exposes a light's fields to visitors. OnEnable adds the
 * light, while OnDisable and the destructor both remove it through Unlist, with listed_ guarding
 * against double entries and repeated removal.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> all;
  return all;
}
}  // namespace

const std::vector<Light*>& Light::Active() {
  return Registry();
}

// The registry holds plain pointers, so a light must leave it before its memory goes away.
Light::~Light() {
  Unlist();
}
void Light::OnEnable() {
  if (!listed_) Registry().push_back(this);
  listed_ = true;
}
void Light::OnDisable() {
  Unlist();
}
void Light::Unlist() {
  if (!listed_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  listed_ = false;
}

void Light::Reflect(FieldVisitor& v) {
  Visit(v, "lightType", type);  // "type" names the component in documents
  Visit(v, "color", color);
  Visit(v, "intensity", intensity);
  Visit(v, "cullingMask", cullingMask);
}

}  // namespace engine
