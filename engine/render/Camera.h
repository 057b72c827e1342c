#pragma once
// A view of the scene. The camera looks along its transform's +z with +y up (left-handed, as
// the rest of the world). "Screen" points are pixels of the drawable with the origin at the
// bottom left and y up, z being the distance in front of the camera along its view axis;
// "viewport" points are the same over the camera's rect in 0..1. The drawable's size is
// Screen::size().
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  // An orthographic camera may have a negative near plane (it then sees behind itself);
  // a perspective one uses at least 0.001.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // cameras draw in increasing depth, later ones over earlier ones
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = -1;                    // bit n: objects on layer n are drawn
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height of the drawable, 0..1

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // Callbacks around each camera's drawing (a shake offsets the camera and puts it back).
  class Callbacks {
   public:
    int Add(std::function<void(Camera&)> fn);
    void Remove(int id);
    void Invoke(Camera& camera);

   private:
    std::vector<std::pair<int, std::function<void(Camera&)>>> list_;
    int last_ = 0;
  };
  static Callbacks& onPreRender();
  static Callbacks& onPostRender();

  // Pixels, bottom-left origin: x, y, width, height.
  glm::vec4 pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // World to view space: the camera at the origin looking along +z (scale ignored).
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // From the near plane through the point (x, y; z is ignored).
  Ray ScreenPointToRay(const glm::vec3& screen) const;
  Ray ViewportPointToRay(const glm::vec3& viewport) const;

  // The near plane as used for drawing and rays.
  float effectiveNear() const;
  // Maps a view-space point to normalised device x, y in -1..1 over the rect.
  glm::vec2 ViewToNdc(const glm::vec3& view) const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlist();
  bool listed_ = false;
};

}  // namespace engine
