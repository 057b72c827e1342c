#pragma once
// Start-up settings of the program that every layer may read.
#include <string>
#include <utility>

namespace engine {

class Application {
 public:
  // Developer aids (keys, the hidden panel) work only in a developer run (--dev).
  static bool devMode() { return devMode_; }
  static void SetDevMode(bool on) { devMode_ = on; }
  // A developer run may play one template (a file) in place of every level; empty otherwise.
  static const std::string& devLevelTemplate() { return devLevelTemplate_; }
  static void SetDevLevelTemplate(std::string path) { devLevelTemplate_ = std::move(path); }

 private:
  inline static bool devMode_ = false;
  inline static std::string devLevelTemplate_;
};

}  // namespace engine
