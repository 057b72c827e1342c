/*
 * Turns a sprite and its fill settings into a coloured, textured mesh. PopulateMesh fetches the
 * texture and its pixel size, then BuildGeometry works out the shape from plain numbers without
 * needing a device. Shapes are described in a unit square with y pointing up, and mapped to
 * positions and texture coordinates only when a vertex is made. The texture is cached per device
 * and path, and the same lookup feeds the preferred size that layouts read.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from p (inside the unit square) in direction `angle` (radians) leaves it.
glm::vec2 ExitPoint(glm::vec2 p, float angle) {
  glm::vec2 d(std::cos(angle), std::sin(angle));
  float t = 1e9f;
  for (int i = 0; i < 2; ++i) {
    // A direction parallel to this pair of edges never meets them, and dividing by it would blow
    // up.
    if (std::abs(d[i]) < 1e-7f) continue;
    float edge = d[i] > 0.0f ? 1.0f : 0.0f;
    t = std::min(t, (edge - p[i]) / d[i]);
  }
  // From the centre at angle 0 the right edge is 0.5 away, giving (1, 0.5). The max drops a
  // negative distance left by rounding.
  return p + d * std::max(t, 0.0f);
}

// The part of the unit square swept from `start` by `sweep` radians (negative: clockwise)
// around p, as a fan of points along the square's edge.
std::vector<glm::vec2> Sector(glm::vec2 p, float start, float sweep) {
  std::vector<std::pair<float, glm::vec2>> along;  // (angle travelled, point)
  const float dir = sweep < 0.0f ? -1.0f : 1.0f;
  const float span = std::abs(sweep);
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    glm::vec2 d = corner - p;
    // A corner that coincides with p has no direction from it.
    if (glm::dot(d, d) < 1e-12f) continue;
    // Angle from the start to this corner, measured in the direction of the sweep and wrapped into
    // one full turn, so that clockwise and counterclockwise share the test below.
    float travelled = std::fmod((std::atan2(d.y, d.x) - start) * dir, 2.0f * kPi);
    if (travelled < 0.0f) travelled += 2.0f * kPi;
    // Corners lying on the first or last ray are left out, because ExitPoint supplies those two
    // points already.
    if (travelled > 1e-6f && travelled < span - 1e-6f) along.emplace_back(travelled, corner);
  }
  // Corners were visited in a fixed order, but the fan has to follow the sweep.
  std::sort(along.begin(), along.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<glm::vec2> fan;
  fan.push_back(ExitPoint(p, start));
  for (const auto& [t, corner] : along) fan.push_back(corner);
  fan.push_back(ExitPoint(p, start + sweep));
  return fan;
}

}  // namespace

TextureHandle Image::Texture(GraphicsDevice& device) {
  // The result is kept even when the handle is empty, so a load that gave no texture is not
  // repeated until the path or the device changes.
  if (&device != device_ || sprite != loadedSprite_) {
    device_ = &device;
    loadedSprite_ = sprite;
    texture_ = sprite.empty() ? TextureHandle{} : device.LoadTexture(sprite);
  }
  return texture_;
}

glm::vec2 Image::spriteSize() {
  GraphicsDevice* device = CanvasUpdater::Device();
  if (!device || sprite.empty()) return glm::vec2(0.0f);
  TextureHandle t = Texture(*device);
  return t ? glm::vec2(device->TextureSize(t)) : glm::vec2(0.0f);
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  glm::vec2 size = spriteSize();
  // Without a known sprite size the rectangle stays as it is instead of collapsing to zero.
  if (!rect || size == glm::vec2(0.0f)) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
  mesh.Clear();
  RectTransform* rect = rectTransform();
  if (!rect) return;
  glm::vec2 pixels(0.0f);
  if (context.device && !sprite.empty()) {
    mesh.texture = Texture(*context.device);
    if (mesh.texture) pixels = glm::vec2(context.device->TextureSize(mesh.texture));
  }
  TextureHandle texture = mesh.texture;
  BuildGeometry(mesh, rect->rect(), pixels);
  mesh.texture = texture;
}

void Image::BuildGeometry(UiMesh& mesh, const Rect& full, glm::vec2 spritePixels) const {
  mesh.vertices.clear();
  mesh.indices.clear();
  Rect r = full;
  if (preserveAspect && spritePixels.x > 0.0f && spritePixels.y > 0.0f && r.height > 0.0f &&
      r.width > 0.0f) {
    const glm::vec2 pivot = rectTransform() ? rectTransform()->pivot() : glm::vec2(0.5f);
    const float spriteRatio = spritePixels.x / spritePixels.y;
    // A sprite relatively wider than the rectangle is limited by width, otherwise by height. A
    // 200x100 sprite in a 100x100 rectangle becomes 50 high, and a pivot of 0.5 puts half of the
    // spare 50 below it.
    if (spriteRatio > r.width / r.height) {
      const float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      const float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  // Unit-square point to a vertex: the picture is laid over the (aspect-kept) rectangle.
  auto vertex = [&](glm::vec2 u) {
    UiVertex v;
    v.position = {r.x + u.x * r.width, r.y + u.y * r.height};
    v.color = color;
    // Texture v runs downwards while u.y runs upwards, so the top of the rectangle gets v 0.
    v.uv = {u.x, 1.0f - u.y};
    return v;
  };
  auto quad = [&](glm::vec2 lo, glm::vec2 hi) {
    UiVertex c[4] = {vertex(lo), vertex({lo.x, hi.y}), vertex(hi), vertex({hi.x, lo.y})};
    mesh.AddQuad(c);
  };

  if (type != Type::Filled) {
    quad({0, 0}, {1, 1});
    return;
  }
  // A fill of zero or less leaves the mesh without geometry.
  const float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f <= 0.0f) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // Position and texture coordinates come from the same unit points, so the picture is
      // cropped, not squeezed: 0.25 from the right shows x from 0.75 to 1. Origins other than 1
      // count as left.
      if (fillOrigin == 1)
        quad({1.0f - f, 0.0f}, {1.0f, 1.0f});
      else
        quad({0.0f, 0.0f}, {f, 1.0f});
      return;
    case FillMethod::Vertical:
      if (fillOrigin == 1)
        quad({0.0f, 1.0f - f}, {1.0f, 1.0f});
      else
        quad({0.0f, 0.0f}, {1.0f, f});
      return;
    default:
      break;
  }
  // A complete radial fill needs no fan; one quad covers it.
  if (f >= 1.0f) {
    quad({0, 0}, {1, 1});
    return;
  }
  // Radial fills: a fan around a pivot (centre, edge middle or corner), starting on one side of
  // the direction pointing into the picture and sweeping its share of the full turn.
  glm::vec2 pivot;
  float inward, turn, startOffset;
  // Keeps the index inside the four-entry tables below.
  const int o = std::clamp(fillOrigin, 0, 3);
  if (fillMethod == FillMethod::Radial90) {
    static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    pivot = corners[o];
    inward = glm::atan(0.5f - pivot.y, 0.5f - pivot.x);
    turn = 0.5f * kPi;
    startOffset = 0.25f * kPi;
  } else if (fillMethod == FillMethod::Radial180) {
    static const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    pivot = edges[o];
    inward = glm::atan(0.5f - pivot.y, 0.5f - pivot.x);
    turn = kPi;
    startOffset = 0.5f * kPi;
  } else {
    // The centre has no single direction into the picture, so the starting angle comes from a
    // table, and no offset is added.
    static const float starts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    pivot = {0.5f, 0.5f};
    inward = starts[o];
    turn = 2.0f * kPi;
    startOffset = 0.0f;
  }
  // Radial90 from the bottom left, clockwise at 0.5: inward is 45 degrees, so it starts at 90 and
  // sweeps back 45. The fan runs from (0, 1) to (1, 1), which fills the upper left half.
  const float start = fillClockwise ? inward + startOffset : inward - startOffset;
  const float sweep = (fillClockwise ? -1.0f : 1.0f) * turn * f;
  std::vector<glm::vec2> fan = Sector(pivot, start, sweep);
  std::uint32_t centre = mesh.AddVertex(vertex(pivot));
  std::uint32_t prev = mesh.AddVertex(vertex(fan[0]));
  // Sector returns at least the two end points, so there is at least one triangle; each corner
  // passed adds another.
  for (size_t i = 1; i < fan.size(); ++i) {
    std::uint32_t next = mesh.AddVertex(vertex(fan[i]));
    mesh.AddTriangle(centre, prev, next);
    prev = next;
  }
}

// Fill settings and colour stay out, since the preferred size is the sprite's own and does not
// depend on them.
std::size_t Image::LayoutHash() const {
  std::size_t h = 0;
  layouthash::Mix(h, sprite);
  layouthash::Mix(h, static_cast<int>(type));
  return h;
}

void Image::Reflect(FieldVisitor& v) {
  Graphic::Reflect(v);
  Visit(v, "sprite", sprite);
  // "type" names the component in documents.
  Visit(v, "imageType", type);
  Visit(v, "preserveAspect", preserveAspect);
  Visit(v, "fillMethod", fillMethod);
  Visit(v, "fillOrigin", fillOrigin);
  Visit(v, "fillAmount", fillAmount);
  Visit(v, "fillClockwise", fillClockwise);
}

}  // namespace engine
