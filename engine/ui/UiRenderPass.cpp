/*
 * Turns the active canvases into triangles in the frame's draw list. Install hooks the pass into
 * the render system, which then calls Draw through an overlay callback. Draw updates the canvases,
 * collects the draw order, computes the window clip rectangles and then projects each graphic's
 * mesh and emits it, once or, for a partly grey picture, twice. Clip rectangles are worked out
 * before any graphic because items refer to them by index.
 */
#include "engine/ui/UiRenderPass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GreyTextureSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {
namespace {

const char* const kSaturation = "_HsvSaturation";

// World point to window pixels; false behind the camera.
bool ToWindow(const Camera* camera, const glm::vec3& world, float windowHeight, glm::vec2& out) {
  // Without a camera the world x and y already are screen pixels, and z is ignored.
  glm::vec2 s(world);
  if (camera) {
    glm::vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0.0f) return false;
    s = {p.x, p.y};
  }
  // Screen y grows upwards and window y downwards: in a window 1080 high, a point at y 1000 lands
  // at 80.
  out = {s.x, windowHeight - s.y};
  return true;
}

// One graphic's mesh on the window. Both vectors run parallel to the mesh's vertices, so a
// triangle index addresses either of them.
struct Projected {
  std::vector<DrawVertex> vertices;
  std::vector<bool> visible;
};

void Emit(DrawList& list, const UiMesh& mesh, const Projected& p, TextureHandle texture,
          const glm::ivec4* clip) {
  // A triangle with even one vertex behind the camera is dropped whole rather than cut, because
  // that vertex has no usable window position. The loop condition also ignores one or two indices
  // left over after the last full triangle.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (!p.visible[a] || !p.visible[b] || !p.visible[c]) continue;
    list.AddTriangle(p.vertices[a], p.vertices[b], p.vertices[c], texture, clip);
  }
}

}  // namespace

UiRenderPass& UiRenderPass::Install(GraphicsDevice& device, int order) {
  Runtime& rt = Runtime::Current();
  // What the pass draws with must stand before it.
  CanvasUpdater& updater = rt.System<CanvasUpdater>();
  RenderSystem& render = rt.System<RenderSystem>();
  UiRenderPass* found = rt.FindSystem<UiRenderPass>();
  UiRenderPass& pass = found ? *found : rt.Install<UiRenderPass>();
  updater.SetGraphicsDevice(&device);
  // The pass registers its overlay once. When Install runs again the stored id skips this block,
  // so a different order passed then has no effect.
  if (pass.overlayId_ == 0) {
    // Looked up each time: the pass is torn down before the render system that holds this.
    pass.overlayId_ = render.AddOverlayPass(
        [](DrawList& list) {
          if (auto* self = Runtime::Current().FindSystem<UiRenderPass>()) self->Draw(list);
        },
        order);
  }
  return pass;
}

UiRenderPass::~UiRenderPass() = default;

