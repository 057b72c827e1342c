/*
 * Gives the render tests a live engine and lets them judge a frame without a window. A test built
 * on the fixture places cameras and meshes, steps one frame and gets the resulting draw list. The
 * free functions then reduce that list to colours in draw order, counts per colour or a pixel box,
 * so colour serves as the identity of a mesh. Log errors can be collected for the length of a
 * scope. Screen size, component registry, asset libraries and log sink are global state, which is
 * why setup and teardown touch them.
 */
#pragma once
// A running scene with the render system, a known screen size and helpers to place cameras,
// meshes and materials; plus a way to read back what the draw list holds.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace render_test {

using namespace engine;

// Measures the length of the difference, so small errors add up: 0.0008 off in all three
// components is about 0.0014 and fails at the default tolerance.
inline bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::length(a - b) <= eps;
}
inline bool Near(const glm::vec4& a, const glm::vec4& b, float eps = 1e-3f) {
  return glm::length(a - b) <= eps;
}

// Diverts the log while it lives and keeps the error messages. Captures must end in the reverse
// order of their creation, as each puts back the sink it found.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& msg) {
      if (level == LogLevel::Error) errors.push_back(msg);
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  // The installed sink holds this object's address and the destructor restores the old sink, so a
  // copy would restore it a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> errors;

 private:
  Log::Sink previous_;
};

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    Screen::SetSize(540, 960);
    RegisterRenderComponents(ComponentRegistry::Global());
    rt.ActivateScene(scene);
    render = &rt.Install<RenderSystem>();
  }
  // The libraries are global, so assets left in them would be visible to the next test.
  ~RenderTest() override {
    MaterialLibrary::Global().Clear();
    MeshLibrary::Global().Clear();
  }

  Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f),
                     bool ortho = false, const char* name = "Main Camera") {
    GameObject* go = scene.CreateObject(name);
    go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = ortho;
    return cam;
  }

  static std::shared_ptr<Material> Unlit(const glm::vec4& color) {
    auto m = std::make_shared<Material>("Unlit");
    m->SetColor(color);
    return m;
  }

  GameObject* MakeMesh(const char* name, Mesh mesh, std::shared_ptr<Material> material,
                       const glm::vec3& position = glm::vec3(0.0f),
                       const glm::vec3& euler = glm::vec3(0.0f)) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    // Each call wraps its mesh in a new shared pointer, so objects made here never share geometry.
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
  }

  // Advances by 1/60 s and returns a reference to the render system's list; copy out whatever must
  // outlast the next frame.
  const DrawList& Frame() {
    rt.Frame(1.0f / 60.0f);
    return render->drawList();
  }

  // Must be declared before the scene, whose initialiser already calls it.
  Runtime rt;
  Scene& scene = rt.CreateScene("Render");
  RenderSystem* render = nullptr;
};

// The colour of each triangle in draw order (its first vertex's).
inline std::vector<glm::vec4> TriangleColors(const DrawList& list) {
  std::vector<glm::vec4> out;
  // Writing i + 2 < size also handles an empty list, where size - 2 would wrap around.
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3)
    out.push_back(list.vertices[list.indices[i]].color);
  return out;
}

inline size_t CountColor(const DrawList& list, const glm::vec4& color, float eps = 1e-3f) {
  size_t n = 0;
  for (const glm::vec4& c : TriangleColors(list)) n += Near(c, color, eps) ? 1 : 0;
  return n;
}

// The window-pixel box around every vertex of the triangles of one colour.
inline glm::vec4 PixelBox(const DrawList& list, const glm::vec4& color) {
  // The limits start inverted, so if no triangle has the colour the box comes back with its
  // minimum above its maximum.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    // The first vertex decides for the whole triangle, as in TriangleColors.
    if (!Near(list.vertices[list.indices[i]].color, color)) continue;
    for (int k = 0; k < 3; ++k) {
      const glm::vec2 p = list.vertices[list.indices[i + static_cast<size_t>(k)]].position;
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  return {lo.x, lo.y, hi.x, hi.y};
}

}  // namespace render_test
