#pragma once
// Writes live objects back to a document that DocumentLoader reads: for tools, and for tests
// that round-trip a tree. References inside the written objects become ids given to their
// targets; references to template roots become {"template": path}; any other reference out
// of the written objects is an AssetError.
#include <string>
#include <vector>

#include "engine/assets/Json.h"

namespace engine {

class GameObject;

class DocumentWriter {
 public:
  // `file` names the document in errors.
  static Json Write(GameObject& root, const std::string& file = "<written document>");
  // Several roots as {"objects": [...]}, references between them kept.
  static Json Write(const std::vector<GameObject*>& roots,
                    const std::string& file = "<written document>");
};

}  // namespace engine
