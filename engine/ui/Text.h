#pragma once
// A line or paragraph in the game's font: the device rasterises it white and it is drawn
// tinted by the colour, placed in the rectangle by the alignment. With Wrap the text breaks at
// the rectangle's width; with Overflow it runs on. Its preferred size is the measured text.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal = 0, Bold = 1 };
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

  Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;

  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override { return preferred_.x; }
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override { return preferred_.y; }
  float flexibleHeight() const override { return -1.0f; }
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  std::size_t LayoutHash() const override;

  void Reflect(FieldVisitor& v) override;

 private:
  glm::vec2 preferred_{0.0f};
};

}  // namespace engine
