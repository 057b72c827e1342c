#pragma once
// The templates of a runtime, each file loaded once into Runtime::templates(). Pools and
// {"template": "path"} references share one root per file.
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;

class TemplateLibrary final : public RuntimeSystem {
 public:
  static TemplateLibrary& Of(Runtime& runtime = Runtime::Current());

  // The root of the template at `path`, loading it on first use (again if it was destroyed).
  GameObject& Get(const std::string& path);
  bool IsLoaded(const std::string& path) const;
  // The path `root` was loaded from, or null when it is no template root of this library.
  const std::string* PathOf(const GameObject& root) const;

 private:
  struct Entry {
    std::string path;  // as first asked for, for messages and written references
    Ref<GameObject> root;
  };
  std::unordered_map<std::string, Entry> byKey_;
  std::set<std::string> loading_;
};

}  // namespace engine
