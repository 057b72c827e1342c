/*
 * Supplies the fixture that the UI tests derive from. The UiTest constructor sets the screen size,
 * registers the components, installs the systems in a runtime and hooks in the fake device and the
 * fake world. A test then builds objects with the Make functions, queues pointer input with Down,
 * Move and Up, and calls Frame(), which is when input, layout and drawing take effect. Afterwards
 * it reads component state, the draw list or what the fakes recorded.
 */
#pragma once
// A running scene with the event system and the UI pass on a 540x960 screen, a graphics device
// with predictable text sizes, a stand-in for the physics ray cast and a component that records
// the pointer events it gets.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GreyTextureSource.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/WorldRaycaster.h"

namespace ui_test {

using namespace engine;

inline bool Near(glm::vec2 a, glm::vec2 b, float eps = 1e-3f) {
  return glm::length(a - b) <= eps;
}
inline bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  return glm::length(a - b) <= eps;
}

// Known sprites by path; texts are half their pixel size wide per character and one pixel size
// high per line.
class FakeDevice : public GraphicsDevice, public GreyTextureSource {
 public:
  std::map<std::string, glm::ivec2> sprites;
  std::vector<TextStyle> textStyles;
  // Counts requests, including those for paths that are not in `sprites`.
  int loads = 0;

  TextureHandle LoadTexture(const std::string& path) override {
    ++loads;
    auto it = sprites.find(path);
    if (it == sprites.end()) return {};
    // Nothing is cached here: loading a path twice gives two handles with different ids.
    return Make(it->second);
  }
  glm::ivec2 TextureSize(TextureHandle t) const override {
    auto it = sizes_.find(t.id);
    // Handles this device did not make have size 0. That includes the grey handles, whose raised
    // ids are not entered in sizes_.
    return it == sizes_.end() ? glm::ivec2(0) : it->second;
  }
  TextureHandle TextTexture(const std::string& text, const TextStyle& style) override {
    textStyles.push_back(style);
    return Make(MeasureText(text, style));
  }
  glm::ivec2 MeasureText(const std::string& text, const TextStyle& style) override {
    const int n = static_cast<int>(text.size());
    // Integer division: a pixel size of 21 gives characters 10 wide. The lower limit of 1 keeps
    // the division by w below valid for a pixel size of 1.
    const int w = std::max(1, style.pixelSize / 2);
    // Without a wrap width all characters go on one line. A width smaller than one character still
    // holds one, so the line count stays finite.
    int perLine = style.wrapWidth > 0 ? std::max(1, style.wrapWidth / w) : std::max(n, 1);
    // Rounds up. With 25 characters at pixel size 20 and wrap width 200, w is 10, 20 fit on a line
    // and (25 + 19) / 20 = 2 lines, so the result is 200x40. An empty text measures 0x0.
    int lines = n == 0 ? 0 : (n + perLine - 1) / perLine;
    return {std::min(n, perLine) * w, lines * style.pixelSize};
  }
  glm::ivec2 ScreenSize() const override { return Screen::size(); }
  TextureHandle GreyTexture(TextureHandle t) override {
    return t ? TextureHandle{t.id + 1000} : TextureHandle{};
  }

 private:
  TextureHandle Make(glm::ivec2 size) {
    TextureHandle h{next_++};
    sizes_[h.id] = size;
    return h;
  }
  // Ids are handed out once and never reused, so a handle identifies one call of Make.
  std::uint32_t next_ = 1;
  std::map<std::uint32_t, glm::ivec2> sizes_;
};

// Hits `target` wherever the screen point falls inside `area`.
class FakeWorld : public WorldRaycaster {
 public:
  GameObject* target = nullptr;
  glm::vec4 area{0.0f, 0.0f, 10000.0f, 10000.0f};  // x, y, w, h
  float distance = 5.0f;
  // Counts calls, misses included, so a test can tell whether the world was asked at all.
  int asked = 0;
  GameObject* Raycast(glm::vec2 p, float& d) override {
    ++asked;
    // Points exactly on the border still hit. `d` is written only on a hit, so a miss leaves the
    // caller's value alone.
    if (!target || p.x < area.x || p.y < area.y || p.x > area.x + area.z || p.y > area.y + area.w)
      return nullptr;
    d = distance;
    return target;
  }
};

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string> events;
  // The frame count at which the event with the same index arrived. Note() fills both lists
  // together, so they keep the same length.
  std::vector<std::uint64_t> frames;
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  // Puts the events in order of arrival into one string, so that a test can compare a whole
  // gesture at once.
  std::string Joined() const {
    std::string s;
    for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
    return s;
  }

 private:
  void Note(const char* what) {
    events.emplace_back(what);
    // Needs a current runtime, as the frame count comes from there.
    frames.push_back(Runtime::Current().time().frameCount);
  }
};

class UiTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for every test, so this runs many times in one process. The
  // screen size and the component registry are global, and registering the components again has to
  // be harmless.
  UiTest() {
    Screen::SetSize(540, 960);
    RegisterUiComponents(ComponentRegistry::Global());
    rt.ActivateScene(scene);
    rt.Install<Input>();
    rt.Install<CanvasUpdater>();
    events = &rt.Install<EventSystem>();
    rt.Install<TweenManager>();
    rt.Install<RenderSystem>();
    UiRenderPass::Install(device);
    events->AddWorldRaycaster(&world);
  }

  // A root overlay canvas scaled from the 1080x1920 reference.
  Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    GameObject* go = scene.CreateObject(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<CanvasScaler>();
    // Placing the root now, after the scaler is added, lets tests read rectangles before the first
    // frame.
    canvas->UpdateRootPlacement();
    return canvas;
  }

  RectTransform* MakeRect(const char* name, Component* parent, glm::vec2 anchorMin,
                          glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                          glm::vec2 size) {
    // `parent` is dereferenced and must not be null. A canvas or another component of the parent
    // object will do.
    GameObject* go = scene.CreateObject(name, &parent->transform());
    auto* r = go->AddComponent<RectTransform>();
    r->SetAnchorMin(anchorMin);
    r->SetAnchorMax(anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
  }
  // Centred in the parent: `position` from its centre, `size` big.
  RectTransform* MakeBox(const char* name, Component* parent, glm::vec2 position, glm::vec2 size) {
    return MakeRect(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), position,
                    size);
  }

  void Frame() { rt.Frame(1.0f / 60.0f); }
  // Points are screen pixels with y upwards. The event only goes into a queue and has no effect
  // until the next Frame().
  void Down(glm::vec2 p) { Input::QueuePointer({PointerPhase::Down, p}); }
  void Move(glm::vec2 p) { Input::QueuePointer({PointerPhase::Move, p}); }
  void Up(glm::vec2 p) { Input::QueuePointer({PointerPhase::Up, p}); }
  // Press and release fall into separate frames, so the systems see the pointer held down in
  // between.
  void Tap(glm::vec2 p) {
    Down(p);
    Frame();
    Up(p);
    Frame();
  }
  const DrawList& drawList() { return RenderSystem::Current().drawList(); }

  // The devices outlive the runtime that points at them.
  FakeDevice device;
  FakeWorld world;
  Runtime rt;
  // The initialiser uses `rt`, so this member must stay below it.
  Scene& scene = rt.CreateScene("UI");
  EventSystem* events = nullptr;
};

}  // namespace ui_test
