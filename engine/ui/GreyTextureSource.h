#pragma once
// A graphics device that can give a greyscale copy of a texture, for images whose material
// turns "_HsvSaturation" down. Devices without it draw such images with the colour only greyed.
#include "engine/render/TextureHandle.h"

namespace engine {

class GreyTextureSource {
 public:
  virtual ~GreyTextureSource() = default;
  // The luminance of every pixel (alpha kept), made once per texture; none for none.
  virtual TextureHandle GreyTexture(TextureHandle texture) = 0;
};

}  // namespace engine
