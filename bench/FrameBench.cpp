// One frame of the busiest board under a full HUD, headless at the phone's 540x960: building
// the draw list (3D pass and UI pass) apart from rasterising it with SDL's software renderer.
// 150 lit bands on 40 posts over a board box; a screen canvas with 40 images (sprites, plain
// colours, grey locked icons) and 15 texts in horizontal, vertical and grid layouts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialDesc.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A round icon with a ring, as the HUD's buttons and collection items have.
std::string IconFile() {
  const auto file = std::filesystem::temp_directory_path() / "ringsort-bench" / "icon.svg";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                      << R"(<circle cx="32" cy="32" r="30" fill="#f4a23c"/>)"
                      << R"(<circle cx="32" cy="32" r="18" fill="none" stroke="#ffffff" )"
                      << R"(stroke-width="6"/></svg>)";
  return file.string();
}

std::shared_ptr<Material> LitColour(const std::string& name, glm::vec4 colour) {
  if (auto found = MaterialLibrary::Global().Find(name)) return found;
  MaterialDesc desc;
  desc.name = name;
  desc.colors = {{"_BaseColor", colour}};
  return MaterialLibrary::Global().Define(desc);
}

std::shared_ptr<Material> Locked() {
  if (auto found = MaterialLibrary::Global().Find("BenchLocked")) return found;
  MaterialDesc desc;
  desc.name = "BenchLocked";
  desc.shader = "UI";
  desc.floats = {{"_HsvSaturation", 0.0f}};
  return MaterialLibrary::Global().Define(desc);
}

class FrameScene {
 public:
  FrameScene() {
    platform_ = &EngineSystems::InstallHeadless(kWidth, kHeight);
    scene_ = &rt_.CreateScene("FrameBench");
    rt_.ActivateScene(*scene_);
    icon_ = IconFile();
    BuildBoard();
    BuildHud();
    // Wakes everything, lays the canvas out, loads the sprites and rasterises the texts.
    for (int i = 0; i < 3; ++i) EngineSystems::Frame();
  }

  Platform& platform() { return *platform_; }
  RenderSystem& render() { return RenderSystem::Current(); }

  void Report(benchmark::State& state, bool rate) {
    const DrawList& list = render().drawList();
    const auto total = static_cast<double>(list.triangleCount());
    const auto scene = static_cast<double>(render().stats().trianglesOut);
    state.counters["triangles"] = total;
    state.counters["triangles_3d"] = scene;
    state.counters["triangles_ui"] = total - scene;
    state.counters["triangles_3d_in"] = static_cast<double>(render().stats().trianglesIn);
    state.counters["batches"] = static_cast<double>(list.batches.size());
    if (rate)
      state.counters["triangles_per_s"] =
          benchmark::Counter(total, benchmark::Counter::kIsIterationInvariantRate);
  }

 private:
  GameObject* Object(const char* name, Transform* parent = nullptr) {
    return scene_->CreateObject(name, parent);
  }

