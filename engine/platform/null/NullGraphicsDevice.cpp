#include "engine/platform/null/NullGraphicsDevice.h"

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/RoughTextMeasure.h"
#include "engine/platform/null/ImageHeader.h"

namespace engine {

TextureHandle NullGraphicsDevice::Add(glm::ivec2 size) {
  TextureHandle handle{nextId_++};
  sizes_[handle.id] = size;
  return handle;
}

TextureHandle NullGraphicsDevice::LoadTexture(const std::string& path) {
  const std::string key = AssetPaths::Normalize(path);
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  std::string error;
  auto size = ImageHeader::ReadSize(AssetPaths::Resolve(path), error);
  if (!size) Log::Error("cannot load the texture " + path + ": " + error + "; using a placeholder");
  TextureHandle handle = Add(size.value_or(glm::ivec2(8, 8)));
  byPath_[key] = handle;
  return handle;
}

glm::ivec2 NullGraphicsDevice::TextureSize(TextureHandle texture) const {
  auto it = sizes_.find(texture.id);
  return it == sizes_.end() ? glm::ivec2(0) : it->second;
}

TextureHandle NullGraphicsDevice::TextTexture(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return {};
  auto key = std::make_tuple(utf8, style.pixelSize, style.bold, style.wrapWidth);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  TextureHandle handle = Add(MeasureText(utf8, style));
  texts_[key] = handle;
  return handle;
}

glm::ivec2 NullGraphicsDevice::MeasureText(const std::string& utf8, const TextStyle& style) {
  return RoughTextMeasure::Measure(utf8, style);
}

}  // namespace engine
