#pragma once
// Builds objects from scene and template documents.
//
// A document is one object, or {"objects": [...]} for several roots. An object has "name" and
// optionally "active" (true), "layer" (0..31), "tag", "id" (unique in the document),
// "transform" {"position", "rotation" (Euler degrees, or a quaternion [x, y, z, w]),
// "scale" (3 numbers or one)},
// "components" [{"type", "id"?, "enabled"?, ...fields}] and "children". Fields are read as
// JsonFieldReader describes; {"ref": "id"} points at the object or component with that id in
// the same document, {"template": "path"} at a template's root (loaded once, TemplateLibrary).
// Every fault is an AssetError naming the file, the object path and the field.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class DocumentLoader {
 public:
  // Builds the document's roots in `scene` (below `parent` when given) and returns them. Nothing
  // wakes while the tree is built: the roots stay inactive until every object, field and
  // reference is in place. A running scene then wakes each root's tree (parents before
  // children, by execution order); a scene not yet running wakes everything when it starts.
  static std::vector<GameObject*> LoadFile(Scene& scene, const std::string& path,
                                           Transform* parent = nullptr);
  static std::vector<GameObject*> LoadText(Scene& scene, std::string_view text,
                                           const std::string& file, Transform* parent = nullptr);
  static std::vector<GameObject*> Load(Scene& scene, const Json& document, const std::string& file,
                                       Transform* parent = nullptr);

  // A one-root document as a template in Runtime::templates(): it never wakes and is cloned
  // with Scene::Instantiate. Use TemplateLibrary to load each template file once.
  static GameObject& LoadTemplateFile(const std::string& path);
  static GameObject& LoadTemplateText(std::string_view text, const std::string& file);
  static GameObject& LoadTemplate(const Json& document, const std::string& file);
};

}  // namespace engine
