#pragma once
// A ribbon left behind a moving object, facing the main camera: a point is laid down each time
// the object has moved minVertexDistance from the last one, and each lives `time` seconds.
// Along the trail, from the object (0) to the oldest point (1), the width runs from startWidth
// to endWidth and the colour follows colorGradient.
//
// The ribbon is an ordinary mesh drawn by the MeshFilter and MeshRenderer of the same object
// (added when missing), so an object that shows a mesh of its own carries its trail on a
// child. Each change of the ribbon is handed to the filter as a new mesh, which tells any
// cache of uploaded meshes (by the filter's slot revision) that it changed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter;
class MeshRenderer;

class TrailRenderer : public Component {
 public:
  float time = 5.0f;  // seconds each point lives
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  bool emitting = true;  // false: no new points, the old ones still age away
  Gradient colorGradient;

  // The drawing renderer's material; the renderer gets an unlit one when it has none. One set
  // before the trail wakes goes to the renderer when it does.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetMaterial(std::shared_ptr<Material> material);
  MeshRenderer* meshRenderer() const;

  // The laid-down points, oldest first (the object's own position is not among them).
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const { return points_.at(index).position; }
  void Clear();
  // The ribbon last built, or null when nothing is drawn.
  std::shared_ptr<const Mesh> ribbon() const { return ribbon_; }

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  void Record(double now);
  void Build(double now);
  void Show(std::shared_ptr<Mesh> mesh);

  std::vector<Point> points_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Mesh> ribbon_;
  std::vector<glm::vec3> scratch_;
};

}  // namespace engine
