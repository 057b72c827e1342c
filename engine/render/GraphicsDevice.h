#pragma once
// What drawing needs from the platform: textures from image files, texts rasterised with the
// game's font, and the window's size. The SDL backend and the null backend implement it.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/TextureHandle.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  // Wrap at this width in pixels; 0 for one line.
  int wrapWidth = 0;
  // How the lines of a wrapped or multi-line text sit against each other: only the horizontal
  // part counts (left, centre, right). Placing the whole text in its rectangle is the caller's.
  TextAlign align = TextAlign::UpperLeft;

  // 0 left, 1 centre, 2 right.
  int horizontalAlign() const { return static_cast<int>(align) % 3; }
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  // Loads a PNG or SVG file (a path relative to the assets root or absolute), once; an unreadable
  // file logs an error naming it and yields none.
  virtual TextureHandle LoadTexture(const std::string& path) = 0;
  virtual glm::ivec2 TextureSize(TextureHandle texture) const = 0;
  // A white text on transparent ground, tinted when drawn; cached by text and style.
  virtual TextureHandle TextTexture(const std::string& utf8, const TextStyle& style) = 0;
  virtual glm::ivec2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;
  // The drawable size in pixels.
  virtual glm::ivec2 ScreenSize() const = 0;
};

}  // namespace engine
