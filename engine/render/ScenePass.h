#pragma once
// One camera's share of the frame: renderers hand it their triangles, it transforms, lights,
// culls (outside the view, back faces), clips at the near plane and projects them, then sorts
// them back to front (painter's algorithm; a renderer's sortingOrder comes first) and appends
// them to a draw list. Its buffers live as long as it does, so steady frames allocate nothing.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

struct SceneLight {
  glm::vec3 towardLight;  // unit, world space
  glm::vec3 color;        // colour times intensity
  int cullingMask = -1;
};

class ScenePass {
 public:
  struct Stats {
    size_t meshes = 0;
    size_t meshesCulled = 0;
    size_t trianglesIn = 0;
    size_t trianglesOut = 0;
  };

  // `lights` must outlive the pass's use until End.
  void Begin(const Camera& camera, const glm::vec3& ambient, const std::vector<SceneLight>& lights);
  // The layer of the renderer about to add geometry (lights have culling masks too).
  void SetLayer(int layer) { layer_ = layer; }

  // A mesh with possibly deformed vertices; material slot i draws sub-mesh min(i, last).
  // False when the arrays disagree (the caller reports it); nothing of the mesh is drawn then.
  bool AddMesh(const glm::mat4& localToWorld, const Mesh& mesh,
               const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
               const Bounds& localBounds, const std::vector<std::shared_ptr<Material>>& materials,
               int sortingOrder);
  // A camera-facing square of `size` world units, unlit, tinted by the material if any.
  void AddBillboard(const glm::vec3& worldCentre, float size, const glm::vec4& color,
                    const Material* material, int sortingOrder);
  // Sorts and appends what was added since Begin.
  void End(DrawList& out);

  const Stats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  struct Corner {
    glm::vec3 view;
    glm::vec4 color;
    glm::vec2 uv;
  };
  struct Triangle {
    DrawVertex v[3];
    TextureHandle texture;
  };
  struct Key {
    std::uint64_t order;  // sorting order, then far before near
    std::uint32_t index;
  };
  enum Cull { CullNone = 0, CullFront = 1, CullBack = 2 };

  bool Pass(const Mesh& mesh, const Mesh::SubMesh& sub, const std::vector<glm::vec3>& view,
            const Material& material, bool hull, bool mirrored, int sortingOrder);
  bool Culled(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int cull,
              bool mirrored) const;
  void AddTriangle(const Corner& a, const Corner& b, const Corner& c, int cull, bool mirrored,
                   TextureHandle texture, int sortingOrder);
  void ClipAndEmit(const Corner& a, const Corner& b, const Corner& c, std::uint64_t key,
                   TextureHandle texture);
  void Emit(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, std::uint64_t key,
            TextureHandle texture);
  glm::vec2 ToWindow(const glm::vec3& view) const;
  bool Outside(const Bounds& local, const glm::mat4& localToView) const;
  static std::uint64_t SortKey(int sortingOrder, float depth);
  void SortKeys();

  // Camera.
  glm::mat4 worldToView_{1.0f};
  bool ortho_ = false;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  glm::vec2 scale_{1.0f};  // view x, y (over z when perspective) to ndc
  glm::vec4 rect_{0.0f};   // pixels, bottom-left origin
  float screenHeight_ = 1.0f;
  bool clip_ = false;
  glm::ivec4 clipRect_{0};  // window pixels, top-left origin
  glm::vec3 ambient_{1.0f};
  const std::vector<SceneLight>* lights_ = nullptr;
  int layer_ = 0;

  // Scratch, reused.
  std::vector<glm::vec3> view_;
  std::vector<glm::vec3> hullView_;
  std::vector<glm::vec3> light_;
  std::vector<DrawVertex> projected_;
  std::vector<Triangle> triangles_;
  std::vector<Key> keys_;
  std::vector<Key> sortScratch_;
  Stats stats_;
};

}  // namespace engine
