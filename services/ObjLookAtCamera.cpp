/*
 * Turns the object towards the camera's position, after replacing one coordinate of that point
 * when an axis is locked.
 */
#include "services/ObjLookAtCamera.h"

#include "engine/core/GameObject.h"

void ObjLookAtCamera::Update() {
  engine::Camera* camera = cameraToLookAt ? cameraToLookAt.get() : engine::Camera::main();
  if (!camera) return;
  engine::Transform& t = transform();
  glm::vec3 look = camera->transform().position();
  const glm::vec3 own = t.position();
  // With y locked, an object at (1, 2, 3) and a camera at (4, 5, 6) give the point (4, 2, 6),
  // level with the object.
  switch (selectXYZ) {
    case SelectXYZ::x:
      look.x = own.x;
      break;
    case SelectXYZ::y:
      look.y = own.y;
      break;
    case SelectXYZ::z:
      look.z = own.z;
      break;
    case SelectXYZ::None:
      break;
  }
  t.LookAt(look);
}

void ObjLookAtCamera::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "cameraToLookAt", cameraToLookAt);
  engine::Visit(v, "selectXYZ", selectXYZ);
}
