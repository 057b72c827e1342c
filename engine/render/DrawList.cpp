/*
 * Collects triangles into shared vertex and index arrays, plus batches that each cover a
 * consecutive range of the indices. Both Add methods first get a batch from BatchFor, then append
 * vertices and indices and grow the batch's count.
 */
#include "engine/render/DrawList.h"

namespace engine {

// Only the last batch is a candidate, because joining an earlier one would change the draw order.
// A null clip matches only an unclipped batch. Call this before appending indices, since a new
// batch starts at the current end. The reference lasts until batches next grows.
DrawBatch& DrawList::BatchFor(TextureHandle texture, const glm::ivec4* clip) {
  if (!batches.empty()) {
    DrawBatch& last = batches.back();
    const bool sameClip = clip ? (last.clip && last.clipRect == *clip) : !last.clip;
    if (last.texture == texture && sameClip) return last;
  }
  DrawBatch b;
  b.texture = texture;
  b.firstIndex = static_cast<std::uint32_t>(indices.size());
  if (clip) {
    b.clip = true;
    b.clipRect = *clip;
  }
  batches.push_back(b);
  return batches.back();
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, TextureHandle texture,
                           const glm::ivec4* clip) {
  DrawBatch& batch = BatchFor(texture, clip);
  auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  indices.push_back(base);
  indices.push_back(base + 1);
  indices.push_back(base + 2);
  batch.indexCount += 3;
}

void DrawList::AddQuad(const DrawVertex corners[4], TextureHandle texture, const glm::ivec4* clip) {
  DrawBatch& batch = BatchFor(texture, clip);
  auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back(corners[i]);
  // Two triangles sharing the diagonal from corner 0 to corner 2. With base 4 the indices are 4,
  // 5, 6 and 4, 6, 7.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  batch.indexCount += 6;
}

}  // namespace engine
