/*
 * Runs whole frames and inspects the draw list that the UI pass leaves behind: positions in window
 * pixels, colours, clip rectangles, order and textures. The tests build images and texts below a
 * canvas, call Frame() and read the list, mostly through Batches(), which reduces a batch to its
 * bounds, first colour and state. The canvas is 1080x1920 units on a 540x960 screen, so a canvas
 * unit is half a pixel. Anchored positions count y upwards while the draw list counts it downwards
 * from the top.
 */
#include "UiTestSupport.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// One batch of the draw list as the tests look at it.
struct DrawnBatch {
  TextureHandle texture;
  bool clip = false;
  glm::ivec4 clipRect{0};
  // The bounds start inside out, so the first vertex replaces both. A batch without indices keeps
  // them that way.
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{-std::numeric_limits<float>::max()};
  glm::vec4 color{0.0f};  // of the first vertex
  size_t triangles = 0;
};

// Batches share one vertex and one index array, and a batch owns the index range from firstIndex
// on. The bounds are taken through the indices, so vertices that no index of the batch uses do not
// count.
std::vector<DrawnBatch> Batches(const DrawList& list) {
  std::vector<DrawnBatch> out;
  for (const DrawBatch& b : list.batches) {
    DrawnBatch d;
    d.texture = b.texture;
    d.clip = b.clip;
    d.clipRect = b.clipRect;
    d.triangles = b.indexCount / 3;
    for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
      const DrawVertex& v = list.vertices[list.indices[i]];
      d.min = glm::min(d.min, v.position);
      d.max = glm::max(d.max, v.position);
    }
    // An empty batch may start at the end of the index array, where there is nothing to read.
    if (b.indexCount) d.color = list.vertices[list.indices[b.firstIndex]].color;
    out.push_back(d);
  }
  return out;
}

bool Near4(glm::vec4 a, glm::vec4 b) {
  return glm::length(a - b) < 1e-3f;
}

class UiRenderPassTest : public UiTest {
 protected:
  UiRenderPassTest() { canvas = MakeCanvas(); }
  // The image gets no sprite, so it draws as a plain quad in `color` until a test names one.
  Image* MakeImage(const char* name, Component* parent, glm::vec2 position, glm::vec2 size,
                   glm::vec4 color) {
    RectTransform* r = MakeBox(name, parent, position, size);
    auto* image = r->gameObject().AddComponent<Image>();
    image->color = color;
    return image;
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiRenderPassTest, OverlayImagesLandInWindowPixels) {
  MakeImage("Red", canvas, {0, 100}, {200, 100}, {1, 0, 0, 1});
  Frame();
  auto batches = Batches(drawList());
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].triangles, 2u);
  EXPECT_FALSE(batches[0].texture);
  // Screen y 505..555 (up) is window y 405..455 (down).
  EXPECT_TRUE(Near(batches[0].min, {220, 405}));
  // In x the box is 200 units or 100 pixels wide around the screen centre at 270, hence 220..320.
  EXPECT_TRUE(Near(batches[0].max, {320, 455}));
  EXPECT_TRUE(Near4(batches[0].color, {1, 0, 0, 1}));
}