  void BuildBoard() {
    GameObject* cam = Object("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.0f, 13.0f, -9.5f});
    cam->transform().SetEulerAngles({55.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>()->backgroundColor = {0.96f, 0.85f, 0.66f, 1.0f};
    Object("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});

    GameObject* board = Object("Board");
    board->transform().SetPosition({0.0f, -0.2f, 0.0f});
    board->AddComponent<MeshFilter>()->SetSharedMesh(
        std::make_shared<Mesh>(MeshFactory::Box({6.0f, 0.4f, 11.0f})));
    auto* boardRenderer = board->AddComponent<MeshRenderer>();
    boardRenderer->SetSharedMaterial(LitColour("BenchBoard", {0.55f, 0.36f, 0.22f, 1.0f}));
    // Its two big top triangles sort by their middle and would cover the far bands.
    boardRenderer->sortingOrder = -1;

    const std::vector<std::shared_ptr<Material>> colours = {
        LitColour("BenchRed", {0.9f, 0.25f, 0.25f, 1.0f}),
        LitColour("BenchOrange", {0.95f, 0.55f, 0.2f, 1.0f}),
        LitColour("BenchYellow", {0.95f, 0.85f, 0.25f, 1.0f}),
        LitColour("BenchGreen", {0.3f, 0.8f, 0.35f, 1.0f}),
        LitColour("BenchBlue", {0.25f, 0.45f, 0.9f, 1.0f}),
        LitColour("BenchPurple", {0.6f, 0.3f, 0.85f, 1.0f})};
    auto band = std::make_shared<Mesh>(MeshFactory::TubeLoop({}));
    auto post = std::make_shared<Mesh>(MeshFactory::Cylinder(0.08f, 1.2f, 16));
    auto postMaterial = LitColour("BenchPost", {0.85f, 0.8f, 0.75f, 1.0f});

    // Twenty post pairs, five across and four deep; each pair carries a stack of bands that
    // run along z between its two posts.
    for (int pair = 0; pair < 20; ++pair) {
      const glm::vec3 centre((pair % 5 - 2.0f) * 1.0f, 0.0f, (pair / 5 - 1.5f) * 2.6f);
      for (float end : {-1.0f, 1.0f}) {
        GameObject* p = Object("Post");
        p->transform().SetPosition(centre + glm::vec3(0.0f, 0.6f, end));
        p->AddComponent<MeshFilter>()->SetSharedMesh(post);
        p->AddComponent<MeshRenderer>()->SetSharedMaterial(postMaterial);
      }
    }
    for (int i = 0; i < 150; ++i) {
      const int pair = i % 20, level = i / 20;
      const glm::vec3 centre((pair % 5 - 2.0f) * 1.0f, 0.08f + 0.11f * level,
                             (pair / 5 - 1.5f) * 2.6f);
      GameObject* b = Object("Band");
      b->transform().SetPosition(centre);
      b->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
      b->AddComponent<MeshFilter>()->SetSharedMesh(band);
      b->AddComponent<MeshRenderer>()->SetSharedMaterial(colours[(i * 7 + level) % 6]);
    }
  }

  RectTransform* Rect(const char* name, Transform* parent, glm::vec2 anchorMin,
                      glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size,
                      glm::vec2 pivot = glm::vec2(0.5f)) {
    auto* r = Object(name, parent)->AddComponent<RectTransform>();
    r->SetAnchorMin(anchorMin);
    r->SetAnchorMax(anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
  }
  // A child a layout group places.
  RectTransform* Cell(const char* name, Transform* parent, float width, float height) {
    RectTransform* r = Rect(name, parent, {0, 1}, {0, 1}, {0, 0}, {width, height});
    auto* e = r->gameObject().AddComponent<LayoutElement>();
    e->SetPreferredWidth(width);
    e->SetPreferredHeight(height);
    return r;
  }
  Image* AddImage(RectTransform* r, glm::vec4 colour, bool icon = false) {
    auto* image = r->gameObject().AddComponent<Image>();
    image->color = colour;
    if (icon) image->sprite = icon_;
    return image;
  }
  Text* AddText(RectTransform* r, const std::string& text, int size, TextAnchor alignment) {
    auto* t = r->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = alignment;
    t->color = {1.0f, 1.0f, 1.0f, 1.0f};
    return t;
  }

  void BuildHud() {
    GameObject* root = Object("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* canvas = &root->transform();
    const glm::vec4 panel{0.2f, 0.14f, 0.1f, 0.75f};

    // Top bar: five icon buttons and three counters in a row.
    RectTransform* top = Rect("TopBar", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 170}, {0.5f, 1});
    AddImage(top, panel);
    auto* row = top->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {30, 30, 25, 25};
    row->spacing = 12.0f;
    row->childAlignment = TextAnchor::MiddleLeft;
    row->childForceExpandWidth = false;
    for (int i = 0; i < 5; ++i)
      AddImage(Cell("Button", &top->transform(), 100, 100), glm::vec4(1.0f), true);
    const std::pair<const char*, float> counters[] = {{"Level 12", 180}, {"1250", 130}, {"x3", 80}};
    for (const auto& [counter, width] : counters)
      AddText(Cell("Counter", &top->transform(), width, 120), counter, 44,
              TextAnchor::MiddleCenter)
          ->horizontalOverflow = Text::HorizontalWrapMode::Overflow;

    AddText(Rect("Title", canvas, {0.5f, 1}, {0.5f, 1}, {0, -240}, {900, 110}), "Sort the rings",
            84, TextAnchor::MiddleCenter)
        ->fontStyle = Text::FontStyle::Bold;
    Text* hint = AddText(Rect("Hint", canvas, {0.5f, 1}, {0.5f, 1}, {0, -380}, {860, 150}),
                         "Tap a post to lift its top band,\nthen tap where it should go", 44,
                         TextAnchor::UpperCenter);
    hint->horizontalOverflow = Text::HorizontalWrapMode::Wrap;

    // Side column: five goals, each a plate with its label.
    RectTransform* side = Rect("Goals", canvas, {1, 0.5f}, {1, 0.5f}, {-20, 150}, {230, 560},
                               {1, 0.5f});
    AddImage(side, panel);
    auto* column = side->gameObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {15, 15, 15, 15};
    column->spacing = 12.0f;
    for (int i = 0; i < 5; ++i) {
      RectTransform* plate = Cell("Goal", &side->transform(), 200, 92);
      AddImage(plate, {0.35f, 0.25f, 0.18f, 1.0f});
      AddText(Rect("Label", &plate->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}),
              "Goal " + std::to_string(i + 1) + ": 3/5", 36, TextAnchor::MiddleCenter);
    }

    // Collection grid: twenty items, the last four locked (drawn grey).
    RectTransform* grid = Rect("Collection", canvas, {0.5f, 0}, {0.5f, 0}, {0, 420}, {1000, 300},
                               {0.5f, 0});
    AddImage(grid, panel);
    auto* cells = grid->gameObject().AddComponent<GridLayoutGroup>();
    cells->padding = {20, 20, 20, 20};
    cells->cellSize = {80, 80};
    cells->spacing = {16, 16};
    cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    cells->constraintCount = 10;
    cells->childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 20; ++i) {
      Image* item = AddImage(Rect("Item", &grid->transform(), {0, 1}, {0, 1}, {0, 0}, {80, 80}),
                             glm::vec4(1.0f), true);
      if (i >= 16) item->SetMaterial(Locked());
    }

    // Bottom bar: four labelled buttons.
    RectTransform* bottom = Rect("BottomBar", canvas, {0, 0}, {1, 0}, {0, 0}, {0, 200}, {0.5f, 0});
    AddImage(bottom, panel);
    auto* buttons = bottom->gameObject().AddComponent<HorizontalLayoutGroup>();
    buttons->padding = {40, 40, 30, 30};
    buttons->spacing = 30.0f;
    const char* labels[] = {"Undo", "Hint", "Restart", "Skip"};
    for (const char* label : labels) {
      RectTransform* button = Cell("Button", &bottom->transform(), 220, 140);
      AddImage(button, {0.91f, 0.45f, 0.23f, 1.0f});
      AddText(Rect("Label", &button->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), label, 48,
              TextAnchor::MiddleCenter);
    }

    // Level progress with its percentage.
    RectTransform* bar = Rect("Progress", canvas, {0.5f, 1}, {0.5f, 1}, {0, -540}, {760, 44});
    AddImage(bar, {0.48f, 0.29f, 0.16f, 0.35f});
    AddImage(Rect("Fill", &bar->transform(), {0, 0}, {0.6f, 1}, {0, 0}, {-8, -8}),
             {0.91f, 0.45f, 0.23f, 1.0f});
    AddText(Rect("Percent", canvas, {0.5f, 1}, {0.5f, 1}, {0, -600}, {300, 60}), "60%", 40,
            TextAnchor::MiddleCenter);
  }

  Runtime rt_;
  Platform* platform_ = nullptr;
  Scene* scene_ = nullptr;
  std::string icon_;
};

// The CPU side: every renderer transformed, lit, culled, clipped and sorted; the canvas brought
// up to date and appended.
void BM_FrameBuildDrawList(benchmark::State& state) {
  FrameScene frame;
  for (auto _ : state) {
    frame.render().BuildDrawList();
    benchmark::DoNotOptimize(frame.render().drawList().vertices.data());
  }
  frame.Report(state, false);
}
BENCHMARK(BM_FrameBuildDrawList)->Unit(benchmark::kMillisecond);

// Rasterising the built list with SDL's software renderer (a phone does this on its GPU). SDL
// queues the geometry and fills the pixels when presenting, so only Present as a whole tells;
// it also keeps a copy of the list for screenshots.
void BM_FrameRasterise(benchmark::State& state) {
  FrameScene frame;
  frame.render().BuildDrawList();
  const DrawList& list = frame.render().drawList();
  for (auto _ : state) frame.platform().Present(list);
  frame.Report(state, true);
}
BENCHMARK(BM_FrameRasterise)->Unit(benchmark::kMillisecond);

// The whole frame as the main loop runs it: input, updates, tweens, the draw list, presenting.
void BM_FrameWhole(benchmark::State& state) {
  FrameScene frame;
  for (auto _ : state) EngineSystems::Frame();
  frame.Report(state, false);
}
BENCHMARK(BM_FrameWhole)->Unit(benchmark::kMillisecond);

}  // namespace
