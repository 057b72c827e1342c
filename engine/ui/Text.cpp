/*
 * Measures a string for the layout and draws it as one textured quad. The layout passes measure at
 * fontSize in canvas units, while PopulateMesh asks for a texture in screen pixels and divides its
 * size by the same scale. Without a device or any text the preferred size is zero and no quad is
 * added.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::CalculateLayoutInputHorizontal() {
  GraphicsDevice* device = CanvasUpdater::Device();
  TextStyle style;
  style.pixelSize = std::max(fontSize, 1);
  style.bold = fontStyle == FontStyle::Bold;
  style.align = static_cast<TextAlign>(static_cast<int>(alignment) % 3);
  // The wrap width stays at its default here, so the preferred width does not depend on the
  // rectangle the layout may be about to resize.
  preferred_.x =
      device && !text.empty() ? static_cast<float>(device->MeasureText(text, style).x) : 0.0f;
}

// Reads the rectangle's current width, so the new width has to be in place before this runs or the
// height belongs to the old one.
void Text::CalculateLayoutInputVertical() {
  GraphicsDevice* device = CanvasUpdater::Device();
  TextStyle style;
  style.pixelSize = std::max(fontSize, 1);
  style.bold = fontStyle == FontStyle::Bold;
  style.align = static_cast<TextAlign>(static_cast<int>(alignment) % 3);
  RectTransform* rect = rectTransform();
  // The height of the text as it would wrap at the width it has now (none yet: one line).
  if (horizontalOverflow == HorizontalWrapMode::Wrap && rect)
    style.wrapWidth = std::max(0, static_cast<int>(std::floor(rect->rect().width)));
  preferred_.y =
      device && !text.empty() ? static_cast<float>(device->MeasureText(text, style).y) : 0.0f;
}

void Text::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
  mesh.Clear();
  RectTransform* rect = rectTransform();
  if (!rect || !context.device || text.empty()) return;
  // The lower bound keeps the division by scale below from dividing by zero.
  const float scale = std::max(context.pixelScale, 1e-4f);
  const Rect r = rect->rect();
  TextStyle style;
  // fontSize 14 at scale 1.5 gives 21 pixels; a texture 90 pixels wide then makes a quad 60 units
  // wide.
  style.pixelSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
  style.bold = fontStyle == FontStyle::Bold;
  // The device aligns the lines by the alignment's column; its row places the block below.
  style.align = static_cast<TextAlign>(static_cast<int>(alignment) % 3);
  if (horizontalOverflow == HorizontalWrapMode::Wrap)
    style.wrapWidth = std::max(0, static_cast<int>(std::floor(r.width * scale)));
  TextureHandle texture = context.device->TextTexture(text, style);
  if (!texture) return;
  const glm::vec2 size = glm::vec2(context.device->TextureSize(texture)) / scale;

  // Relies on the enumeration's order, three columns to a row: value 5 gives column 2 and row 1,
  // the right of the middle row.
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 center/middle, 2 right/lower
  float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - size.x * 0.5f : r.xMax() - size.x;
  float y = row == 0 ? r.yMax() - size.y : row == 1 ? r.center().y - size.y * 0.5f : r.yMin();

  UiVertex c[4];
  // Corners follow AddQuad's order; v is 1 at the bottom, since textures start at the top.
  c[0] = {{x, y}, color, {0.0f, 1.0f}};
  c[1] = {{x, y + size.y}, color, {0.0f, 0.0f}};
  c[2] = {{x + size.x, y + size.y}, color, {1.0f, 0.0f}};
  c[3] = {{x + size.x, y}, color, {1.0f, 1.0f}};
  mesh.AddQuad(c);
  mesh.texture = texture;
}

std::size_t Text::LayoutHash() const {
  std::size_t h = 0;
  layouthash::Mix(h, text);
  layouthash::Mix(h, fontSize);
  layouthash::Mix(h, static_cast<int>(fontStyle));
  layouthash::Mix(h, static_cast<int>(horizontalOverflow));
  return h;
}

void Text::Reflect(FieldVisitor& v) {
  Graphic::Reflect(v);
  Visit(v, "text", text);
  Visit(v, "fontSize", fontSize);
  Visit(v, "fontStyle", fontStyle);
  Visit(v, "alignment", alignment);
  Visit(v, "horizontalOverflow", horizontalOverflow);
}

}  // namespace engine