TEST_F(UiRenderPassTest, GroupAlphaAndSelectableTintMultiplyTheColour) {
  RectTransform* holder = MakeRect("Holder", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* group = holder->gameObject().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* image = MakeImage("Button", holder, {0, 0}, {100, 100}, {1, 1, 1, 0.8f});
  auto* button = image->gameObject().AddComponent<Button>();
  button->SetInteractable(false);
  // The disabled tint may fade in over several frames, so the colour is read after ten.
  rt.RunFrames(10);
  auto batches = Batches(drawList());
  ASSERT_EQ(batches.size(), 1u);
  const glm::vec4 d = button->colors.disabledColor;
  // The image is white, so red, green and blue are those of the tint. The alphas of image, group
  // and tint multiply: 0.8 * 0.5 * d.a.
  EXPECT_TRUE(Near4(batches[0].color, {d.r, d.g, d.b, 0.8f * 0.5f * d.a}));

  // At zero alpha the pass must emit no batch at all, rather than an invisible one.
  group->alpha = 0.0f;
  Frame();
  EXPECT_TRUE(drawList().batches.empty());
  // The group is made opaque again first, so that the empty list below can come only from the
  // inactive object.
  group->alpha = 1.0f;
  image->gameObject().SetActive(false);
  Frame();
  EXPECT_TRUE(drawList().batches.empty());
}

TEST_F(UiRenderPassTest, MasksClipWhatLiesBelowThem) {
  // A 100x100-pixel mask in the middle of the screen with its face hidden.
  Image* face = MakeImage("Mask", canvas, {0, 0}, {200, 200}, {0, 0, 1, 1});
  face->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
  MakeImage("Wide", face, {0, 0}, {800, 50}, {1, 0, 0, 1});
  // A second clip inside the first, shifted right: the overlap is drawn.
  RectTransform* inner = MakeBox("Inner", face, {100, 0}, {200, 200});
  inner->gameObject().AddComponent<RectMask2D>();
  MakeImage("Deep", inner, {0, 0}, {800, 50}, {0, 1, 0, 1});
  Frame();
  auto batches = Batches(drawList());
  // Mask, Wide and Deep are three images, but the hidden mask face must not draw, which leaves two
  // batches.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_TRUE(Near4(batches[0].color, {1, 0, 0, 1}));
  EXPECT_TRUE(batches[0].clip);
  // The rectangle is x, y, width, height in window pixels. The mask is 100 pixels wide around 270,
  // so it starts at 220.
  EXPECT_EQ(batches[0].clipRect, glm::ivec4(220, 430, 100, 100));
  EXPECT_TRUE(batches[1].clip);
  // The inner rectangle sits 100 units or 50 pixels further right and spans 270..370. The mask
  // ends at 320, which leaves a width of 50.
  EXPECT_EQ(batches[1].clipRect, glm::ivec4(270, 430, 50, 100));
}

TEST_F(UiRenderPassTest, CanvasOrderThenHierarchyOrder) {
  // The front canvas is created and filled before the red and green images, so only its sorting
  // order of 2 against 0 can put its blue box last.
  Canvas* front = MakeCanvas("Front", 2);
  MakeImage("FrontBox", front, {0, 0}, {10, 10}, {0, 0, 1, 1});
  MakeImage("First", canvas, {0, 0}, {10, 10}, {1, 0, 0, 1});
  Image* second = MakeImage("Second", canvas, {0, 0}, {10, 10}, {0, 1, 0, 1});
  Frame();
  // One batch per colour change is not promised; read the vertex colours in order.
  std::vector<glm::vec4> order;
  // An image is a quad of two triangles, so every sixth index starts a new one.
  for (std::uint32_t i = 0; i < drawList().indices.size(); i += 6)
    order.push_back(drawList().vertices[drawList().indices[i]].color);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_TRUE(Near4(order[0], {1, 0, 0, 1}));
  EXPECT_TRUE(Near4(order[1], {0, 1, 0, 1}));
  EXPECT_TRUE(Near4(order[2], {0, 0, 1, 1}));

  // The first sibling is drawn first and so lies behind the others. The green box now leads the
  // list.
  second->transform().SetAsFirstSibling();
  Frame();
  EXPECT_TRUE(Near4(drawList().vertices[drawList().indices[0]].color, {0, 1, 0, 1}));
}

TEST_F(UiRenderPassTest, SaturationBlendsTowardsTheGreyCopy) {
  // The device must know the path before the pass loads it. An unknown path gives a null handle,
  // and a null handle has no grey copy.
  device.sprites["pic.png"] = {32, 32};
  Image* image = MakeImage("Picture", canvas, {0, 0}, {100, 100}, {1, 1, 1, 1});
  image->sprite = "pic.png";
  auto material = std::make_shared<Material>("UI");
  material->SetInt("_HsvSaturation", 1);
  image->SetMaterial(material);
  struct Case {
    float saturation;
    std::vector<bool> greyThenColour;  // per batch: grey texture?
    float colourAlpha;
  };
  // A saturation between 0 and 1 takes two layers: the grey copy below and the coloured picture
  // above it with the saturation as its alpha. At 0.5 that gives half grey and half colour. At
  // either end one layer is enough. The alpha in the row for 0 is not compared, as that row has no
  // coloured batch.
  const Case cases[] = {{1.0f, {false}, 1.0f}, {0.0f, {true}, 0.0f}, {0.5f, {true, false}, 0.5f}};
  for (const Case& c : cases) {
    material->SetFloat("_HsvSaturation", c.saturation);
    Frame();
    auto batches = Batches(drawList());
    ASSERT_EQ(batches.size(), c.greyThenColour.size()) << c.saturation;
    for (size_t i = 0; i < batches.size(); ++i) {
      // FakeDevice makes a grey handle by adding 1000 to the id. Its own ids count up from 1, so
      // the test for more than 1000 holds while it has made no more than 1000 textures.
      EXPECT_EQ(batches[i].texture.id > 1000, c.greyThenColour[i]) << c.saturation;
      if (!c.greyThenColour[i]) {
        EXPECT_FLOAT_EQ(batches[i].color.a, c.colourAlpha) << c.saturation;
      }
    }
  }

  // A text is white ink: its colour itself turns grey.
  RectTransform* r = MakeBox("Label", canvas, {0, 400}, {200, 50});
  auto* text = r->gameObject().AddComponent<Text>();
  text->text = "grey";
  text->color = {1, 0, 0, 1};
  auto flat = std::make_shared<Material>("UI");
  // The saturation is set here as an integer alone, and the pass must honour it as it does the
  // float above.
  flat->SetInt("_HsvSaturation", 0);
  text->SetMaterial(flat);
  image->gameObject().SetActive(false);
  Frame();
  auto batches = Batches(drawList());
  ASSERT_EQ(batches.size(), 1u);
  // Pure red turns into its luma, 0.299 * 1, in all three channels.
  EXPECT_TRUE(Near4(batches[0].color, {0.299f, 0.299f, 0.299f, 1}));
}

TEST_F(UiRenderPassTest, TextsAreRasterisedAtScreenSizeAndAligned) {
  struct Case {
    TextAnchor alignment;
    glm::vec2 min, max;
  };
  // The box spans screen x 170..370 and y 455..505; the text is 40x20 pixels.
  const Case cases[] = {{TextAnchor::MiddleCenter, {250, 470}, {290, 490}},
                        {TextAnchor::LowerRight, {330, 485}, {370, 505}},
                        {TextAnchor::UpperLeft, {170, 455}, {210, 475}}};
  RectTransform* r = MakeBox("Label", canvas, {0, 0}, {400, 100});
  auto* text = r->gameObject().AddComponent<Text>();
  text->text = "abcd";
  text->fontSize = 40;
  text->color = {0, 0, 0, 1};
  for (const Case& c : cases) {
    text->alignment = c.alignment;
    // Clearing the list means that the style read below comes from this frame. The pass therefore
    // has to ask the device for the text in every frame, even if nothing but the alignment has
    // changed.
    device.textStyles.clear();
    Frame();
    ASSERT_FALSE(device.textStyles.empty());
    // Font size 40 at half a pixel per unit is 20 pixels, and the 400 unit box wraps at 200
    // pixels. Rasterising at the screen size avoids scaling the glyphs afterwards.
    EXPECT_EQ(device.textStyles.back().pixelSize, 20);
    EXPECT_EQ(device.textStyles.back().wrapWidth, 200);
    auto batches = Batches(drawList());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(Near(batches[0].min, c.min)) << batches[0].min.x << ", " << batches[0].min.y;
    EXPECT_TRUE(Near(batches[0].max, c.max)) << batches[0].max.x << ", " << batches[0].max.y;
  }
}

TEST_F(UiRenderPassTest, CameraCanvasesGoThroughTheirCamera) {
  GameObject* camGo = scene.CreateObject("UICamera");
  // The camera is moved and turned so that a canvas which ignored its transform would miss the
  // expected pixels. The canvas stands 10 units in front of it.
  camGo->transform().SetPosition({3, 2, -20});
  camGo->transform().SetEulerAngles({20, 10, 0});
  auto* cam = camGo->AddComponent<Camera>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 10.0f;
  RectTransform* full = MakeRect("Back", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  full->gameObject().AddComponent<Image>();
  MakeImage("Box", canvas, {0, 100}, {200, 100}, {1, 0, 0, 1});
  Frame();
  std::vector<glm::vec2> corners;
  for (const DrawVertex& v : drawList().vertices) corners.push_back(v.position);
  // Two images give 12 vertices, six each, in hierarchy order: the first six belong to the full
  // screen image, the rest to the box.
  ASSERT_EQ(corners.size(), 12u);
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (int i = 0; i < 6; ++i) {
    lo = glm::min(lo, corners[i]);
    hi = glm::max(hi, corners[i]);
  }
  EXPECT_TRUE(Near(lo, {0, 0}, 1e-2f));
  EXPECT_TRUE(Near(hi, {540, 960}, 1e-2f));
  lo = glm::vec2(1e9f), hi = glm::vec2(-1e9f);
  for (int i = 6; i < 12; ++i) {
    lo = glm::min(lo, corners[i]);
    hi = glm::max(hi, corners[i]);
  }
  // These are the same pixels as for the overlay canvas, as the render mode must not move anything
  // on the screen. The tolerance is wider because the points pass through the camera's transforms.
  EXPECT_TRUE(Near(lo, {220, 405}, 1e-2f));
  EXPECT_TRUE(Near(hi, {320, 455}, 1e-2f));
}

}  // namespace
}  // namespace ui_test
