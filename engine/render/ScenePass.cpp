/*
 * Turns meshes and billboards into window-space triangles for one camera at a time. Begin caches
 * the camera's projection, rect and lights; AddMesh and AddBillboard move geometry to view space,
 * cull it, clip it at the near plane and store triangles with sort keys; End sorts the keys and
 * appends the triangles to the draw list. Calls must come in that order, with SetLayer before a
 * mesh that is lit. View-space z grows away from the eye throughout.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

void ScenePass::Begin(const Camera& camera, const glm::vec3& ambient,
                      const std::vector<SceneLight>& lights) {
  worldToView_ = camera.worldToCameraMatrix();
  ortho_ = camera.orthographic;
  near_ = camera.effectiveNear();
  far_ = camera.farClipPlane;
  const float aspect = camera.aspect();
  // scale_ maps view x and y to -1..1. orthographicSize is half the visible height, and its floor
  // prevents a division by zero.
  if (ortho_) {
    const float h = std::max(camera.orthographicSize, 1e-6f);
    scale_ = {1.0f / (h * aspect), 1.0f / h};
  } else {
    // A 90 degree field gives t = 1, so at aspect 2 scale_ is (0.5, 1), and a point at x 4, z 2
    // lands on 4 * 0.5 / 2 = 1, the right edge.
    const float t = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1e-3f, 179.0f)) * 0.5f);
    scale_ = {1.0f / (t * aspect), 1.0f / t};
  }
  rect_ = camera.pixelRect();
  const glm::vec2 screen(Screen::size());
  screenHeight_ = screen.y;
  // Emit drops only triangles wholly outside the rect, so a camera that does not fill the screen
  // needs a clip rect for those that straddle its edge.
  clip_ =
      rect_.x > 0.5f || rect_.y > 0.5f || rect_.z < screen.x - 0.5f || rect_.w < screen.y - 0.5f;
  clipRect_ =
      glm::ivec4(static_cast<int>(std::lround(rect_.x)),
                 static_cast<int>(std::lround(screen.y - rect_.y - rect_.w)),
                 static_cast<int>(std::lround(rect_.z)), static_cast<int>(std::lround(rect_.w)));
  ambient_ = ambient;
  // Only the address is kept: the caller's vector must outlive the AddMesh calls of this pass.
  lights_ = &lights;
  layer_ = 0;
  triangles_.clear();
  keys_.clear();
}

// Each bit stands for one plane, and the AND keeps a bit only when all eight corners lie beyond
// that same plane. A box near a corner of the view may be kept though unseen, but one that reaches
// into view is not dropped. Comparing against w instead of dividing by z lets corners behind the
// eye go through the same tests.
bool ScenePass::Outside(const Bounds& b, const glm::mat4& localToView) const {
  unsigned all = ~0u;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 p(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                      i & 4 ? b.max.z : b.min.z);
    const glm::vec3 v(localToView * glm::vec4(p, 1.0f));
    unsigned code = 0;
    if (v.z < near_) code |= 1;
    if (v.z > far_) code |= 2;
    // Half spaces through the eye (perspective) or the box's sides (orthographic).
    const float w = ortho_ ? 1.0f : v.z;
    const float x = v.x * scale_.x, y = v.y * scale_.y;
    if (x > w) code |= 4;
    if (-x > w) code |= 8;
    if (y > w) code |= 16;
    if (-y > w) code |= 32;
    all &= code;
    if (!all) return false;
  }
  return all != 0;
}

// False means that the array lengths disagree or an index is out of range; an empty or culled mesh
// counts as success. Triangles stored before a bad index was met stay in the pass.
bool ScenePass::AddMesh(const glm::mat4& localToWorld, const Mesh& mesh,
                        const std::vector<glm::vec3>& positions,
                        const std::vector<glm::vec3>& normals, const Bounds& localBounds,
                        const std::vector<std::shared_ptr<Material>>& materials, int sortingOrder) {
  ++stats_.meshes;
  const size_t n = positions.size();
  if (normals.size() != n || n != mesh.positions.size()) return false;
  if (materials.empty() || n == 0) return true;
  const glm::mat4 toView = worldToView_ * localToWorld;
  if (Outside(localBounds, toView)) {
    ++stats_.meshesCulled;
    return true;
  }
  const glm::mat3 m3(toView);
  const glm::vec3 t(toView[3]);
  view_.resize(n);
  for (size_t i = 0; i < n; ++i) view_[i] = m3 * positions[i] + t;

  const glm::mat3 model(localToWorld);
  // A mirroring scale such as (-1, 1, 1) reverses the winding, which Culled has to undo.
  const bool mirrored = glm::determinant(model) < 0.0f;
  bool needLight = false;
  for (const auto& m : materials) needLight |= m && m->lit() && !m->outlineOnly();
  // Without any light the scene reads as unlit rather than black.
  needLight = needLight && !lights_->empty();
  // An empty light_ is what tells Pass to leave the colours unlit.
  light_.resize(needLight ? n : 0);
  if (needLight) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale.
    const glm::mat3 normalToWorld = glm::inverseTranspose(model);
    for (size_t i = 0; i < n; ++i) {
      glm::vec3 nw = normalToWorld * normals[i];
      const float len2 = glm::dot(nw, nw);
      if (len2 > 1e-20f) nw *= 1.0f / std::sqrt(len2);
      glm::vec3 l = ambient_;
      for (const SceneLight& s : *lights_)
        if (s.cullingMask & (1 << layer_))
          l += s.color * std::max(0.0f, glm::dot(nw, s.towardLight));
      light_[i] = l;
    }
  }

  const int lastSub = mesh.subMeshCount() - 1;
  float hullWidth = 0.0f;
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    const Material* mat = materials[slot].get();
    if (!mat) continue;
    // With two sub-meshes, slots 0, 1 and 2 draw sub-meshes 0, 1 and 1.
    const Mesh::SubMesh sub = mesh.GetSubMesh(std::min(static_cast<int>(slot), lastSub));
    if (!mat->outlineOnly() && !Pass(mesh, sub, view_, *mat, false, mirrored, sortingOrder))
      return false;
    const float w = mat->outlineWidth();
    if (w <= 0.0f) continue;
    // Neighbouring slots of equal width share one hull; starting from 0 forces the first build,
    // since w is positive here. The offset is applied in local space, so the object's scale also
    // scales the rim.
    if (w != hullWidth) {
      hullWidth = w;
      hullView_.resize(n);
      for (size_t i = 0; i < n; ++i) hullView_[i] = m3 * (positions[i] + normals[i] * w) + t;
    }
    if (!Pass(mesh, sub, hullView_, *mat, true, mirrored, sortingOrder)) return false;
  }
  return true;
}

bool ScenePass::Pass(const Mesh& mesh, const Mesh::SubMesh& sub, const std::vector<glm::vec3>& view,
                     const Material& mat, bool hull, bool mirrored, int sortingOrder) {
  const size_t n = view.size();
  // The hull gets one flat colour, without vertex colours, light or texture. Mesh colours and uvs
  // count only when there is one per vertex.
  const glm::vec4 base = mat.Tint(hull ? mat.outlineColor() : mat.color());
  const bool lit = !hull && !light_.empty() && mat.lit();
  const bool tinted = !hull && mesh.colors.size() == n;
  const bool hasUv = mesh.uvs.size() == n;
  // Each vertex is coloured and projected once; most of them serve six triangles.
  projected_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    glm::vec4 c = tinted ? base * mesh.colors[i] : base;
    // Light is capped at 1 and leaves alpha alone: 0.8 under light 1.5 gives 1, not 1.2.
    if (lit) c = glm::vec4(glm::min(glm::vec3(c) * light_[i], glm::vec3(1.0f)), c.a);
    DrawVertex& d = projected_[i];
    d.color = c;
    // Mesh uvs have v up; the draw list's textures have v down.
    d.uv = hasUv ? glm::vec2(mesh.uvs[i].x, 1.0f - mesh.uvs[i].y) : glm::vec2(0.0f);
    // The zero stands in where dividing by z could fail. It is not drawn: such triangles are
    // dropped or projected anew in ClipAndEmit.
    d.position = view[i].z >= near_ ? ToWindow(view[i]) : glm::vec2(0.0f);
  }
  const TextureHandle texture = hull ? TextureHandle{} : mat.mainTexture;
  // The hull shows only its far side, a rim around the body drawn over it.
  const int cull = hull ? CullFront : std::clamp(mat.cullMode(), 0, 2);
  // The cap keeps k inside the index array, and an incomplete last triangle is ignored: 8 indices
  // draw two triangles.
  const std::uint32_t end = std::min<std::uint32_t>(
      sub.indexStart + sub.indexCount, static_cast<std::uint32_t>(mesh.indices.size()));
  for (std::uint32_t k = sub.indexStart; k + 3 <= end; k += 3) {
    const std::uint32_t i0 = mesh.indices[k], i1 = mesh.indices[k + 1], i2 = mesh.indices[k + 2];
    if (i0 >= n || i1 >= n || i2 >= n) return false;
    const glm::vec3 &a = view[i0], &b = view[i1], &c = view[i2];
    ++stats_.trianglesIn;
    if (a.z < near_ && b.z < near_ && c.z < near_) continue;
    // Nothing is cut at the far plane; a triangle that crosses it is drawn whole.
    if (a.z > far_ && b.z > far_ && c.z > far_) continue;
    if (Culled(a, b, c, cull, mirrored)) continue;
    const std::uint64_t key = SortKey(sortingOrder, (a.z + b.z + c.z) * (1.0f / 3.0f));
    if (a.z >= near_ && b.z >= near_ && c.z >= near_) {
      Emit(projected_[i0], projected_[i1], projected_[i2], key, texture);
    } else {
      auto corner = [&](std::uint32_t i) {
        return Corner{view[i], projected_[i].color, projected_[i].uv};
      };
      ClipAndEmit(corner(i0), corner(i1), corner(i2), key, texture);
    }
  }
  return true;
}

// Offsetting the corners in view space keeps the square facing the camera. All four share one
// depth, so both triangles get equal keys and the stable sort keeps them together.
void ScenePass::AddBillboard(const glm::vec3& worldCentre, float size, const glm::vec4& color,
                             const Material* material, int sortingOrder) {
  const glm::vec3 v(worldToView_ * glm::vec4(worldCentre, 1.0f));
  const float h = size * 0.5f;
  const glm::vec4 c = material ? color * material->Tint(material->color()) : color;
  const TextureHandle texture = material ? material->mainTexture : TextureHandle{};
  const Corner bl{v + glm::vec3(-h, -h, 0.0f), c, {0.0f, 1.0f}};
  const Corner tl{v + glm::vec3(-h, h, 0.0f), c, {0.0f, 0.0f}};
  const Corner tr{v + glm::vec3(h, h, 0.0f), c, {1.0f, 0.0f}};
  const Corner br{v + glm::vec3(h, -h, 0.0f), c, {1.0f, 1.0f}};
  AddTriangle(bl, tl, tr, CullNone, false, texture, sortingOrder);
  AddTriangle(bl, tr, br, CullNone, false, texture, sortingOrder);
}

bool ScenePass::Culled(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int cull,
                       bool mirrored) const {
  if (cull == CullNone) return false;
  // In perspective the viewing direction differs per triangle, so the normal is tested against the
  // vector from the eye to corner a.
  const glm::vec3 n = glm::cross(b - a, c - a);
  // Positive when the face turns toward the eye: clockwise as seen, like the meshes wind.
  float facing = ortho_ ? -n.z : -glm::dot(n, a);
  if (mirrored) facing = -facing;
  // Corners (0,0,5), (0,1,5), (1,0,5) give n = (0,0,-1) and facing 5 in perspective: CullBack
  // keeps them, CullFront drops them. Edge-on faces give 0 and go in both modes.
  return cull == CullBack ? facing <= 0.0f : facing >= 0.0f;
}

// Repeats the tests of the loop in Pass for corners not projected beforehand; a change to culling
// or keys belongs in both.
void ScenePass::AddTriangle(const Corner& a, const Corner& b, const Corner& c, int cull,
                            bool mirrored, TextureHandle texture, int sortingOrder) {
  ++stats_.trianglesIn;
  const float za = a.view.z, zb = b.view.z, zc = c.view.z;
  if (za < near_ && zb < near_ && zc < near_) return;
  if (za > far_ && zb > far_ && zc > far_) return;
  if (Culled(a.view, b.view, c.view, cull, mirrored)) return;
  const std::uint64_t key = SortKey(sortingOrder, (za + zb + zc) * (1.0f / 3.0f));
  if (za >= near_ && zb >= near_ && zc >= near_)
    Emit({ToWindow(a.view), a.color, a.uv}, {ToWindow(b.view), b.color, b.uv},
         {ToWindow(c.view), c.color, c.uv}, key, texture);
  else
    ClipAndEmit(a, b, c, key, texture);
}

void ScenePass::ClipAndEmit(const Corner& a, const Corner& b, const Corner& c, std::uint64_t key,
                            TextureHandle texture) {
  // Cut away what lies before the near plane: a triangle becomes one or two.
  const Corner* in[3] = {&a, &b, &c};
  // Four at most: cutting off one corner leaves a quad, cutting off two a triangle.
  DrawVertex out[4];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const Corner& p = *in[i];
    const Corner& q = *in[(i + 1) % 3];
    const bool pin = p.view.z >= near_, qin = q.view.z >= near_;
    if (pin) out[count++] = {ToWindow(p.view), p.color, p.uv};
    if (pin != qin) {
      // With near 1, p at z 0.5 and q at 2.5, s = 0.5 / 2 = 0.25. The corners lie on different
      // sides, so the divisor is not zero.
      const float s = (near_ - p.view.z) / (q.view.z - p.view.z);
      glm::vec3 v = glm::mix(p.view, q.view, s);
      // Set exactly, since mix may round to slightly beside the plane.
      v.z = near_;
      out[count++] = {ToWindow(v), glm::mix(p.color, q.color, s), glm::mix(p.uv, q.uv, s)};
    }
  }
  // A fan that keeps the winding: four vertices give 0 1 2 and 0 2 3, both under the uncut
  // triangle's key.
  for (int k = 1; k + 1 < count; ++k) Emit(out[0], out[k], out[k + 1], key, texture);
}

// Perspective needs z above zero, hence the near tests before each call. For a full 800 by 600
// view, ndc (0, 0) gives (400, 300) and (1, 1) gives (800, 0), y down.
glm::vec2 ScenePass::ToWindow(const glm::vec3& v) const {
  glm::vec2 ndc(v.x * scale_.x, v.y * scale_.y);
  if (!ortho_) ndc /= v.z;
  const float sx = rect_.x + (ndc.x * 0.5f + 0.5f) * rect_.z;
  const float sy = rect_.y + (ndc.y * 0.5f + 0.5f) * rect_.w;
  return {sx, screenHeight_ - sy};
}

void ScenePass::Emit(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                     std::uint64_t key, TextureHandle texture) {
  const float left = rect_.x, right = rect_.x + rect_.z;
  const float top = screenHeight_ - rect_.y - rect_.w, bottom = screenHeight_ - rect_.y;
  // Wholly off one side of the view.
  if (a.position.x < left && b.position.x < left && c.position.x < left) return;
  if (a.position.x > right && b.position.x > right && c.position.x > right) return;
  if (a.position.y < top && b.position.y < top && c.position.y < top) return;
  if (a.position.y > bottom && b.position.y > bottom && c.position.y > bottom) return;
  // The key carries the triangle's index, so sorting moves small records and leaves the triangles
  // in place.
  keys_.push_back({key, static_cast<std::uint32_t>(triangles_.size())});
  triangles_.push_back({{a, b, c}, texture});
  ++stats_.trianglesOut;
}

// The order takes bits 32 to 47 and the depth the 32 below, so the order decides first. It is
// clamped to 16 bits; order 0 becomes 32768.
std::uint64_t ScenePass::SortKey(int sortingOrder, float depth) {
  std::uint32_t bits;
  std::memcpy(&bits, &depth, sizeof bits);
  // Floats as unsigned integers in the same order, then reversed: far first.
  bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
  // Depth 1 ends as 0x407FFFFF and depth 2 as 0x3FFFFFFF, so the farther one sorts first.
  bits = ~bits;
  const auto order = static_cast<std::uint64_t>(std::clamp(sortingOrder, -32768, 32767) + 32768);
  return (order << 32) | bits;
}

void ScenePass::SortKeys() {
  // Least significant byte first; each pass is stable, so equal keys keep the order in which
  // they were added. Bytes that are the same for every key (the order, mostly) are skipped.
  sortScratch_.resize(keys_.size());
  // 48 bits cover the six bytes SortKey fills.
  for (int shift = 0; shift < 48; shift += 8) {
    size_t count[256] = {};
    for (const Key& k : keys_) ++count[(k.order >> shift) & 0xFF];
    // front() needs at least one key, which End checks before calling.
    if (count[(keys_.front().order >> shift) & 0xFF] == keys_.size()) continue;
    size_t sum = 0;
    // Counts become start positions: 2, 0, 3 turns into 0, 2, 2.
    for (size_t& c : count) {
      const size_t here = c;
      c = sum;
      sum += here;
    }
    for (const Key& k : keys_) sortScratch_[count[(k.order >> shift) & 0xFF]++] = k;
    keys_.swap(sortScratch_);
  }
}

void ScenePass::End(DrawList& out) {
  if (!keys_.empty()) SortKeys();
  out.vertices.reserve(out.vertices.size() + 3 * keys_.size());
  out.indices.reserve(out.indices.size() + 3 * keys_.size());
  // The batching of DrawList::AddTriangle, written out: one call per triangle costs a
  // tenth of the frame.
  const glm::ivec4* clip = clip_ ? &clipRect_ : nullptr;
  DrawBatch* batch = nullptr;
  for (const Key& k : keys_) {
    const Triangle& t = triangles_[k.index];
    // The first triangle and each texture change go through AddTriangle with the clip rect. batch
    // is fetched again afterwards because a growing vector may move its elements.
    if (!batch || batch->texture != t.texture) {
      out.AddTriangle(t.v[0], t.v[1], t.v[2], t.texture, clip);
      batch = &out.batches.back();
      continue;
    }
    // Taken before the insert: with 30 vertices present the new indices are 30, 31 and 32.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), t.v, t.v + 3);
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    batch->indexCount += 3;
  }
  // clear() keeps the capacity, so the next camera reuses the memory.
  triangles_.clear();
  keys_.clear();
}

}  // namespace engine
