#pragma once
// A graphics device that draws nothing: textures are handles with the sizes their files declare,
// texts are handles with rough sizes. For logic tests and tools.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/GreyTextureSource.h"

namespace engine {

class NullGraphicsDevice : public GraphicsDevice, public GreyTextureSource {
 public:
  explicit NullGraphicsDevice(glm::ivec2 screenSize) : screen_(screenSize) {}

  // A missing or unreadable file logs an error naming it and yields an 8x8 placeholder.
  TextureHandle LoadTexture(const std::string& path) override;
  glm::ivec2 TextureSize(TextureHandle texture) const override;
  // None for an empty text.
  TextureHandle TextTexture(const std::string& utf8, const TextStyle& style) override;
  glm::ivec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  glm::ivec2 ScreenSize() const override { return screen_; }
  // A handle of its own with the original's size, made once per texture; a grey copy is its
  // own grey. None for none or for a handle this device did not give out.
  TextureHandle GreyTexture(TextureHandle texture) override;

  void SetScreenSize(glm::ivec2 size) { screen_ = size; }
  // True for handles this device gave out.
  bool Knows(TextureHandle texture) const { return sizes_.count(texture.id) > 0; }

 private:
  TextureHandle Add(glm::ivec2 size);

  glm::ivec2 screen_;
  std::uint32_t nextId_ = 1;
  std::unordered_map<std::uint32_t, glm::ivec2> sizes_;
  std::unordered_map<std::string, TextureHandle> byPath_;
  std::unordered_map<std::uint32_t, TextureHandle> greys_;  // by the original's id, and greys
  std::map<std::tuple<std::string, int, bool, int, int>, TextureHandle> texts_;
};

}  // namespace engine