void UiRenderPass::Draw(DrawList& list) {
  CanvasUpdater& updater = Runtime::Current().System<CanvasUpdater>();
  // This comes before the draw order and the rectangle corners are read, so that both reflect this
  // frame's canvases.
  updater.UpdateCanvases();
  GraphicsDevice* device = updater.graphicsDevice();
  // Grey copies are an optional ability of the device; the cast gives null when the device lacks
  // it or none is set.
  auto* greySource = dynamic_cast<GreyTextureSource*>(device);
  const float height = static_cast<float>(Screen::height());

  UiDrawOrder order;
  order.Collect();

  // Clip rectangles on the window, each inside the one around it (parents come first).
  const auto& clips = order.clips();
  std::vector<glm::ivec4> clipRects(clips.size());
  std::vector<bool> clipEmpty(clips.size(), false);
  for (size_t i = 0; i < clips.size(); ++i) {
    glm::vec3 corners[4];
    clips[i].rect->GetWorldCorners(corners);
    // The bounds start inverted, so the first corner replaces both ends. A rotated rectangle ends
    // up with the upright box around its four corners.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    bool ok = true;
    for (const glm::vec3& c : corners) {
      glm::vec2 w;
      ok = ok && ToWindow(clips[i].camera, c, height, w);
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
    // Rounding outwards keeps partly covered pixels: an edge from 10.4 to 20.2 becomes 10 to 21.
    glm::ivec4 r(static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0);
    glm::ivec2 far(static_cast<int>(std::ceil(hi.x)), static_cast<int>(std::ceil(hi.y)));
    // A nested mask is cut down to its parent's rectangle. With a parent spanning x 100 to 300 and
    // a child spanning 250 to 400, the result starts at 250 and is 50 wide. An empty parent makes
    // the child empty as well.
    if (clips[i].parent >= 0) {
      const glm::ivec4& p = clipRects[clips[i].parent];
      r.x = std::max(r.x, p.x);
      r.y = std::max(r.y, p.y);
      far = glm::min(far, glm::ivec2(p.x + p.z, p.y + p.w));
      ok = ok && !clipEmpty[clips[i].parent];
    }
    r.z = far.x - r.x;
    r.w = far.y - r.y;
    clipRects[i] = r;
    clipEmpty[i] = !ok || r.z <= 0 || r.w <= 0;
  }

  // Both buffers are reused from one graphic to the next to save allocations.
  UiMesh mesh;
  Projected projected;
  for (const UiDrawOrder::Item& item : order.items()) {
    if (!item.drawn) continue;
    Graphic& g = *item.graphic;
    const glm::ivec4* clip = nullptr;
    if (item.clip >= 0) {
      if (clipEmpty[item.clip]) continue;
      clip = &clipRects[item.clip];
    }
    // Tint and group alpha are combined once per graphic and multiplied into each vertex colour
    // below. A fully transparent graphic is skipped before its mesh is built.
    glm::vec4 multiply = g.tintColor();
    multiply.a *= CanvasGroup::AlphaAt(g.gameObject());
    if (multiply.a <= 0.0f) continue;
    UiDrawContext context{device, item.canvas->scaleFactor()};
    g.PopulateMesh(mesh, context);
    if (mesh.indices.empty()) continue;

    const Material* material = g.material().get();
    // A missing material or property means full saturation, and values outside 0 to 1 are clamped,
    // so the later steps can use the number as an opacity.
    const float saturation = material && material->HasProperty(kSaturation)
                                 ? std::clamp(material->GetFloat(kSaturation), 0.0f, 1.0f)
                                 : 1.0f;
    // An image's picture needs a grey copy; plain colours and white text grey per vertex.
    const bool greyPicture = saturation < 1.0f && mesh.texture && dynamic_cast<Image*>(&g);
    TextureHandle grey;
    if (greyPicture && greySource) grey = greySource->GreyTexture(mesh.texture);
    // The flag limits the warning to once per pass, as this point would otherwise be reached every
    // frame for each such image.
    if (greyPicture && !grey && !warnedGrey_) {
      warnedGrey_ = true;
      Log::Warning(
          g.DebugName() +
          ": the graphics device has no grey textures; images meant grey keep their colours");
    }

    const glm::mat4& toWorld = g.transform().localToWorldMatrix();
    projected.vertices.resize(mesh.vertices.size());
    projected.visible.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const UiVertex& v = mesh.vertices[i];
      glm::vec3 world(toWorld * glm::vec4(v.position, 0.0f, 1.0f));
      glm::vec2 w(0.0f);
      projected.visible[i] = ToWindow(item.camera, world, height, w);
      glm::vec4 color = v.color * multiply;
      // With a grey copy the desaturation comes from the texture, so tinting the vertices too
      // would apply it twice.
      if (saturation < 1.0f && !grey) color = material->Tint(color);
      projected.vertices[i] = {w, color, v.uv};
    }
    if (!grey) {
      Emit(list, mesh, projected, mesh.texture, clip);
      continue;
    }
    // The grey copy underneath and the picture over it at the saturation's share.
    Emit(list, mesh, projected, grey, clip);
    // At saturation 0.3 an opaque picture is laid over its grey copy at alpha 0.3, giving 30%
    // colour and 70% grey. At 0 the grey copy alone is enough.
    if (saturation > 0.0f) {
      for (DrawVertex& dv : projected.vertices) dv.color.a *= saturation;
      Emit(list, mesh, projected, mesh.texture, clip);
    }
  }
}

}  // namespace engine
