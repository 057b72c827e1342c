#pragma once
// The loading step between a level template document and its first instance.
#include <string>

namespace engine {
class GameObject;
}

class LevelTemplate {
 public:
  LevelTemplate() = delete;
  // Expands the compact band descriptions of `root` into band models, then checks the template
  // (LevelTemplateCheck). Safe to call again on a root already prepared.
  static void Prepare(engine::GameObject& root, const std::string& file);
  // The template at `path` from the template library, prepared.
  static engine::GameObject& Load(const std::string& path);
};
