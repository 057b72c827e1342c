/*
 * Gives out texture handles backed only by a size. Files, texts and grey copies each have a cache
 * in front of Add, which issues the id and records the size, so a repeated request returns the
 * same handle. Nothing is removed from these maps, so a handle keeps its size for the device's
 * life.
 */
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
  // The placeholder is cached as well, so a bad file is read and logged once per normalised path.
  byPath_[key] = handle;
  return handle;
}

glm::ivec2 NullGraphicsDevice::TextureSize(TextureHandle texture) const {
  auto it = sizes_.find(texture.id);
  // A handle unknown to the device measures 0 x 0 and is not added to the map.
  return it == sizes_.end() ? glm::ivec2(0) : it->second;
}

TextureHandle NullGraphicsDevice::TextTexture(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return {};
  // Keyed like the SDL device: alignment tells texts apart only where lines can differ.
  const bool lines = style.wrapWidth > 0 || utf8.find('\n') != std::string::npos;
  // With a single unwrapped line the alignment slot is fixed at 0, so left and right aligned
  // copies share one handle.
  auto key = std::make_tuple(utf8, style.pixelSize, style.bold, style.wrapWidth,
                             lines ? style.horizontalAlign() : 0);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  TextureHandle handle = Add(MeasureText(utf8, style));
  texts_[key] = handle;
  return handle;
}

TextureHandle NullGraphicsDevice::GreyTexture(TextureHandle texture) {
  // Knows must run before sizes_ is indexed below: operator[] would insert an unknown id and make
  // it count as known.
  if (!texture || !Knows(texture)) return {};
  if (auto it = greys_.find(texture.id); it != greys_.end()) return it->second;
  TextureHandle grey = Add(sizes_[texture.id]);
  greys_[texture.id] = grey;
  // Entering the copy under its own id makes a second greying return it instead of creating
  // another.
  greys_[grey.id] = grey;
  return grey;
}

glm::ivec2 NullGraphicsDevice::MeasureText(const std::string& utf8, const TextStyle& style) {
  return RoughTextMeasure::Measure(utf8, style);
}

}  // namespace engine
