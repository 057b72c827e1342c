#pragma once
// Start-up settings of the program that every layer may read.
namespace engine {

class Application {
 public:
  // Developer aids (keys, the hidden panel) work only in a developer run (--dev).
  static bool devMode() { return devMode_; }
  static void SetDevMode(bool on) { devMode_ = on; }

 private:
  inline static bool devMode_ = false;
};

}  // namespace engine
