/*
 * Estimates a text's pixel size from character counts alone: LineLengths counts code points per
 * line, and Measure wraps those counts and scales them by fixed proportions of the pixel size.
 */
#include "engine/platform/RoughTextMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Code points per line, split at newlines.
std::vector<int> LineLengths(const std::string& utf8) {
  // Starting with one line makes an empty text one line high and zero wide.
  std::vector<int> lines{0};
  for (unsigned char c : utf8) {
    if (c == '\n')
      lines.push_back(0);
    else if ((c & 0xC0) != 0x80)  // continuation bytes do not start a character
      ++lines.back();
  }
  return lines;
}

}  // namespace

glm::ivec2 RoughTextMeasure::Measure(const std::string& utf8, const TextStyle& style) {
  const float charWidth = 0.55f * static_cast<float>(style.pixelSize);
  const float lineHeight = 1.2f * static_cast<float>(style.pixelSize);
  int widest = 0;
  int lines = 0;
  // At least one character per line, so a wrap width narrower than a character cannot cause a
  // division by zero below; 0 means no wrapping.
  const int perLine =
      style.wrapWidth > 0
          ? std::max(1, static_cast<int>(static_cast<float>(style.wrapWidth) / charWidth))
          : 0;
  for (int length : LineLengths(utf8)) {
    if (perLine > 0 && length > perLine) {
      // Rounds up: at pixel size 20 and wrap width 100, 9 characters fit, so 20 characters take
      // (20 + 8) / 9 = 3 lines.
      lines += (length + perLine - 1) / perLine;
      widest = std::max(widest, perLine);
    } else {
      lines += 1;
      widest = std::max(widest, length);
    }
  }
  return {static_cast<int>(std::ceil(static_cast<float>(widest) * charWidth)),
          static_cast<int>(std::ceil(static_cast<float>(lines) * lineHeight))};
}

}  // namespace engine
