/*
 * Loads UI prefabs from JSON text and checks that names, numbers and references in the document
 * arrive in the components' fields. The main test hangs a popup below a scaled canvas, looks its
 * children up by path, runs a frame for the layout and then clones one child. The other test loads
 * a document with a bad enum name and reads the error message. Component types are found by name,
 * so the registration in the UiTest constructor has to come first.
 */
#include "UiTestSupport.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// Enums are written by name and the scroll view points at its content by id. That id belongs to a
// child that comes later in the text than the reference, so references can be resolved only once
// the children exist.
const char* const kPopup = R"({
  "name": "Popup",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}
  ],
  "children": [
    {"name": "Progress", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [600, 40]},
      {"type": "Image", "sprite": "ui/bar.png", "imageType": "Filled", "fillMethod": "Horizontal",
       "fillOrigin": 1, "fillAmount": 0.25, "color": [1, 0.5, 0, 1]}
    ]},
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 120]},
      {"type": "Text", "text": "Collection progress 1/20", "fontSize": 48, "alignment": "MiddleCenter",
       "fontStyle": "Bold", "horizontalOverflow": "Overflow"}
    ]},
    {"name": "CloseBtn", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 100]},
      {"type": "Image"},
      {"type": "Button", "interactable": false, "colors": {"pressedColor": [0.5, 0.5, 0.5, 1]}}
    ]},
    {"name": "Scroll", "components": [
      {"type": "RectTransform", "sizeDelta": [800, 1000]},
      {"type": "ScrollRect", "content": {"ref": "content"}, "horizontal": false, "movementType": "Clamped"}
    ], "children": [
      {"name": "Content", "id": "content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
        {"type": "VerticalLayoutGroup", "padding": {"top": 20}, "spacing": 8, "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
      ]}
    ]}
  ]
})";

class UiDocumentTest : public UiTest {};

TEST_F(UiDocumentTest, PrefabsNameTheirEnumsAndReferences) {
  Canvas* canvas = MakeCanvas();
  auto roots = DocumentLoader::LoadText(scene, kPopup, "popup.json", &canvas->transform());
  // An assertion, not an expectation, because the next line indexes the list.
  ASSERT_EQ(roots.size(), 1u);
  Transform& popup = roots[0]->transform();
  EXPECT_FLOAT_EQ(popup.gameObject().GetComponent<CanvasGroup>()->alpha, 0.5f);

  auto* bar = popup.Find("Progress")->gameObject().GetComponent<Image>();
  EXPECT_EQ(bar->type, Image::Type::Filled);
  EXPECT_EQ(bar->fillMethod, Image::FillMethod::Horizontal);
  EXPECT_EQ(bar->fillOrigin, 1);
  EXPECT_EQ(bar->sprite, "ui/bar.png");
  EXPECT_EQ(bar->rectTransform()->anchoredPosition(), glm::vec2(0, -300));

  auto* title = popup.Find("Title")->gameObject().GetComponent<Text>();
  EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(title->fontStyle, Text::FontStyle::Bold);
  EXPECT_EQ(title->horizontalOverflow, Text::HorizontalWrapMode::Overflow);
  // The anchors span the parent's width and sizeDelta adds 0 to it, so the title is as wide as the
  // 1080 unit canvas. No frame has run yet: MakeCanvas has already placed the root.
  EXPECT_EQ(title->rectTransform()->rect().size(), glm::vec2(1080, 120));

  auto* close = popup.Find("CloseBtn")->gameObject().GetComponent<Button>();
  EXPECT_FALSE(close->interactable());
  EXPECT_EQ(close->colors.pressedColor, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  // The document gives the pressed colour alone. Colours it leaves out must keep their defaults.
  EXPECT_EQ(close->colors.normalColor, glm::vec4(1.0f));

  auto* scroll = popup.Find("Scroll")->gameObject().GetComponent<ScrollRect>();
  RectTransform* content = popup.Find("Scroll/Content")->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(scroll->content.get(), content);
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
  auto* group = content->gameObject().GetComponent<VerticalLayoutGroup>();
  EXPECT_EQ(group->padding.top, 20);
  EXPECT_EQ(group->childAlignment, TextAnchor::UpperCenter);
  // The fitter sets the height during the frame's layout. The content has no children, so the 8
  // units of spacing go unused and the top padding of 20 is the whole height.
  Frame();
  EXPECT_FLOAT_EQ(content->rect().height, 20.0f);

  // A clone carries every field.
  GameObject* copy = scene.Instantiate(popup.Find("Progress")->gameObject(), &canvas->transform());
  auto* copied = copy->GetComponent<Image>();
  EXPECT_EQ(copied->type, Image::Type::Filled);
  EXPECT_FLOAT_EQ(copied->fillAmount, 0.25f);
  EXPECT_EQ(copied->color, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(copied->rectTransform()->sizeDelta(), glm::vec2(600, 40));
}

TEST_F(UiDocumentTest, AnUnknownEnumNameNamesTheFieldAndTheChoices) {
  const char* doc =
      R"({"name": "Bad", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Fancy"}]})";
  try {
    // The third argument is the name that error messages give to the text, as there is no file
    // behind it.
    DocumentLoader::LoadText(scene, doc, "bad.json");
    FAIL() << "loaded";
  } catch (const AssetError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
    EXPECT_NE(what.find("imageType"), std::string::npos) << what;
    // "Filled" does not occur in the document, so finding it shows that the message lists the
    // valid names.
    EXPECT_NE(what.find("Filled"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace ui_test
