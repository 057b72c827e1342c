#pragma once
// A sprite (an image file the graphics device loads on first draw) tinted by the colour, drawn
// over the rectangle (Simple), or partly (Filled: a horizontal, vertical or radial share given
// by fillAmount from the fill origin). Sliced and Tiled images are drawn as Simple. Without a
// sprite the rectangle is drawn in the plain colour.
#include <string>

#include "engine/render/TextureHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"

namespace engine {

class GraphicsDevice;

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
  };
  // fillOrigin per method: Horizontal 0 Left, 1 Right; Vertical 0 Bottom, 1 Top; Radial90
  // 0 BottomLeft, 1 TopLeft, 2 TopRight, 3 BottomRight; Radial180 0 Bottom, 1 Left, 2 Top,
  // 3 Right; Radial360 0 Bottom, 1 Right, 2 Top, 3 Left.

  std::string sprite;  // image path, relative to the assets root; empty for none
  Type type = Type::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;

  // The sprite's texture from the device, loaded when the sprite changed.
  TextureHandle Texture(GraphicsDevice& device);
  // The sprite's size in pixels; zero without a sprite or a graphics device.
  glm::vec2 spriteSize();
  // Sizes the rectangle to the sprite.
  void SetNativeSize();

  void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
  // The geometry alone, for a rectangle and sprite size (zero size: no aspect to keep).
  void BuildGeometry(UiMesh& mesh, const Rect& rect, glm::vec2 spritePixels) const;

  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override { return preferred_.x; }
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override { return preferred_.y; }
  float flexibleHeight() const override { return -1.0f; }
  void CalculateLayoutInputHorizontal() override { preferred_ = spriteSize(); }
  std::size_t LayoutHash() const override;

  void Reflect(FieldVisitor& v) override;

 private:
  GraphicsDevice* device_ = nullptr;
  std::string loadedSprite_;
  TextureHandle texture_;
  glm::vec2 preferred_{0.0f};
};

}  // namespace engine
